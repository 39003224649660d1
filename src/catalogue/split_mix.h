// SplitMix64, the mixer behind every seeded draw: the game's random stream is seeded by it and the
// lab's battles and searches draw from it, so neighbouring seeds give unrelated numbers.
#pragma once

#include <cstdint>

namespace zalmoa {

// The counter's step between draws (the golden ratio in 64 bits).
inline constexpr std::uint64_t kSplitMixStep = 0x9E3779B97F4A7C15ull;

// The finishing scramble alone: every bit of z reaches every bit of the result.
constexpr std::uint64_t splitMixed(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The next number of the sequence; state moves on by one step.
constexpr std::uint64_t SplitMixNext(std::uint64_t& state) { return splitMixed(state += kSplitMixStep); }

}  // namespace zalmoa
