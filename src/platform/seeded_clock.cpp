/*
 * Seeds the rule and decoration streams from one seed.
 */
#include "platform/seeded_clock.h"

namespace zalmoa {

void SeededClock::Reseed(std::uint64_t seed) {
  seed_ = seed;
  rules_.Reseed(seed);
  cosmetic_.Reseed(seed ^ 0xC05E71Cull);
}

}  // namespace zalmoa
