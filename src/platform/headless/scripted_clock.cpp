/*
 * Serves queued values to rule draws before falling back to the seeded streams.
 */
#include "platform/headless/scripted_clock.h"

namespace zalmoa {

bool ScriptedClock::Queue(int value) {
  // An empty queue rewinds to the array's start, so up to 4096 values can be pending.
  if (queueStart_ == queueEnd_) queueStart_ = queueEnd_ = 0;
  if (queueEnd_ == static_cast<int>(queue_.size())) return false;
  queue_[static_cast<std::size_t>(queueEnd_++)] = value;
  return true;
}

int ScriptedClock::Random(int n) {
  if (queueStart_ == queueEnd_) return SeededClock::Random(n);
  const int value = queue_[static_cast<std::size_t>(queueStart_++)];
  // A negative n allows only 0.
  if (value < 0 || value > (n < 0 ? 0 : n)) {
    if (error_.empty())
      error_ = "queued random value " + std::to_string(value) + " lies outside the draw 0.." + std::to_string(n);
    return 0;
  }
  return value;
}

}  // namespace zalmoa
