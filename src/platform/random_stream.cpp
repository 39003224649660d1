#include "platform/random_stream.h"

#include "catalogue/split_mix.h"

namespace zalmoa {
namespace {

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void RandomStream::Reseed(std::uint64_t seed) {
  for (auto& word : state_) word = SplitMixNext(seed);
}

// xoshiro256**
std::uint64_t RandomStream::Next() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int RandomStream::UpTo(int n) {
  if (n <= 0) return 0;
  const std::uint64_t range = static_cast<std::uint64_t>(n) + 1;
  // The largest multiple of range that fits; values at or above it would favour the low results.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range + 1) % range;
  std::uint64_t x;
  do {
    x = Next();
  } while (x > limit);
  return static_cast<int>(x % range);
}

}  // namespace zalmoa
