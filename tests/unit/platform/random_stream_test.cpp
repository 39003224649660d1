// The seeded generator: the same seed gives the same draws everywhere, and bounded draws are fair.
#include "platform/random_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>

namespace zalmoa {
namespace {

TEST(RandomStream, ASeedAlwaysGivesTheSameDraws) {
  // Pinned values: if these change, recorded replays and scripted battles no longer reproduce.
  RandomStream stream(12345);
  const std::array<int, 8> draws = {stream.UpTo(8), stream.UpTo(8), stream.UpTo(30), stream.UpTo(30),
                                    stream.UpTo(99), stream.UpTo(99), stream.UpTo(1), stream.UpTo(1)};
  RandomStream again(12345);
  const std::array<int, 8> repeated = {again.UpTo(8), again.UpTo(8), again.UpTo(30), again.UpTo(30),
                                       again.UpTo(99), again.UpTo(99), again.UpTo(1), again.UpTo(1)};
  EXPECT_EQ(draws, repeated);
  EXPECT_EQ(draws, (std::array<int, 8>{0, 4, 30, 4, 44, 96, 1, 0}));

  RandomStream other(12346);
  int same = 0;
  for (int i = 0; i < 100; ++i) same += other.UpTo(1000) == again.UpTo(1000);
  EXPECT_LT(same, 5);
}

TEST(RandomStream, DrawsStayInRangeAndEdgesWork) {
  RandomStream stream(7);
  for (int n : {0, 1, 2, 8, 30, 99, 1000, INT_MAX}) {
    for (int i = 0; i < 2000; ++i) {
      const int v = stream.UpTo(n);
      ASSERT_GE(v, 0);
      ASSERT_LE(v, n);
    }
  }
  EXPECT_EQ(stream.UpTo(-5), 0);
}

TEST(RandomStream, EveryValueOfARangeIsEquallyLikely) {
  // Chi-square over 0..8 (the opponent's shuffle draw); 9 bins, 8 degrees of freedom.
  RandomStream stream(99);
  std::array<int, 9> counts{};
  constexpr int kDraws = 90000;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(stream.UpTo(8))];
  double chi = 0;
  for (int c : counts) chi += std::pow(c - kDraws / 9.0, 2) / (kDraws / 9.0);
  EXPECT_LT(chi, 26.1);  // p = 0.001
}

}  // namespace
}  // namespace zalmoa
