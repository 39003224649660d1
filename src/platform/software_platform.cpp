/*
 * Sets up the shared platform: seeds both random streams, then passes itself as input and clock.
 */
#include "platform/software_platform.h"

#include <utility>

namespace zalmoa {

SoftwarePlatform::SoftwarePlatform(PlatformConfig config) : config_(std::move(config)) {
  Reseed(config_.seed);
  UseInput(*this);
  UseClock(*this);
}

void SoftwarePlatform::Reseed(std::uint64_t seed) {
  seed_ = seed;
  rules_.Reseed(seed);
  // The XOR gives decoration its own seed, apart from the rules'.
  cosmetic_.Reseed(seed ^ 0xC05E71Cull);
}

int SoftwarePlatform::Random(int n) { return rules_.UpTo(n); }
int SoftwarePlatform::CosmeticRandom(int n) { return cosmetic_.UpTo(n); }

}  // namespace zalmoa
