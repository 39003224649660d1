/*
 * Turns the program's arguments into a CommandLine and then settles where the game reads its
 * pictures and keeps its saves. ParseCommandLine walks argv once, looks each argument up in a
 * table whose setters fill in the CommandLine or write cl.error, stops at the first error and then
 * refuses combinations that make no sense. ResolveGameDirectories works on that parsed result,
 * since it reads which directories were given, and searches the working directory, the
 * executable's neighbourhood and the built-in data directory. PlayerHome finds the home folder it
 * needs for the player's data directory.
 */
#include "app/command_line.h"

#include "script/script_language.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <filesystem>

namespace zalmoa {
namespace {

// An option: its name (and a short one), what its word must be when it takes one, and what it sets.
// A word that does not fit is refused by the setter in cl.error.
struct OptionRow {
  // Matched exactly against the whole argument, so "--seed=3" is an unknown option; an empty
  // shortName means the option has no short form.
  std::string_view name, shortName;
  const char* word;  // as "--font needs a font file" says it; null for an option without a word
  // Called with the following argument when `word` is non-null, else with nullptr; a setter that
  // writes cl.error ends the parse at that option.
  void (*set)(CommandLine& cl, const char* word);
};

// --seed and --scale: a whole number from 0, as a script's seed is written.
std::optional<std::uint64_t> NumberFor(CommandLine& cl, std::string_view name, const char* word) {
  // An unparsable word leaves the optional empty and names both the option and the word, e.g.
  // "--seed needs a number, not x".
  const std::optional<std::uint64_t> n = ParseSeed(word);
  if (!n) cl.error = std::string(name) + " needs a number, not " + word;
  return n;
}

// Setters overwrite, so a repeated option keeps its last value: "--seed 1 --seed 2" seeds with 2,
// and of several mode options the last one sets the mode.
constexpr OptionRow kOptions[] = {
    {"--help", "-h", nullptr, [](CommandLine& cl, const char*) { cl.mode = Mode::Help; }},
    {"--version", {}, nullptr, [](CommandLine& cl, const char*) { cl.mode = Mode::Version; }},
    {"--headless", {}, nullptr, [](CommandLine& cl, const char*) { cl.mode = Mode::Headless; }},
    {"--list-paths", {}, nullptr, [](CommandLine& cl, const char*) { cl.mode = Mode::ListPaths; }},
    {"--check-assets", {}, "a directory",
     [](CommandLine& cl, const char* v) {
       // Sets the directory too, so --check-assets needs no separate --assets.
       cl.mode = Mode::CheckAssets;
       cl.platform.assetDir = v;
     }},
    {"--assets", {}, "a directory",
     [](CommandLine& cl, const char* v) {
       cl.platform.assetDir = v;
       // The flag lets ParseCommandLine refuse an empty --assets and stops ResolveGameDirectories
       // from searching for pictures.
       cl.assetDirGiven = true;
     }},
    {"--save-dir", {}, "a directory",
     [](CommandLine& cl, const char* v) {
       cl.platform.saveDir = v;
       cl.saveDirGiven = true;
       // An empty name would put the lock at /zalmoa.lock and the saves in the working directory.
       if (!*v) cl.error = "--save-dir needs a directory, not an empty name";
     }},
    {"--font", {}, "a font file", [](CommandLine& cl, const char* v) { cl.platform.fontFile = v; }},
    {"--record", {}, "a file", [](CommandLine& cl, const char* v) { cl.recordPath = v; }},
    {"--replay", {}, "a file", [](CommandLine& cl, const char* v) { cl.replayPath = v; }},
    {"--shots", {}, "a folder",
     [](CommandLine& cl, const char* v) {
       cl.shots.folder = v;
       if (!*v) cl.error = "--shots needs a folder, not an empty name";
     }},
    {"--trust-script", {}, nullptr, [](CommandLine& cl, const char*) { cl.shots.trusted = true; }},
    {"--lang", {}, "a language (ja or en)",
     [](CommandLine& cl, const char* v) {
       // An unknown code leaves cl.language empty, which would otherwise mean the settings file's
       // choice, so the error is needed to refuse it.
       cl.language = languageOfCode(v);
       if (!cl.language) cl.error = std::string("--lang knows ja and en, not ") + v;
     }},
    {"--message-box", {}, nullptr, [](CommandLine& cl, const char*) { cl.platform.messageBox = true; }},
    {"--mute", {}, nullptr, [](CommandLine& cl, const char*) { cl.platform.mute = true; }},
    {"--seed", {}, "a number",
     [](CommandLine& cl, const char* v) {
       const auto n = NumberFor(cl, "--seed", v);
       if (!n) return;
       // The game is marked seeded only once the number has parsed, so a bad --seed leaves the
       // clock seed untouched.
       cl.platform.seeded = true;
       cl.platform.seed = *n;
     }},
    {"--scale", {}, "a number",
     [](CommandLine& cl, const char* v) {
       const auto n = NumberFor(cl, "--scale", v);
       if (!n) return;
       // Capped at 16: "--scale 100" gives 16, while 0 passes through unchanged.
       cl.platform.scale = static_cast<int>(*n > 16 ? 16 : *n);
       cl.scaleGiven = true;
     }},
};

// Returns a pointer into the static table, valid for the whole run; nullptr when no name or short
// name matches.
const OptionRow* optionNamed(std::string_view arg) {
  for (const OptionRow& row : kOptions) {
    if (arg == row.name || (!row.shortName.empty() && arg == row.shortName)) return &row;
  }
  return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine cl;
  // Only the first problem is reported: after an error no further argument is read and none of the
  // checks below runs.
  for (int i = 1; i < argc && cl.error.empty(); ++i) {
    const std::string_view arg = argv[i];
    if (const OptionRow* option = optionNamed(arg)) {
      // An option needing a word as the last argument, e.g. "zalmoa --font", gives "--font needs a
      // font file".
      if (option->word && i + 1 >= argc) {
        cl.error = std::string(arg) + " needs " + option->word;
      } else {
        // The ++i consumes the word so it is not read again as an option or a script, and a word
        // beginning with '-' is still taken as the word: "--record -x" records to a file named -x.
        option->set(cl, option->word ? argv[++i] : nullptr);
      }
    } else if (!arg.empty() && arg[0] == '-') {
      // A lone "-" also lands here as an unknown option.
      cl.error = "unknown option " + std::string(arg);
    } else if (cl.script.empty()) {
      cl.script = arg;
    } else {
      cl.error = "more than one script given";
    }
  }
  // Each check runs only while no error is set, so the first failing rule supplies the message.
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

// The presence of a readable a2.bmp is what marks a directory as holding the game's assets.
bool HoldsAssets(const std::string& dir) { return ::access((dir + "/a2.bmp").c_str(), R_OK) == 0; }

// Empty when there is no home to put it in.
std::string PlayerDataDir() {
  // A relative XDG_DATA_HOME is ignored and the home folder used instead, matching PlayerHome's
  // refusal of relative paths.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/zalmoa";
  const std::string home = PlayerHome();
  return home.empty() ? home : home + "/.local/share/zalmoa";
}

// share/zalmoa beside the bin/ the game runs from, so an installed copy works wherever it was put;
// assets/ beside the game itself in a build folder, so build/zalmoa works from anywhere.
std::string InstalledDataDir(std::string& tried) {
  std::error_code error;
  // Without /proc the link cannot be read, and only the built-in data directory is tried.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  tried = ZALMOA_DATA_DIR;
  if (error) return ZALMOA_DATA_DIR;
  const std::string built = (exe.parent_path() / "assets").string();
  const std::string beside = (exe.parent_path().parent_path() / "share" / "zalmoa").string();
  // Kept for a message saying where the pictures were looked for, e.g. "build/assets, share/zalmoa
  // and <built-in dir>".
  tried = built + ", " + beside + " and " + ZALMOA_DATA_DIR;
  if (HoldsAssets(built)) return built;
  if (HoldsAssets(beside)) return beside;
  // Returned even when it holds no assets; the caller checks HoldsAssets again before using it.
  return ZALMOA_DATA_DIR;
}

}  // namespace

void ResolveGameDirectories(CommandLine& cl) {
  // A working directory holding the pictures is a copy of the game run where it stands (a checkout,
  // an unpacked archive): its saves stay beside it. Where the pictures come from otherwise, --assets
  // included, never moves the saves.
  const bool assetsHere = HoldsAssets(".");
  // When no place holds the pictures, assetDir keeps whatever PlatformConfig started with and only
  // assetPlacesTried records the search.
  if (!cl.assetDirGiven && !assetsHere) {
    std::string tried;
    const std::string installed = InstalledDataDir(tried);
    cl.assetPlacesTried = "the working directory, " + tried;
    if (HoldsAssets(installed)) cl.platform.assetDir = installed;
  }
  cl.savesInDataHome = !cl.saveDirGiven && !assetsHere;
  // --save-dir naming the player's own data directory is no other place: the settings are the same.
  if (cl.saveDirGiven) {
    std::error_code error;
    const std::string home = PlayerDataDir();
    // With the error_code overload a missing directory yields false instead of throwing, so a
    // --save-dir that does not exist yet never counts as the data home.
    cl.savesInDataHome = !home.empty() && std::filesystem::equivalent(cl.platform.saveDir, home, error) && !error;
  }
  if (cl.savesInDataHome) {
    // For a --save-dir naming the data home this replaces it with the same directory as
    // PlayerDataDir spells it.
    cl.platform.saveDir = PlayerDataDir();
    if (cl.platform.saveDir.empty())
      cl.error = "there is no home folder for the saves (HOME is not set and the user database names none for this "
                 "user); set HOME or XDG_DATA_HOME, or give --save-dir";
  }
}

std::string PlayerHome() {
  if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
  // sysconf returns -1 when it has no limit, so 16384 bytes are used instead.
  const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  // Only ERANGE grows the buffer, doubling it until the next size would pass 1 MiB; any other
  // failure leaves `found` null.
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  // A user database entry with a relative or missing home counts as no home, as a relative $HOME
  // does above.
  if (!found || !found->pw_dir || found->pw_dir[0] != '/') return {};
  return found->pw_dir;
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
      "- and = effects volume, M sound on/off. The game remembers them in\n"
      "~/.config/zalmoa/settings.ini ($XDG_CONFIG_HOME/zalmoa) however it is started (a copy run\n"
      "where its pictures are, or another --save-dir: beside the saves). Of the options only those\n"
      "marked (remembered) are, and a --scale only when the desktop could show it; the others, and\n"
      "all of a --replay's, are for that run alone. A replay changes no setting.\n"
      "\n"
      "Options:\n"
      "  --assets DIR     read the pictures, sounds and music from DIR (default: the working\n"
      "                   directory when it holds them, else the build's or the installed ones)\n"
      "  --save-dir DIR   keep hako.txt and hako.dat in DIR (default: the working directory when it\n"
      "                   holds the game's pictures, else $XDG_DATA_HOME/zalmoa, which is\n"
      "                   ~/.local/share/zalmoa when XDG_DATA_HOME is not set; --assets never changes\n"
      "                   it). A replay, and a headless run without --save-dir, never write a save.\n"
      "  --seed N         seed the game's random numbers with N (default: the clock; 0 when headless)\n"
      "  --scale N        open the window N times the game's 640 x 480 (0: the largest that fits;\n"
      "                   remembered)\n"
      "  --font FILE      draw text larger than 12 px with this font (default: a Japanese face from fontconfig)\n"
      "  --lang LANG      draw the game's texts in English (en) or Japanese (ja, the default; remembered)\n"
      "  --mute           no sound or music (remembered: M turns the sound on again)\n"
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
