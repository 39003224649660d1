/*
 * Writes a played session as a replayable script and reads one back for the window. Begin writes
 * the header, the seed, the fingerprint mode and set lines for the persisted fields. Frame then
 * compares each frame's input with the last one and writes only what changed. Unchanged frames are
 * counted into a pending run, which FlushRuns writes as `run N` plus the state hash. Finish
 * flushes and closes. A write error latches failed_ and stops all later writes. On the reading
 * side, PlayScript drives a ReplayReader that rebuilds the input as InputRuns, merging equal
 * neighbours and keeping the seed and the sets.
 */
#include "app/session_recording.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/game_state.h"
#include "app/game_paths.h"
#include "script/script_language.h"

namespace zalmoa {

SessionRecorder::~SessionRecorder() {
  if (file_) std::fclose(file_);
}

bool SessionRecorder::Open(const std::string& path) {
  // Opening with "w" empties any file already at the path.
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void SessionRecorder::Print(const char* format, ...) {
  // Once a write has failed, nothing more is written, so a broken file is never extended.
  if (failed_) return;
  std::va_list args;
  va_start(args, format);
  // ferror also catches an error the stream hit earlier while flushing its buffer.
  if (std::vfprintf(file_, format, args) < 0 || std::ferror(file_)) failed_ = true;
  va_end(args);
}

void SessionRecorder::Begin(GameState& game, std::uint64_t seed) {
  // Without an open file, Begin and Frame write nothing and Finish returns true.
  if (!file_) return;
  Print("%s Replay it with: zalmoa --headless THIS-FILE\n", std::string(kRecordingFirstLine).c_str());
  Print("seed %llu\n", static_cast<unsigned long long>(seed));
  // The fingerprints below cover the rule fields only: new scenery never breaks the recording.
  Print("fingerprint rules\n");
  Print("# the state the save file gave\n");
  // fields_ holds addresses inside game, which each later Frame hashes through, so the game given
  // here must outlive those calls.
  fields_ = CollectStateFields(game);
  for (const StateField& field : fields_)
    if (IsPersistedField(field.path)) Print("set %s %d\n", field.path.c_str(), field.read());
}

void SessionRecorder::FlushRuns() {
  if (pendingRuns_ == 0) return;
  // The hash is the one Frame took after the run's last frame: three alike frames give "run 3" and
  // the state after the third.
  Print("run %ld\nexpect-state-hash %016llx\n", pendingRuns_, static_cast<unsigned long long>(stateHash_));
  pendingRuns_ = 0;
}

// The keys and pad buttons that went down or up since the last frame, and the axes that moved,
// each as the script line that sets it.
void SessionRecorder::PrintDevices(const FrameInput& input) {
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    const Key key = static_cast<Key>(k);
    // Before the first frame every key counts as up, so only keys already held are written, as
    // keydown.
    if (input.keys.has(key) == (started_ && last_.keys.has(key))) continue;
    const std::string_view name = NameOf(key);
    Print("%s %.*s\n", input.keys.has(key) ? "keydown" : "keyup", static_cast<int>(name.size()), name.data());
  }
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
    const PadButton button = static_cast<PadButton>(b);
    const bool down = input.pad.has(button), was = started_ && last_.pad.has(button);
    if (down == was) continue;
    const std::string_view name = NameOf(button);
    Print("%s %.*s\n", down ? "paddown" : "padup", static_cast<int>(name.size()), name.data());
  }
  for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a) {
    const PadAxis axis = static_cast<PadAxis>(a);
    // Likewise, each axis is compared against 0 before the first frame.
    const int value = input.pad.axis(axis), was = started_ ? last_.pad.axis(axis) : 0;
    if (value == was) continue;
    const std::string_view name = NameOf(axis);
    Print("padaxis %.*s %d\n", static_cast<int>(name.size()), name.data(), value);
  }
}

void SessionRecorder::Frame(const FrameInput& input) {
  if (!file_) return;
  // On the first frame, the pointer, the button and the clock are all written whatever their
  // values.
  const bool moved = !started_ || input.pointer.x != last_.pointer.x || input.pointer.y != last_.pointer.y;
  const bool button = !started_ || input.pointer.leftDown != last_.pointer.leftDown;
  const bool ticked = !started_ || !(input.clock == last_.clock);
  // Nothing is written for a player who never touched a key or a pad, so such a recording reads as
  // one made before the game knew them.
  const bool devices = started_ ? !(input.keys == last_.keys && input.pad == last_.pad)
                                : !(input.keys.empty() && input.pad == PadState{});
  // A run never grows past what a script may ask for in one line.
  if (moved || button || ticked || devices || input.escape || last_.escape || pendingRuns_ >= kMaxRunFrames) {
    FlushRuns();
    if (moved) Print("mouse %d %d\n", input.pointer.x, input.pointer.y);
    if (button) Print("%s\n", input.pointer.leftDown ? "press" : "release");
    if (ticked) {
      const DateTime& c = input.clock;
      Print("clock %04d-%02d-%02d %02d:%02d:%02d\n", c.year, c.month, c.day, c.hour, c.minute, c.second);
    }
    if (devices) PrintDevices(input);
    if (input.escape) Print("escape\n");
  }
  ++pendingRuns_;
  // Frame is called after the frame ran, so this is the state that frame led to.
  stateHash_ = StateHash(fields_, Fingerprint::Rules);
  last_ = input;
  started_ = true;
}

bool SessionRecorder::Finish(bool windowClosed) {
  if (!file_) return true;
  FlushRuns();
  // "close" follows the last run, so a replay closes only after every recorded frame.
  if (windowClosed) Print("close\n");
  // fclose can fail while writing out buffered data, and that also makes the recording a failure.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

long long SessionScript::frameCount() const {
  long long total = 0;
  for (const InputRun& run : runs) total += run.frames;
  return total;
}

namespace {

// Adds frames of this input, the first of them carrying a pending Escape.
void AddFrames(SessionScript& script, FrameInput input, long long frames, bool& escapeNext) {
  // A pending Escape becomes a run of exactly one frame, and the remaining frames go on without
  // it.
  if (frames <= 0) return;
  if (escapeNext) {
    input.escape = true;
    script.runs.push_back({input, 1});
    escapeNext = false;
    --frames;
  }
  input.escape = false;
  if (frames == 0) return;
  // Neighbours merge only when every input field but escape is equal and the last run is not an
  // escape run, so an escape is never stretched across frames.
  if (!script.runs.empty()) {
    InputRun& last = script.runs.back();
    if (!last.input.escape && last.input.pointer.x == input.pointer.x && last.input.pointer.y == input.pointer.y &&
        last.input.pointer.leftDown == input.pointer.leftDown && last.input.clock == input.clock &&
        last.input.keys == input.keys && last.input.pad == input.pad) {
      last.frames += frames;
      return;
    }
  }
  script.runs.push_back({input, frames});
}

// Keeps the input of each frame and the state the replay starts from; checks and pictures belong
// to headless runs.
class ReplayReader final : public ScriptPlayer {
 public:
  // A script with no clock line replays with kFixedClock.
  explicit ReplayReader(SessionScript& script) : script_(script) { input_.clock = kFixedClock; }

  void Point(int x, int y) override { input_.pointer.x = x, input_.pointer.y = y; }
  void Button(bool down) override { input_.pointer.leftDown = down; }
  // The escape is held back until the next Frames call, which gives it to the first frame only.
  void Escape() override { escapeNext_ = true; }
  void KeyDown(Key key, bool down) override { input_.keys.set(key, down); }
  void PadButtonDown(PadButton button, bool down) override { input_.pad.set(button, down); }
  void PadAxisTo(PadAxis axis, int value) override { input_.pad.setAxis(axis, value); }
  void Clock(const DateTime& clock) override { input_.clock = clock; }
  bool Frames(int count, std::string&) override {
    AddFrames(script_, input_, count, escapeNext_);
    return true;
  }
  void Close() override { script_.endsWithClose = true; }
  bool finished() const override { return script_.endsWithClose; }

  void Seed(std::uint64_t seed) override {
    script_.seeded = true;
    script_.seed = seed;
  }
  bool Set(const StateField& field, int value, std::string& error) override {
    // Sets are kept apart from the runs and cannot be placed between frames, so one after any
    // frame is refused.
    if (!script_.runs.empty()) {
      error = "a replay can set state only before the first frame";
      return false;
    }
    script_.sets.emplace_back(field.path, value);
    return true;
  }

 private:
  SessionScript& script_;
  FrameInput input_;
  bool escapeNext_ = false;
};

}  // namespace

bool LoadSessionScript(const std::string& path, SessionScript& script, std::string& error) {
  std::error_code status;
  // If the check itself fails, it reports no directory and the ifstream check below decides.
  if (std::filesystem::is_directory(path, status)) {
    error = path + ": is a directory, not a recorded session";
    return false;
  }
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot read it";
    return false;
  }
  return ParseSessionScript(in, path, script, error);
}

bool ParseSessionScript(std::istream& in, const std::string& path, SessionScript& script, std::string& error) {
  // The paths a replay may set, and the names of their values, as a fresh game has them.
  const auto names = std::make_unique<GameState>();
  // The fresh GameState only names the fields. The reader copies each path into sets, so nothing
  // points into it after it is freed on return.
  const std::vector<StateField> fields = CollectStateFields(*names);
  ReplayReader reader(script);
  ScriptProgress progress;
  if (!PlayScript(in, fields, reader, progress, error)) {
    // The error gains the path and the line PlayScript stopped at, as in "path:12: ...".
    error = path + ":" + std::to_string(progress.line) + ": " + error;
    return false;
  }
  // A file holding only comments and blank lines is refused rather than replayed as nothing.
  if (progress.commands == 0) {
    error = path + ": holds no command; there is nothing to replay";
    return false;
  }
  return true;
}

}  // namespace zalmoa
