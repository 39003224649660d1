// A seeded generator of our own, so one seed gives the same game with every compiler and library.
#pragma once

#include <cstdint>

namespace zalmoa {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) { Reseed(seed); }
  void Reseed(std::uint64_t seed);

  std::uint64_t Next();
  // Uniform in 0..n inclusive (n + 1 values); 0 for n <= 0. Unbiased: rejects the uneven tail.
  int UpTo(int n);

 private:
  std::uint64_t state_[4];
};

}  // namespace zalmoa
