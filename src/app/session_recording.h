// A played session as a headless script: the seed, the saved state the game started from, and the
// input of every frame in run-length form. `zalmoa --headless FILE` replays it to the same state;
// `zalmoa --replay FILE` shows it in the window.
#pragma once

#include <cstdint>
#include <cstdio>
#include <istream>
#include <string>
#include <vector>

#include "script/script_language.h"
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
  // False when any write, or the close, failed (a full disk): the file is then no recording.
  bool Finish(bool windowClosed);
  // Whether every write so far reached the file's buffer; checked after each, so a full disk is
  // known while the player still plays.
  bool healthy() const { return !failed_; }

 private:
  void FlushRuns();
  void PrintDevices(const FrameInput& input);
  void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  std::FILE* file_ = nullptr;
  bool failed_ = false;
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
  std::vector<InputRun> runs;
  bool endsWithClose = false;

  long long frameCount() const;
};

// False, with `error` naming the line, when the file cannot be replayed: not a readable regular
// file, no command at all, a line it cannot replay or a run longer than kMaxRunFrames.
bool LoadSessionScript(const std::string& path, SessionScript& script, std::string& error);
// The same for text already read; `name` is used in the error.
bool ParseSessionScript(std::istream& in, const std::string& name, SessionScript& script, std::string& error);

}  // namespace zalmoa
