/*
 * Plays a test script against the game on the headless platform. ScenarioRunner implements
 * ScriptPlayer: PlayScript's commands become pointer, key, pad and clock input, frame runs, state
 * writes, and checks against the last frame's draw log, sounds and music. A failed check is
 * counted and printed with the script's line, and the script goes on. Run turns the outcome into
 * an exit code: 0 when every check held, 1 when some failed, 2 for a script or setup error, and
 * 128 plus the signal's number when stopped by a signal. ListStatePaths prints every state path a
 * script can name.
 */
#include "app/scenario_runner.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/game_paths.h"
#include "app/game_state.h"
#include "platform/headless/headless_platform.h"
#include "script/script_language.h"

namespace zalmoa {
namespace {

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

const char* SignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

// Only these four kinds carry a sheet and a tile, so the image checks look at nothing else.
bool IsPictureDraw(DrawKind kind) {
  return kind == DrawKind::Tile || kind == DrawKind::Stretched || kind == DrawKind::Mirrored ||
         kind == DrawKind::Rotated;
}

class ScenarioRunner final : public ScriptPlayer {
 public:
  // The language is set here, before StartUp runs in Run.
  ScenarioRunner(const PlatformConfig& config, const char* scriptPath, Language language, const ShotOptions& shots)
      : platform_(config), game_(std::make_unique<GameState>()), scriptPath_(scriptPath), shotOptions_(shots) {
    game_->saveFiles = PrepareSaveFiles(config.saveDir);
    game_->look.language = language;
  }

  int Run() {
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
    // A recorded session is someone's play: it shows what happened, it never saves.
    std::string firstLine;
    // The first line is read only to find out whether the script is a recording. The clear and
    // seekg below rewind the stream, so PlayScript still reads from the first line. The clear is
    // needed because a failed getline on an empty file leaves the fail bit set, and seekg does
    // nothing while it is set.
    const bool recording = std::getline(in, firstLine) && IsSessionRecording(firstLine);
    if (recording) game_->saveFiles.writable = false;
    in.clear();
    in.seekg(0);
    paths_ = CollectStateFields(*game_);
    std::string error;
    // Built only now, because the folder needs the recording flag.
    shots_.emplace(shotOptions_, recording);
    if (!shots_->Open(error)) {
      std::fprintf(stderr, "%s: %s\n", scriptPath_, error.c_str());
      return 2;
    }

    if (!StartUp(*game_, platform_)) {
      std::fprintf(stderr, "%s: the platform could not be initialised\n", scriptPath_);
      return 2;
    }
    // On a script error the platform is shut down before returning, as on the normal path.
    if (!PlayScript(in, paths_, *this, progress_, error)) {
      std::fprintf(stderr, "%s:%d: script error: %s\n", scriptPath_, progress_.line, error.c_str());
      ShutDown(platform_);
      return 2;
    }
    ShutDown(platform_);
    // For example, SIGINT (2) gives 130, and SIGTERM (15) gives 143.
    if (const int signal = HeadlessPlatform::stopSignal(); signal != 0) {
      std::fprintf(stderr, "%s:%d: stopped by %s before the script's end\n", scriptPath_, progress_.line,
                   SignalName(signal));
      return 128 + signal;
    }
    // A script that checks nothing passing would hide a cut-off or wrong file.
    if (progress_.commands == 0) {
      std::fprintf(stderr, "%s: the script holds no command\n", scriptPath_);
      return 2;
    }
    // Any failed check makes the whole run return 1, even though every line was played.
    return failures_ == 0 ? 0 : 1;
  }

  void Point(int x, int y) override { platform_.SetPointer(x, y); }
  void Button(bool down) override { platform_.SetButton(down); }
  // Escape is held for exactly one frame: Frames passes it on and clears it.
  void Escape() override { escapeNextFrame_ = true; }
  void KeyDown(Key key, bool down) override { platform_.SetKey(key, down); }
  void PadButtonDown(PadButton button, bool down) override { platform_.SetPadButton(button, down); }
  void PadAxisTo(PadAxis axis, int value) override { platform_.SetPadAxis(axis, value); }
  void Clock(const DateTime& clock) override { platform_.SetClock(clock); }
  void Close() override { platform_.CloseWindow(); }
  // A signal asked the run to stop: no line after this one is played.
  bool finished() const override { return HeadlessPlatform::stopSignal() != 0; }
  void Seed(std::uint64_t seed) override { platform_.Reseed(seed); }

  // Once RunFrame returns false, ended_ stays set, and this and every later Frames command run no
  // further frames while still returning true. A random error reported by the platform stops at
  // once with that error.
  bool Frames(int count, std::string& error) override {
    for (int i = 0; i < count && !ended_; ++i) {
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

  // Always succeeds; the field does its own write.
  bool Set(const StateField& field, int value, std::string&) override {
    field.write(value);
    return true;
  }

  bool Random(int value, std::string& error) override {
    if (platform_.QueueRandom(value)) return true;
    error = "too many queued random values";
    return false;
  }

  void UseFingerprint(Fingerprint kind) override { fingerprint_ = kind; }

  // On a mismatch the message shows the path, the operator, the expected value as written in the
  // script, and the actual value with its name when it has one.
  void Expect(const StateField& field, Comparison comparison, int expected, std::string_view op,
              std::string_view written) override {
    const int actual = field.read();
    if (Holds(actual, comparison, expected)) return;
    const std::string_view name = field.nameOf(actual);
    Fail("expected " + field.path + " " + std::string(op) + " " + std::string(written) + ", got " +
         std::to_string(actual) + (name.empty() ? "" : " (" + std::string(name) + ")"));
  }

  void ExpectStateHash(std::string_view recorded) override {
    // 16 zero-padded lowercase hex digits plus the terminator, compared as exact text with the
    // recorded fingerprint.
    char actual[17];
    std::snprintf(actual, sizeof actual, "%016llx", static_cast<unsigned long long>(StateHash(paths_, fingerprint_)));
    if (recorded != actual)
      Fail("the state differs from the recording (fingerprint " + std::string(actual) + ", recorded " +
           std::string(recorded) + ")");
  }

  // Fails at the first drawing of the text and reports only that place.
  void ExpectNoText(std::string_view text) override {
    const FrameLog& log = platform_.frameLog();
    for (int i = 0; i < log.size(); ++i)
      if (log.op(i).kind == DrawKind::Text && log.text(log.op(i)) == text) {
        Fail("the frame drew \"" + std::string(text) + "\" at (" + std::to_string(log.op(i).x) + ", " +
             std::to_string(log.op(i).y) + ")");
        return;
      }
  }

  // Passes if any drawing of the text matches the place and, when rgb is given, the colour.
  // Otherwise the failure lists every place and colour the text was drawn with.
  void ExpectText(int x, int y, std::string_view text, std::optional<std::array<int, 3>> rgb) override {
    const FrameLog& log = platform_.frameLog();
    std::string seen;
    for (int i = 0; i < log.size(); ++i) {
      const DrawOp& op = log.op(i);
      if (op.kind != DrawKind::Text || log.text(op) != text) continue;
      const Colour c = op.colour;
      if (op.x == x && op.y == y && (!rgb || (c.r == (*rgb)[0] && c.g == (*rgb)[1] && c.b == (*rgb)[2]))) return;
      seen += " (" + std::to_string(op.x) + ", " + std::to_string(op.y) + ") colour " + std::to_string(c.r) + " " +
              std::to_string(c.g) + " " + std::to_string(c.b) + ";";
    }
    Fail("expected text \"" + std::string(text) + "\" at (" + std::to_string(x) + ", " + std::to_string(y) + ")" +
         (seen.empty() ? std::string(", not drawn at all") : ", drawn at" + seen));
  }

  // Like ExpectText, without a colour: any drawing of the tile at (x, y) passes.
  void ExpectImage(const SheetLayout& sheet, int tile, int x, int y) override {
    const FrameLog& log = platform_.frameLog();
    std::string seen;
    for (int i = 0; i < log.size(); ++i) {
      const DrawOp& op = log.op(i);
      if (!IsPictureDraw(op.kind) || op.sheet != sheet.sheet || op.tile != tile) continue;
      if (op.x == x && op.y == y) return;
      seen += " (" + std::to_string(op.x) + ", " + std::to_string(op.y) + ")";
    }
    Fail("expected " + std::string(sheet.name) + " " + std::to_string(tile) + " at (" + std::to_string(x) + ", " +
         std::to_string(y) + ")" + (seen.empty() ? std::string(", not drawn at all") : ", drawn at" + seen));
  }

  void ExpectNoImage(const SheetLayout& sheet, int tile) override {
    const FrameLog& log = platform_.frameLog();
    for (int i = 0; i < log.size(); ++i) {
      const DrawOp& op = log.op(i);
      if (!IsPictureDraw(op.kind) || op.sheet != sheet.sheet || op.tile != tile) continue;
      Fail("the frame drew " + std::string(sheet.name) + " " + std::to_string(tile) + " at (" + std::to_string(op.x) +
           ", " + std::to_string(op.y) + ")");
      return;
    }
  }

  void ExpectSound(Sound sound, bool started) override {
    const FrameLog& log = platform_.frameLog();
    bool didStart = false;
    // Every sound the frame started is checked, not only the first.
    for (int i = 0; i < log.soundCount(); ++i) didStart |= log.sound(i) == sound;
    const std::string file = kSoundFiles[static_cast<int>(sound)];
    if (started && !didStart) Fail("expected the frame to start " + file);
    if (!started && didStart) Fail("the frame started " + file);
  }

  void ExpectMusic(Music music, bool playing) override {
    // Music is read from the platform's current state, not from the frame log.
    const bool isPlaying = platform_.musicPlaying(music);
    if (isPlaying != playing)
      Fail("expected " + std::string(kMusicFiles[static_cast<int>(music)]) + " " + (playing ? "playing" : "stopped") +
           ", it is " + (isPlaying ? "playing" : "stopped"));
  }

  bool Shot(const std::string& file, std::string& error) override {
    // The frame is rendered first, so the file shows the current frame; the shot folder hands the
    // platform a file descriptor to write the PNG into.
    platform_.RenderFrame();
    return shots_->Write(file, [this](int fd, std::string& why) { return platform_.WritePng(fd, why); }, error);
  }

  void Dump(std::string_view prefix) override {
    for (const StateField& e : paths_) {
      // An empty prefix matches every path.
      if (!std::string_view(e.path).starts_with(prefix)) continue;
      const std::string_view name = e.nameOf(e.read());
      // When a name exists it is printed with %.*s, because a string_view need not end in a null.
      if (name.empty()) std::printf("%s = %d\n", e.path.c_str(), e.read());
      else std::printf("%s = %d (%.*s)\n", e.path.c_str(), e.read(), static_cast<int>(name.size()), name.data());
    }
  }

  void Draws() override { DumpDraws(); }

 private:
  // Only counts and reports the failure; the script keeps playing.
  void Fail(const std::string& message) {
    ++failures_;
    std::fprintf(stderr, "%s:%d: %s\n", scriptPath_, progress_.line, message.c_str());
  }

  // One line per draw in log order, then one line per sound started.
  void DumpDraws() {
    const FrameLog& log = platform_.frameLog();
    for (int i = 0; i < log.size(); ++i) {
      const DrawOp& op = log.op(i);
      const char* sheet = layoutOf(op.sheet).name;
      switch (op.kind) {
        // Prints the blend as its number, followed by op.y.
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

  HeadlessPlatform platform_;
  std::unique_ptr<GameState> game_;
  const char* scriptPath_;
  ShotOptions shotOptions_;
  std::optional<ShotFolder> shots_;  // once the script's first line says whether it is a recording
  std::vector<StateField> paths_;
  ScriptProgress progress_;
  Fingerprint fingerprint_ = Fingerprint::EveryField;  // until the script names its kind
  int failures_ = 0;
  // Set once RunFrame reports the game has ended; it is never cleared.
  bool ended_ = false;
  bool escapeNextFrame_ = false;
};

}  // namespace

int RunScenario(const PlatformConfig& config, const char* scriptPath, Language language, const ShotOptions& shots) {
  ScenarioRunner runner(config, scriptPath, language, shots);
  return runner.Run();
}

// Builds a fresh GameState only to name its fields; always returns 0.
int ListStatePaths() {
  auto game = std::make_unique<GameState>();
  for (const StateField& e : CollectStateFields(*game)) std::printf("%s\n", e.path.c_str());
  return 0;
}

}  // namespace zalmoa
