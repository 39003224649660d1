// The clock face every backend uses: the time of day its frame was given, and the two random
// streams, both from one seed, so that a seed replays the same game.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/random_stream.h"

namespace zalmoa {

class SeededClock : public Clock {
 public:
  // `time` is where the backend keeps the time its frames read; it must outlive the clock.
  SeededClock(const DateTime& time, std::uint64_t seed) : time_(time) { Reseed(seed); }

  DateTime now() override { return time_; }
  int Random(int n) override { return rules_.UpTo(n); }
  int CosmeticRandom(int n) override { return cosmetic_.UpTo(n); }

  // Both streams start again from this seed (decoration from a stream derived from it).
  void Reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

 private:
  const DateTime& time_;
  std::uint64_t seed_ = 0;
  RandomStream rules_;
  RandomStream cosmetic_;
};

}  // namespace zalmoa
