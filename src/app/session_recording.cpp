#include "app/session_recording.h"

#include <cstdio>
#include <fstream>

#include "app/game_state.h"
#include "app/script_support.h"

namespace zalmoa {

SessionRecorder::~SessionRecorder() {
  if (file_) std::fclose(file_);
}

bool SessionRecorder::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void SessionRecorder::Begin(GameState& game, std::uint64_t seed) {
  if (!file_) return;
  std::fprintf(file_, "# A session of ザルモア回廊 1.2. Replay it with: zalmoa --headless THIS-FILE\n");
  std::fprintf(file_, "seed %llu\n", static_cast<unsigned long long>(seed));
  std::fprintf(file_, "# the state the save file gave\n");
  fields_ = CollectStateFields(game);
  for (const StateField& field : fields_)
    if (IsPersistedField(field.path)) std::fprintf(file_, "set %s %d\n", field.path.c_str(), field.read());
}

void SessionRecorder::FlushRuns() {
  if (pendingRuns_ == 0) return;
  std::fprintf(file_, "run %ld\nexpect-state-hash %016llx\n", pendingRuns_, static_cast<unsigned long long>(stateHash_));
  pendingRuns_ = 0;
}

void SessionRecorder::Frame(const FrameInput& input) {
  if (!file_) return;
  const bool moved = !started_ || input.pointer.x != last_.pointer.x || input.pointer.y != last_.pointer.y;
  const bool button = !started_ || input.pointer.leftDown != last_.pointer.leftDown;
  const bool ticked = !started_ || !(input.clock == last_.clock);
  if (moved || button || ticked || input.escape || last_.escape) {
    FlushRuns();
    if (moved) std::fprintf(file_, "mouse %d %d\n", input.pointer.x, input.pointer.y);
    if (button) std::fprintf(file_, "%s\n", input.pointer.leftDown ? "press" : "release");
    if (ticked) {
      const DateTime& c = input.clock;
      std::fprintf(file_, "clock %04d-%02d-%02d %02d:%02d:%02d\n", c.year, c.month, c.day, c.hour, c.minute, c.second);
    }
    if (input.escape) std::fprintf(file_, "escape\n");
  }
  ++pendingRuns_;
  stateHash_ = StateHash(fields_);
  last_ = input;
  started_ = true;
}

void SessionRecorder::Finish(bool windowClosed) {
  if (!file_) return;
  FlushRuns();
  if (windowClosed) std::fprintf(file_, "close\n");
  std::fclose(file_);
  file_ = nullptr;
}

bool LoadSessionScript(const std::string& path, SessionScript& script, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot read it";
    return false;
  }
  FrameInput input;
  input.clock = {2026, 1, 1, 12, 0, 0};
  bool escapeNext = false;
  std::string line;
  std::vector<std::string> w;
  for (int number = 1; std::getline(in, line); ++number) {
    const auto fail = [&](const std::string& what) {
      error = path + ":" + std::to_string(number) + ": " + what;
      return false;
    };
    if (!TokeniseScriptLine(line, w, error)) return fail(error);
    if (w.empty()) continue;
    const std::string& c = w[0];
    const auto number_at = [&](std::size_t i) { return i < w.size() ? ParseScriptInt(w[i]) : std::nullopt; };
    if (c == "seed" && number_at(1)) {
      script.seeded = true;
      script.seed = static_cast<std::uint64_t>(*number_at(1));
    } else if (c == "set" && number_at(2)) {
      if (!script.frames.empty()) return fail("a replay can set state only before the first frame");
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
      for (int i = 0; i < *number_at(1); ++i) {
        input.escape = escapeNext;
        escapeNext = false;
        script.frames.push_back(input);
      }
    } else if (c == "click" && number_at(1) && number_at(2)) {
      input.pointer.x = *number_at(1);
      input.pointer.y = *number_at(2);
      input.escape = escapeNext;
      escapeNext = false;
      script.frames.push_back(input);
      input.escape = false;
      input.pointer.leftDown = true;
      script.frames.push_back(input);
      input.pointer.leftDown = false;
      script.frames.push_back(input);
    } else if (c.starts_with("expect") || c == "shot" || c == "dump" || c == "draws" || c == "random") {
      // checks and pictures belong to headless runs; a replay only shows the play
    } else {
      return fail("cannot replay \"" + line + "\"");
    }
  }
  return true;
}

}  // namespace zalmoa
