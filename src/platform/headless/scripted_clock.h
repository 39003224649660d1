// The headless clock: the time of day and the seeded streams of every backend, but rule draws that
// a script queued come first.
#pragma once

#include <array>
#include <string>

#include "platform/seeded_clock.h"

namespace zalmoa {

class ScriptedClock final : public SeededClock {
 public:
  using SeededClock::SeededClock;

  int Random(int n) override;

  // Values for the next rule draws, in order. False when the queue is full.
  bool Queue(int value);
  int queuedCount() const { return queueEnd_ - queueStart_; }
  // The first draw whose queued value lay outside its range, as a message; empty when none.
  const std::string& error() const { return error_; }

 private:
  std::array<int, 4096> queue_{};
  int queueStart_ = 0, queueEnd_ = 0;
  std::string error_;
};

}  // namespace zalmoa
