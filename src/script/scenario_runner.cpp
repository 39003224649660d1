/*
 * Plays a test script against the game on the headless platform, one command per line, and turns
 * the outcome into an exit status. RunScenario builds a ScenarioRunner. Its Run opens the script,
 * starts the game, then tokenises each line and hands the words to Execute. Execute drives input,
 * the clock and the random queue, advances frames through RunFrames, or checks state fields, the
 * last frame's draws, its sounds and the music. A malformed command stops the run with status 2. A
 * check that does not hold is reported by Fail and counted, and the script goes on, so one run can
 * report several failures.
 */
#include "script/scenario_runner.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/game_state.h"
#include "script/script_support.h"
#include "platform/headless/headless_platform.h"

namespace zalmoa {
namespace {

// Linear search of kSheetLayouts by the name the draw log uses; nullptr for an unknown name, which
// ExpectImage turns into a script error.
const SheetLayout* SheetNamed(std::string_view name) {
  for (const SheetLayout& layout : kSheetLayouts)
    if (name == layout.name) return &layout;
  return nullptr;
}

// Index of a sound by its file name in kSoundFiles, or -1 when none matches; the index is compared
// with the sound numbers the frame log records.
int SoundNamed(std::string_view file) {
  for (int i = 0; i < kSoundCount; ++i)
    if (file == kSoundFiles[i]) return i;
  return -1;
}

// The same lookup over kMusicFiles; -1 makes expect-music fail its usage check.
int MusicNamed(std::string_view file) {
  for (int i = 0; i < kMusicCount; ++i)
    if (file == kMusicFiles[i]) return i;
  return -1;
}

// The name DumpDraws prints for the kinds that take its default line, such as "tile" or
// "mirrored"; "?" only for a value outside the enum.
const char* DrawKindName(DrawKind kind) {
  switch (kind) {
    case DrawKind::Tile: return "tile";
    case DrawKind::Stretched: return "stretched";
    case DrawKind::Mirrored: return "mirrored";
    case DrawKind::Rotated: return "rotated";
    case DrawKind::Box: return "box";
    case DrawKind::Text: return "text";
    case DrawKind::Blend: return "blend";
    case DrawKind::FontSize: return "font-size";
  }
  return "?";
}

// The four kinds that put a sheet tile on screen; the image checks skip text, boxes, blends and
// font-size changes even when their fields happen to match.
bool IsPictureDraw(DrawKind kind) {
  return kind == DrawKind::Tile || kind == DrawKind::Stretched || kind == DrawKind::Mirrored ||
         kind == DrawKind::Rotated;
}

// Holds what one script run needs: the platform it drives, the game, the state fields that
// commands read and write, the current line for messages, and the count of failed checks.
class ScenarioRunner {
 public:
  // The save files come from config.saveDir and the language is set before start-up, so the first
  // frame already sees both.
  ScenarioRunner(const PlatformConfig& config, const char* scriptPath, Language language)
      : platform_(config), game_(std::make_unique<GameState>()), scriptPath_(scriptPath) {
    game_->saveFiles = PrepareSaveFiles(config.saveDir);
    game_->language = language;
  }

  // Returns 2 when the script cannot be read, the platform cannot start, a line is malformed or
  // the script holds no command. Otherwise it returns 1 if any check failed and 0 if all held.
  int Run() {
    // The error_code overload reports a missing path as false instead of throwing, so a missing
    // file falls through to the read check below.
    std::error_code status;
    if (std::filesystem::is_directory(scriptPath_, status)) {
      std::fprintf(stderr, "%s: is a directory, not a script\n", scriptPath_);
      return 2;
    }
    std::ifstream in(scriptPath_);
    if (!in) {
      std::fprintf(stderr, "%s: cannot read the script\n", scriptPath_);
      return 2;
    }
    // paths_ names every state field of the game; set, expect, dump and expect-state-hash all work
    // through it.
    paths_ = CollectStateFields(*game_);
    std::string line;

    if (!StartUp(*game_, platform_)) {
      std::fprintf(stderr, "%s: the platform could not be initialised\n", scriptPath_);
      return 2;
    }
    started_ = true;
    std::vector<std::string> words;
    int commands = 0;
    // A blank or comment-only line yields no words, so it is neither executed nor counted, but it
    // still advances lineNumber_.
    while (std::getline(in, line)) {
      ++lineNumber_;
      // A recorded session is someone's play: it shows what happened, it never saves.
      if (lineNumber_ == 1 && IsSessionRecording(line)) game_->saveFiles.writable = false;
      std::string error;
      // The first malformed line ends the run: the message names file and line, the platform is
      // shut down and no later line is played.
      if (!TokeniseScriptLine(line, words, error) || (!words.empty() && !Execute(words, error))) {
        std::fprintf(stderr, "%s:%d: script error: %s\n", scriptPath_, lineNumber_, error.c_str());
        ShutDown(platform_);
        return 2;
      }
      if (!words.empty()) ++commands;
    }
    ShutDown(platform_);
    // A script that checks nothing passing would hide a cut-off or wrong file.
    if (commands == 0) {
      std::fprintf(stderr, "%s: the script holds no command\n", scriptPath_);
      return 2;
    }
    // Script errors have already returned 2, so this separates failed checks (1) from a clean pass
    // (0).
    return failures_ == 0 ? 0 : 1;
  }

 private:
  // w[0] is the command and is never empty, because Run skips lines without words. A malformed
  // command sets error and returns false. A check that merely does not hold calls Fail and still
  // returns true.
  bool Execute(const std::vector<std::string>& w, std::string& error) {
    const std::string& command = w[0];
    const auto argCount = w.size() - 1;
    // needArgs demands exactly n arguments. intArg takes a word only if ParseScriptInt reads all
    // of it, so "12x" or "1.5" is refused.
    const auto needArgs = [&](std::size_t n) {
      if (argCount != n) error = command + " takes " + std::to_string(n) + " argument(s)";
      return argCount == n;
    };
    const auto intArg = [&](std::size_t i, int& out) {
      const auto v = ParseScriptInt(w[i]);
      if (!v) error = "not a number: " + w[i];
      else out = *v;
      return v.has_value();
    };

    if (command == "run") {
      int n;
      return needArgs(1) && intArg(1, n) && RunFrames(n, error);
    }
    if (command == "mouse") {
      int x, y;
      if (!needArgs(2) || !intArg(1, x) || !intArg(2, y)) return false;
      platform_.SetPointer(x, y);
      return true;
    }
    if (command == "press" || command == "release") {
      if (!needArgs(0)) return false;
      platform_.SetButton(command == "press");
      return true;
    }
    // Three frames in all: one with the pointer placed, one with the button down, one with it up.
    // So "click 100 150" advances the game by 3 frames.
    if (command == "click") {
      int x, y;
      if (!needArgs(2) || !intArg(1, x) || !intArg(2, y)) return false;
      platform_.SetPointer(x, y);
      if (!RunFrames(1, error)) return false;
      platform_.SetButton(true);
      if (!RunFrames(1, error)) return false;
      platform_.SetButton(false);
      return RunFrames(1, error);
    }
    // Escape is only queued here; RunFrames applies it to the next frame alone, so it lasts one
    // frame even inside "run 10".
    if (command == "escape") {
      if (!needArgs(0)) return false;
      escapeNextFrame_ = true;
      return true;
    }
    if (command == "close") {
      if (!needArgs(0)) return false;
      platform_.CloseWindow();
      return true;
    }
    if (command == "clock") return needArgs(2) && SetClock(w[1], w[2], error);
    if (command == "seed") {
      if (!needArgs(1)) return false;
      const std::optional<std::uint64_t> seed = ParseSeed(w[1]);
      if (!seed) {
        error = "seed takes a whole number from 0, not " + w[1];
        return false;
      }
      platform_.Reseed(*seed);
      return true;
    }
    // Values are queued in order; the first one the platform refuses ends the command as a script
    // error.
    if (command == "random") {
      if (argCount == 0) {
        error = "random needs at least one value";
        return false;
      }
      for (std::size_t i = 1; i < w.size(); ++i) {
        int v;
        if (!intArg(i, v)) return false;
        if (!platform_.QueueRandom(v)) {
          error = "too many queued random values";
          return false;
        }
      }
      return true;
    }
    // The value is tested against the field's range before it is written, so a field ranged 1 to
    // 12 refuses 13 and stays unchanged.
    if (command == "set") {
      int v;
      if (!needArgs(2) || !intArg(2, v)) return false;
      const StateField* e = Find(w[1], error);
      if (!e) return false;
      if (const FieldRange range = RangeOf(w[1]); !range.holds(v)) {
        error = w[1] + " takes " + std::to_string(range.min) + " to " + std::to_string(range.max) + ", not " + w[2];
        return false;
      }
      e->write(v);
      return true;
    }
    if (command == "expect") return Expect(w, error);
    if (command == "expect-state-hash") {
      if (!needArgs(1)) return false;
      // 16 hex digits plus the terminator. The hash is written zero-padded in lower case, so the
      // recorded word must have exactly that form to match.
      char actual[17];
      std::snprintf(actual, sizeof actual, "%016llx", static_cast<unsigned long long>(StateHash(paths_)));
      // A mismatch is a failed check, not a script error.
      if (w[1] != actual) Fail("the state differs from the recording (fingerprint " + std::string(actual) + ", recorded " + w[1] + ")");
      return true;
    }
    if (command == "expect-text" || command == "expect-no-text") return ExpectText(w, error);
    if (command == "expect-image" || command == "expect-no-image") return ExpectImage(w, error);
    if (command == "expect-sound" || command == "expect-no-sound") return ExpectSound(w, error);
    if (command == "expect-music") return ExpectMusic(w, error);
    // The frame is rendered before saving, so the picture shows what the last frame run drew.
    if (command == "shot") {
      if (!needArgs(1)) return false;
      platform_.RenderFrame();
      std::string why;
      if (!platform_.SavePng(w[1].c_str(), why)) {
        error = "cannot write " + w[1] + ": " + why;
        return false;
      }
      return true;
    }
    // Prints every field whose path begins with the prefix. With no argument the prefix is empty
    // and all fields are printed.
    if (command == "dump") {
      const std::string prefix = argCount >= 1 ? w[1] : "";
      for (const StateField& e : paths_)
        if (e.path.compare(0, prefix.size(), prefix) == 0) std::printf("%s = %d\n", e.path.c_str(), e.read());
      return true;
    }
    if (command == "draws") {
      DumpDraws();
      return true;
    }
    error = "unknown command " + command;
    return false;
  }

  // Once the game has ended (RunFrame returned false), no more frames run and later run commands
  // do nothing, without error. After each frame, a problem with the random queue reported by the
  // platform ends the run as a script error.
  bool RunFrames(int n, std::string& error) {
    if (n < 0 || n > kMaxRunFrames) {
      error = "run needs a count from 0 to " + std::to_string(kMaxRunFrames);
      return false;
    }
    for (int i = 0; i < n && !ended_; ++i) {
      // The queued escape reaches this frame only; the flag and the platform's escape are both
      // cleared around it.
      platform_.SetEscape(escapeNextFrame_);
      escapeNextFrame_ = false;
      ended_ = !RunFrame(*game_, platform_);
      platform_.SetEscape(false);
      if (!platform_.randomError().empty()) {
        error = platform_.randomError();
        return false;
      }
    }
    return true;
  }

  // Each word must hold three numbers in the given layout. The values go to the platform as read,
  // with no range test here.
  bool SetClock(const std::string& date, const std::string& time, std::string& error) {
    DateTime t;
    if (std::sscanf(date.c_str(), "%d-%d-%d", &t.year, &t.month, &t.day) != 3 ||
        std::sscanf(time.c_str(), "%d:%d:%d", &t.hour, &t.minute, &t.second) != 3) {
      error = "clock wants YYYY-MM-DD HH:MM:SS";
      return false;
    }
    platform_.SetClock(t);
    return true;
  }

  // An unknown path is a script error that points to the option listing all paths.
  const StateField* Find(const std::string& name, std::string& error) {
    if (const StateField* e = FindStateField(paths_, name)) return e;
    error = "no state path " + name + " (zalmoa --headless --list-paths lists them)";
    return nullptr;
  }

  // Counts one failed check and reports it at the current line; the script keeps running.
  void Fail(const std::string& message) {
    ++failures_;
    std::fprintf(stderr, "%s:%d: %s\n", scriptPath_, lineNumber_, message.c_str());
  }

  // With three words the comparison is "="; with four, w[2] is the operator. For example, "expect
  // P >= 3" passes when P reads 3 or more.
  bool Expect(const std::vector<std::string>& w, std::string& error) {
    if (w.size() != 3 && w.size() != 4) {
      error = "expect PATH [OP] VALUE";
      return false;
    }
    const StateField* e = Find(w[1], error);
    if (!e) return false;
    const std::string op = w.size() == 4 ? w[2] : "=";
    const auto expected = ParseScriptInt(w.back());
    if (!expected) {
      error = "not a number: " + w.back();
      return false;
    }
    const int actual = e->read();
    bool holds;
    if (op == "=") holds = actual == *expected;
    else if (op == "!=") holds = actual != *expected;
    else if (op == "<") holds = actual < *expected;
    else if (op == "<=") holds = actual <= *expected;
    else if (op == ">") holds = actual > *expected;
    else if (op == ">=") holds = actual >= *expected;
    else {
      error = "unknown comparison " + op;
      return false;
    }
    if (!holds) Fail("expected " + w[1] + " " + op + " " + w.back() + ", got " + std::to_string(actual));
    return true;
  }

  // Both forms look only at the last frame's draw log. The negative form fails at the first draw
  // of that exact text anywhere on screen.
  bool ExpectText(const std::vector<std::string>& w, std::string& error) {
    const FrameLog& log = platform_.frameLog();
    if (w[0] == "expect-no-text") {
      if (w.size() != 2) {
        error = "expect-no-text \"TEXT\"";
        return false;
      }
      for (int i = 0; i < log.size(); ++i)
        if (log.op(i).kind == DrawKind::Text && log.text(log.op(i)) == w[1]) {
          Fail("the frame drew \"" + w[1] + "\" at (" + std::to_string(log.op(i).x) + ", " +
               std::to_string(log.op(i).y) + ")");
          break;
        }
      return true;
    }
    if (w.size() != 4 && w.size() != 7) {
      error = "expect-text X Y \"TEXT\" [R G B]";
      return false;
    }
    int x, y, rgb[3] = {0, 0, 0};
    const auto num = [&](std::size_t i, int& out) {
      const auto v = ParseScriptInt(w[i]);
      if (!v) error = "not a number: " + w[i];
      else out = *v;
      return v.has_value();
    };
    if (!num(1, x) || !num(2, y)) return false;
    const bool withColour = w.size() == 7;
    if (withColour && (!num(4, rgb[0]) || !num(5, rgb[1]) || !num(6, rgb[2]))) return false;
    std::string seen;
    // A text draw matches when its string, its position and, if R G B are given, its colour all
    // agree; the first match passes. Every other draw of the same string is collected so the
    // failure shows where it went.
    for (int i = 0; i < log.size(); ++i) {
      const DrawOp& op = log.op(i);
      if (op.kind != DrawKind::Text || log.text(op) != w[3]) continue;
      const Colour c = op.colour;
      if (op.x == x && op.y == y && (!withColour || (c.r == rgb[0] && c.g == rgb[1] && c.b == rgb[2]))) return true;
      seen += " (" + std::to_string(op.x) + ", " + std::to_string(op.y) + ") colour " + std::to_string(c.r) + " " +
              std::to_string(c.g) + " " + std::to_string(c.b) + ";";
    }
    Fail("expected text \"" + w[3] + "\" at (" + w[1] + ", " + w[2] + ")" +
         (seen.empty() ? std::string(", not drawn at all") : ", drawn at" + seen));
    return true;
  }

  // The negative form fails at the first picture of that sheet and tile anywhere. The positive
  // form needs one at exactly (X, Y) and lists the other positions on failure. For the negative
  // form, x and y are set to 0 only so that the number check passes.
  bool ExpectImage(const std::vector<std::string>& w, std::string& error) {
    const bool negative = w[0] == "expect-no-image";
    if (w.size() != (negative ? 3u : 5u)) {
      error = negative ? "expect-no-image SHEET TILE" : "expect-image SHEET TILE X Y";
      return false;
    }
    const SheetLayout* sheet = SheetNamed(w[1]);
    if (!sheet) {
      error = "unknown sheet " + w[1];
      return false;
    }
    const auto tile = ParseScriptInt(w[2]);
    const auto x = negative ? std::optional<int>(0) : ParseScriptInt(w[3]);
    const auto y = negative ? std::optional<int>(0) : ParseScriptInt(w[4]);
    if (!tile || !x || !y) {
      error = "tile and position are numbers";
      return false;
    }
    const FrameLog& log = platform_.frameLog();
    std::string seen;
    for (int i = 0; i < log.size(); ++i) {
      const DrawOp& op = log.op(i);
      if (!IsPictureDraw(op.kind) || op.sheet != sheet->sheet || op.tile != *tile) continue;
      if (negative) {
        Fail("the frame drew " + w[1] + " " + w[2] + " at (" + std::to_string(op.x) + ", " + std::to_string(op.y) +
             ")");
        return true;
      }
      if (op.x == *x && op.y == *y) return true;
      seen += " (" + std::to_string(op.x) + ", " + std::to_string(op.y) + ")";
    }
    if (!negative)
      Fail("expected " + w[1] + " " + w[2] + " at (" + w[3] + ", " + w[4] + ")" +
           (seen.empty() ? std::string(", not drawn at all") : ", drawn at" + seen));
    return true;
  }

  // Passes when any sound the last frame started has the named index; several starts of it count
  // as one.
  bool ExpectSound(const std::vector<std::string>& w, std::string& error) {
    if (w.size() != 2) {
      error = w[0] + " FILE";
      return false;
    }
    const int sound = SoundNamed(w[1]);
    if (sound < 0) {
      error = "unknown sound " + w[1];
      return false;
    }
    const FrameLog& log = platform_.frameLog();
    bool started = false;
    for (int i = 0; i < log.soundCount(); ++i) started |= static_cast<int>(log.sound(i)) == sound;
    if (w[0] == "expect-sound" && !started) Fail("expected the frame to start " + w[1]);
    if (w[0] == "expect-no-sound" && started) Fail("the frame started " + w[1]);
    return true;
  }

  // Reads whether the music is playing now, not what the last frame started.
  bool ExpectMusic(const std::vector<std::string>& w, std::string& error) {
    const int music = w.size() == 3 ? MusicNamed(w[1]) : -1;
    if (music < 0 || (w[2] != "playing" && w[2] != "stopped")) {
      error = "expect-music FILE playing|stopped";
      return false;
    }
    const bool playing = platform_.musicPlaying(static_cast<Music>(music));
    if (playing != (w[2] == "playing")) Fail("expected " + w[1] + " " + w[2] + ", it is " + (playing ? "playing" : "stopped"));
    return true;
  }

  // Prints the last frame's draws one per line, then its sounds. Text is printed with %.*s and
  // op.textLength, so only that many characters are written.
  void DumpDraws() {
    const FrameLog& log = platform_.frameLog();
    for (int i = 0; i < log.size(); ++i) {
      const DrawOp& op = log.op(i);
      const char* sheet = layoutOf(op.sheet).name;
      switch (op.kind) {
        case DrawKind::Blend: std::printf("blend %d %d\n", static_cast<int>(op.blend), op.y); break;
        case DrawKind::FontSize: std::printf("font-size %d\n", op.x); break;
        case DrawKind::Box:
          std::printf("box %d %d %d %d colour %d %d %d\n", op.x, op.y, op.x2, op.y2, op.colour.r, op.colour.g,
                      op.colour.b);
          break;
        case DrawKind::Text:
          std::printf("text %d %d \"%.*s\" colour %d %d %d\n", op.x, op.y, static_cast<int>(op.textLength),
                      log.text(op).data(), op.colour.r, op.colour.g, op.colour.b);
          break;
        case DrawKind::Rotated:
          std::printf("rotated %s %d at %d %d scale %g angle %g\n", sheet, op.tile, op.x, op.y, op.scale, op.angle);
          break;
        case DrawKind::Stretched:
          std::printf("stretched %s %d %d %d %d %d\n", sheet, op.tile, op.x, op.y, op.x2, op.y2);
          break;
        default: std::printf("%s %s %d at %d %d\n", DrawKindName(op.kind), sheet, op.tile, op.x, op.y); break;
      }
    }
    for (int i = 0; i < log.soundCount(); ++i) std::printf("sound %s\n", kSoundFiles[static_cast<int>(log.sound(i))]);
  }

  // platform_ is declared before game_, so it is built first and destroyed last.
  HeadlessPlatform platform_;
  std::unique_ptr<GameState> game_;
  const char* scriptPath_;
  std::vector<StateField> paths_;
  // Counts every line read, blank or comment lines included, so messages carry the script's own
  // line numbers.
  int lineNumber_ = 0;
  int failures_ = 0;
  bool started_ = false;
  // Set once a frame ends the game; from then on RunFrames runs no frame.
  bool ended_ = false;
  bool escapeNextFrame_ = false;
};

}  // namespace

// Returns Run's status: 0, 1 or 2.
int RunScenario(const PlatformConfig& config, const char* scriptPath, Language language) {
  ScenarioRunner runner(config, scriptPath, language);
  return runner.Run();
}

// Builds a fresh GameState only to list its field paths; no frame runs.
int ListStatePaths() {
  auto game = std::make_unique<GameState>();
  for (const StateField& e : CollectStateFields(*game)) std::printf("%s\n", e.path.c_str());
  return 0;
}

}  // namespace zalmoa
