// The clock face of the platform: the time of day a frame reads, and the two random streams.
#pragma once

namespace zalmoa {

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
};

// The clock of a run that reads no real time: a headless script until its first `clock`, a replay
// until its first recorded tick, the browser's fixed-clock pages.
inline constexpr DateTime kFixedClock{2026, 1, 1, 12, 0, 0};

class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime now() = 0;
  // Rule draws: uniform in 0..n inclusive, from the seeded stream that replays reproduce.
  virtual int Random(int n) = 0;
  // Decoration draws: uniform in 0..n inclusive, from a stream that rules never read.
  virtual int CosmeticRandom(int n) = 0;
};

}  // namespace zalmoa
