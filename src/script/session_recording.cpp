/*
 * Writes a window session as script lines and reads such a file back as runs of input for a
 * replay. A SessionRecorder is used as Open, then Begin once, then Frame once per frame, then
 * Finish. It folds unchanged frames into a single run line, followed by the state hash taken at
 * the last of those frames. ParseSessionScript goes the other way: it keeps a current input that
 * mouse, press, release and clock change, and only run and click turn it into frames.
 */
#include "script/session_recording.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/game_state.h"
#include "script/script_support.h"

namespace zalmoa {

SessionRecorder::~SessionRecorder() {
  if (file_) std::fclose(file_);
}

bool SessionRecorder::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

// A failed write sets failed_ for good: later lines are dropped and Finish returns false.
void SessionRecorder::Print(const char* format, ...) {
  if (failed_) return;
  std::va_list args;
  va_start(args, format);
  if (std::vfprintf(file_, format, args) < 0 || std::ferror(file_)) failed_ = true;
  va_end(args);
}

void SessionRecorder::Begin(GameState& game, std::uint64_t seed) {
  if (!file_) return;
  Print("%s Replay it with: zalmoa --headless THIS-FILE\n", std::string(kRecordingFirstLine).c_str());
  Print("seed %llu\n", static_cast<unsigned long long>(seed));
  Print("# the state the save file gave\n");
  fields_ = CollectStateFields(game);
  // Only the fields a save restores become set lines, so a replay starts where the save left the
  // game.
  for (const StateField& field : fields_)
    if (IsPersistedField(field.path)) Print("set %s %d\n", field.path.c_str(), field.read());
}

void SessionRecorder::FlushRuns() {
  if (pendingRuns_ == 0) return;
  // The hash is the one taken at the latest Frame call, so the check follows the last frame of the
  // run.
  Print("run %ld\nexpect-state-hash %016llx\n", pendingRuns_, static_cast<unsigned long long>(stateHash_));
  pendingRuns_ = 0;
}

void SessionRecorder::Frame(const FrameInput& input) {
  if (!file_) return;
  // started_ is false on the first frame, so the pointer, the button and the clock are each
  // written once in full.
  const bool moved = !started_ || input.pointer.x != last_.pointer.x || input.pointer.y != last_.pointer.y;
  const bool button = !started_ || input.pointer.leftDown != last_.pointer.leftDown;
  const bool ticked = !started_ || !(input.clock == last_.clock);
  // A run never grows past what a script may ask for in one line.
  if (moved || button || ticked || input.escape || last_.escape || pendingRuns_ >= kMaxRunFrames) {
    // Escape is held for one frame only, so both the escape frame and the frame after it flush the
    // pending run, and the escape ends up as a run of 1.
    FlushRuns();
    if (moved) Print("mouse %d %d\n", input.pointer.x, input.pointer.y);
    if (button) Print("%s\n", input.pointer.leftDown ? "press" : "release");
    if (ticked) {
      const DateTime& c = input.clock;
      Print("clock %04d-%02d-%02d %02d:%02d:%02d\n", c.year, c.month, c.day, c.hour, c.minute, c.second);
    }
    if (input.escape) Print("escape\n");
  }
  ++pendingRuns_;
  stateHash_ = StateHash(fields_);
  last_ = input;
  started_ = true;
}

bool SessionRecorder::Finish(bool windowClosed) {
  if (!file_) return true;
  FlushRuns();
  if (windowClosed) Print("close\n");
  // file_ is cleared so the destructor does not close the file a second time.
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
  // If frames is zero or less, a pending escape stays pending, so "run 0" after "escape" passes it
  // on to the next frames.
  if (frames <= 0) return;
  if (escapeNext) {
    input.escape = true;
    script.runs.push_back({input, 1});
    escapeNext = false;
    --frames;
  }
  input.escape = false;
  if (frames == 0) return;
  if (!script.runs.empty()) {
    InputRun& last = script.runs.back();
    // A run is merged only when the last run has the same input and no escape. For example, escape
    // then run 5 gives a 1-frame escape run and a 4-frame run, and a later run 3 with the same
    // input grows the second to 7.
    if (!last.input.escape && last.input.pointer.x == input.pointer.x && last.input.pointer.y == input.pointer.y &&
        last.input.pointer.leftDown == input.pointer.leftDown && last.input.clock == input.clock) {
      last.frames += frames;
      return;
    }
  }
  script.runs.push_back({input, frames});
}

}  // namespace

bool LoadSessionScript(const std::string& path, SessionScript& script, std::string& error) {
  std::error_code status;
  // This check comes first so that a directory gets its own message rather than a read failure.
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
  FrameInput input;
  input.clock = {2026, 1, 1, 12, 0, 0};
  bool escapeNext = false;
  int commands = 0;
  std::string line;
  std::vector<std::string> w;
  // input carries over from line to line and starts from a fixed clock, so a script with no clock
  // line still has one.
  for (int number = 1; std::getline(in, line); ++number) {
    const auto fail = [&](const std::string& what) {
      error = path + ":" + std::to_string(number) + ": " + what;
      return false;
    };
    if (!TokeniseScriptLine(line, w, error)) return fail(error);
    if (w.empty()) continue;
    ++commands;
    const std::string& c = w[0];
    const auto number_at = [&](std::size_t i) { return i < w.size() ? ParseScriptInt(w[i]) : std::nullopt; };
    // A seed line with a bad number passes none of these tests and ends in "cannot replay".
    if (c == "seed" && w.size() == 2 && ParseSeed(w[1])) {
      script.seeded = true;
      script.seed = *ParseSeed(w[1]);
    } else if (c == "set" && number_at(2)) {
      // Sets give the starting state, so a set after any run or click is refused.
      if (!script.runs.empty()) return fail("a replay can set state only before the first frame");
      if (const FieldRange range = RangeOf(w[1]); !range.holds(*number_at(2)))
        return fail(w[1] + " takes " + std::to_string(range.min) + " to " + std::to_string(range.max));
      script.sets.emplace_back(w[1], *number_at(2));
    } else if (c == "mouse" && number_at(1) && number_at(2)) {
      input.pointer.x = *number_at(1);
      input.pointer.y = *number_at(2);
    } else if (c == "press" || c == "release") {
      input.pointer.leftDown = c == "press";
    } else if (c == "escape") {
      escapeNext = true;
    } else if (c == "close") {
      script.endsWithClose = true;
      break;
    } else if (c == "clock" && w.size() == 3) {
      DateTime& t = input.clock;
      if (std::sscanf(w[1].c_str(), "%d-%d-%d", &t.year, &t.month, &t.day) != 3 ||
          std::sscanf(w[2].c_str(), "%d:%d:%d", &t.hour, &t.minute, &t.second) != 3)
        return fail("clock wants YYYY-MM-DD HH:MM:SS");
    } else if (c == "run" && number_at(1) && *number_at(1) >= 0) {
      if (*number_at(1) > kMaxRunFrames) return fail("run takes at most " + std::to_string(kMaxRunFrames) + " frames");
      AddFrames(script, input, *number_at(1), escapeNext);
    } else if (c == "click" && number_at(1) && number_at(2)) {
      input.pointer.x = *number_at(1);
      input.pointer.y = *number_at(2);
      AddFrames(script, input, 1, escapeNext);
      input.pointer.leftDown = true;
      AddFrames(script, input, 1, escapeNext);
      input.pointer.leftDown = false;
      AddFrames(script, input, 1, escapeNext);
    } else if (c.starts_with("expect") || c == "shot" || c == "dump" || c == "draws" || c == "random") {
      // checks and pictures belong to headless runs; a replay only shows the play
    } else {
      return fail("cannot replay \"" + line + "\"");
    }
  }
  if (commands == 0) {
    error = path + ": holds no command; there is nothing to replay";
    return false;
  }
  return true;
}

}  // namespace zalmoa
