// The shared animation counters, advanced once per frame.
#include "game/anim_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace zalmoa {
namespace {

// Blink changes value on the very first advance and then every 52 frames, so 200 frames show
// exactly four flips.
TEST(AnimClock, BlinkFlipsAtTheFirstFrameAndEvery52After) {
  AnimClock clock;
  std::vector<int> flips;
  int last = clock.blink;
  for (int frame = 1; frame <= 200; ++frame) {
    AdvanceAnimClock(clock);
    if (clock.blink != last) flips.push_back(frame);
    last = clock.blink;
  }
  EXPECT_EQ(flips, (std::vector<int>{1, 53, 105, 157}));
}

// The first advance gives 82. The pulse then moves by 2, up to 112 and down to 48, and turns
// again. Sixty-seven frames cover 16 rising values, 32 falling ones (110 to 48) and 19 rising from
// 50.
TEST(AnimClock, PulseRisesTo112FallsTo48AndTurnsAgain) {
  AnimClock clock;
  std::vector<int> values;
  for (int frame = 0; frame < 64 + 3; ++frame) {
    AdvanceAnimClock(clock);
    values.push_back(clock.pulse);
  }
  std::vector<int> expected;
  for (int v = 82; v <= 112; v += 2) expected.push_back(v);
  for (int v = 110; v >= 48; v -= 2) expected.push_back(v);
  for (int v = 50; expected.size() < values.size(); v += 2) expected.push_back(v);
  EXPECT_EQ(values, expected);
}

TEST(AnimClock, StepCountersCycle) {
  AnimClock clock;
  std::vector<int> step4, step2, step2Slow, step3Slow, bob, spin;
  for (int frame = 0; frame < 8; ++frame) {
    AdvanceAnimClock(clock);
    step4.push_back(clock.step4);
    step2.push_back(clock.step2);
    step2Slow.push_back(clock.step2Slow);
    step3Slow.push_back(clock.step3Slow);
    bob.push_back(clock.bob);
  }
  // Step4 cycles through four values in tens and step2 through two. The slow counters hold each
  // value for two frames after the first, and bob is 2 only on the fourth and fifth frames of
  // eight.
  EXPECT_EQ(step4, (std::vector<int>{10, 20, 30, 0, 10, 20, 30, 0}));
  EXPECT_EQ(step2, (std::vector<int>{10, 0, 10, 0, 10, 0, 10, 0}));
  EXPECT_EQ(step2Slow, (std::vector<int>{0, 10, 10, 0, 0, 10, 10, 0}));
  EXPECT_EQ(step3Slow, (std::vector<int>{0, 10, 10, 20, 20, 0, 0, 10}));
  EXPECT_EQ(bob, (std::vector<int>{0, 0, 0, 2, 2, 0, 0, 0}));

  AnimClock turning;
  for (int frame = 1; frame <= 46; ++frame) {
    AdvanceAnimClock(turning);
    spin.push_back(turning.spin);
  }
  // Spin rises by 8 each frame, so the 44th advance (index 43) gives 352.
  EXPECT_EQ(spin[0], 8);
  EXPECT_EQ(spin[43], 352);
  EXPECT_EQ(spin[44], 0);  // 360 wraps to 0: a 45-frame turn
  EXPECT_EQ(spin[45], 8);
}

}  // namespace
}  // namespace zalmoa
