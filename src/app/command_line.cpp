#include "app/command_line.h"

#include "script/script_language.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace zalmoa {

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        cl.error = std::string(arg) + " needs " + what;
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      cl.mode = Mode::Help;
    } else if (arg == "--version") {
      cl.mode = Mode::Version;
    } else if (arg == "--headless") {
      cl.mode = Mode::Headless;
    } else if (arg == "--list-paths") {
      cl.mode = Mode::ListPaths;
    } else if (arg == "--check-assets") {
      cl.mode = Mode::CheckAssets;
      if (const char* v = value("a directory")) cl.platform.assetDir = v;
    } else if (arg == "--assets") {
      if (const char* v = value("a directory")) cl.platform.assetDir = v, cl.assetDirGiven = true;
    } else if (arg == "--save-dir") {
      if (const char* v = value("a directory")) {
        cl.platform.saveDir = v, cl.saveDirGiven = true;
        // An empty name would put the lock at /zalmoa.lock and the saves in the working directory.
        if (!*v) cl.error = "--save-dir needs a directory, not an empty name";
      }
    } else if (arg == "--font") {
      if (const char* v = value("a font file")) cl.platform.fontFile = v;
    } else if (arg == "--record") {
      if (const char* v = value("a file")) cl.recordPath = v;
    } else if (arg == "--replay") {
      if (const char* v = value("a file")) cl.replayPath = v;
    } else if (arg == "--shots") {
      if (const char* v = value("a folder")) {
        cl.shots.folder = v;
        if (!*v) cl.error = "--shots needs a folder, not an empty name";
      }
    } else if (arg == "--trust-script") {
      cl.shots.trusted = true;
    } else if (arg == "--lang") {
      if (const char* v = value("a language (ja or en)")) {
        cl.language = languageOfCode(v);
        if (!cl.language) cl.error = std::string("--lang knows ja and en, not ") + v;
      }
    } else if (arg == "--message-box") {
      cl.platform.messageBox = true;
    } else if (arg == "--mute") {
      cl.platform.mute = true;
    } else if (arg == "--seed" || arg == "--scale") {
      const char* v = value("a number");
      if (!v) break;
      const std::optional<std::uint64_t> n = ParseSeed(v);
      if (!n) {
        cl.error = std::string(arg) + " needs a number, not " + v;
      } else if (arg == "--seed") {
        cl.platform.seeded = true;
        cl.platform.seed = *n;
      } else {
        cl.platform.scale = static_cast<int>(*n > 16 ? 16 : *n);
        cl.scaleGiven = true;
      }
    } else if (!arg.empty() && arg[0] == '-') {
      cl.error = "unknown option " + std::string(arg);
    } else if (cl.script.empty()) {
      cl.script = arg;
    } else {
      cl.error = "more than one script given";
    }
    if (!cl.error.empty()) break;
  }
  if (cl.error.empty() && cl.mode == Mode::Headless && cl.script.empty()) cl.error = "--headless needs a script";
  if (cl.error.empty() && cl.mode == Mode::Play && !cl.script.empty()) cl.error = "a script runs only with --headless";
  if (cl.error.empty() && !cl.recordPath.empty() && !cl.replayPath.empty()) cl.error = "--record and --replay exclude each other";
  if (cl.error.empty() && !cl.recordPath.empty() && cl.mode == Mode::Headless)
    cl.error = "--record records a session played in the window; a headless run is already a script";
  if (cl.error.empty() && cl.mode != Mode::Headless && (!cl.shots.folder.empty() || cl.shots.trusted))
    cl.error = "--shots and --trust-script are for a headless script's pictures; a replay in the window takes none";
  if (cl.error.empty() && cl.assetDirGiven && cl.platform.assetDir.empty()) cl.error = "--assets needs a directory, not an empty name";
  return cl;
}

namespace {

bool HoldsAssets(const std::string& dir) { return ::access((dir + "/a2.bmp").c_str(), R_OK) == 0; }

std::string PlayerDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/zalmoa";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/zalmoa";
}

// share/zalmoa beside the bin/ the game runs from, so an installed copy works wherever it was put.
std::string InstalledDataDir() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::string beside = (exe.parent_path().parent_path() / "share" / "zalmoa").string();
    if (HoldsAssets(beside)) return beside;
  }
  return ZALMOA_DATA_DIR;
}

}  // namespace

void ResolveGameDirectories(CommandLine& cl) {
  // A working directory holding the pictures is a copy of the game run where it stands (a checkout,
  // an unpacked archive): its saves stay beside it. Where the pictures come from otherwise, --assets
  // included, never moves the saves.
  const bool assetsHere = HoldsAssets(".");
  if (!cl.assetDirGiven && !assetsHere) {
    const std::string installed = InstalledDataDir();
    cl.assetPlacesTried = "the working directory and " + installed;
    if (HoldsAssets(installed)) cl.platform.assetDir = installed;
  }
  cl.savesInDataHome = !cl.saveDirGiven && !assetsHere;
  if (cl.savesInDataHome) {
    cl.platform.saveDir = PlayerDataDir();
    std::error_code ignored;
    std::filesystem::create_directories(cl.platform.saveDir, ignored);
  }
}

void PrintUsage() {
  std::printf(
      "Usage: zalmoa [OPTIONS]\n"
      "       zalmoa --headless [OPTIONS] SCRIPT\n"
      "       zalmoa lab [OPTIONS]      (the deck lab: see zalmoa lab --help)\n"
      "\n"
      "ザルモア回廊 1.2, a skill-duel game.\n"
      "\n"
      "How to play: click an open stage (the chest is your skill box). In battle click one of your\n"
      "ten skill rows, then the ring the balloon asks for: yourself, the opponent or the field object.\n"
      "Bring the opponent's life to 0. Pictures and more: \"How to play\" in the README.\n"
      "\n"
      "Keys: Escape quits, F11 full screen, F12 screenshot, [ and ] music volume,\n"
      "- and = effects volume, M sound on/off. The game remembers them, the scale and the language\n"
      "in ~/.config/zalmoa/settings.ini (a checkout or --save-dir: beside the saves).\n"
      "\n"
      "Options:\n"
      "  --assets DIR     read the pictures, sounds and music from DIR (default: the working\n"
      "                   directory when it holds them, else the installed ones)\n"
      "  --save-dir DIR   keep hako.txt and hako.dat in DIR (default: the working directory when it\n"
      "                   holds the game's pictures, else $XDG_DATA_HOME/zalmoa, which is\n"
      "                   ~/.local/share/zalmoa when XDG_DATA_HOME is not set; --assets never changes\n"
      "                   it). A replay, and a headless run without --save-dir, never write a save.\n"
      "  --seed N         seed the game's random numbers with N (default: the clock; 0 when headless)\n"
      "  --scale N        open the window N times the game's 640 x 480 (0: the largest that fits)\n"
      "  --font FILE      draw text larger than 12 px with this font (default: a Japanese face from fontconfig)\n"
      "  --lang LANG      draw the game's texts in English (en) or Japanese (ja, the default)\n"
      "  --mute           no sound or music\n"
      "  --message-box    show why the game cannot start in a message box too (for the menu entry)\n"
      "  --record FILE    play in the window, and write the session to FILE as a headless script\n"
      "  --replay FILE    show a recorded session (or any script's input) in the window\n"
      "  --headless       run SCRIPT without a window and report its expectations\n"
      "  --shots DIR      put a headless script's pictures (its shot lines) into DIR instead of the\n"
      "                   working directory. A shot only ever adds a new file there: it never replaces\n"
      "                   a file, follows a link, climbs out with .. or takes an absolute path, and a\n"
      "                   recorded session takes pictures only when --shots or --trust-script is given\n"
      "  --trust-script   let SCRIPT's shot lines name absolute paths and climb out with .. (still\n"
      "                   never replacing a file); only for scripts you wrote yourself\n"
      "  --list-paths     print every state path a script may set or check\n"
      "  --check-assets DIR  say whether the pictures and sounds in DIR fit the game\n"
      "  --help           show this text\n"
      "  --version        show the version\n");
}

}  // namespace zalmoa
