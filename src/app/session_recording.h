// A played session as a headless script: the seed, the saved state the game started from, and the
// input of every frame in run-length form. `zalmoa --headless FILE` replays it to the same state;
// `zalmoa --replay FILE` shows it in the window.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/script_support.h"
#include "platform/frame_input.h"

namespace zalmoa {

struct GameState;

class SessionRecorder {
 public:
  SessionRecorder() = default;
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  bool Open(const std::string& path);
  // After start-up: the seed and the state read from the save file.
  void Begin(GameState& game, std::uint64_t seed);
  // Once per frame that ran. Writes only what changed; frames alike become one `run N`, followed by
  // the fingerprint of the state they led to, which the replay checks.
  void Frame(const FrameInput& input);
  void Finish(bool windowClosed);

 private:
  void FlushRuns();

  std::FILE* file_ = nullptr;
  std::vector<StateField> fields_;
  std::uint64_t stateHash_ = 0;  // after the last recorded frame
  FrameInput last_;
  bool started_ = false;
  long pendingRuns_ = 0;
};

// A script read back for the window: only the input commands matter.
struct SessionScript {
  bool seeded = false;
  std::uint64_t seed = 0;
  std::vector<std::pair<std::string, int>> sets;  // applied after start-up
  std::vector<FrameInput> frames;
  bool endsWithClose = false;
};

// False, with `error` naming the line, when the file cannot be replayed.
bool LoadSessionScript(const std::string& path, SessionScript& script, std::string& error);

}  // namespace zalmoa
