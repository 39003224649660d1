// Whole battles played by the rules alone: no platform, no pictures, a Duel and a seeded stream.
#include <gtest/gtest.h>

#include "duel_runner.h"

namespace zalmoa::testing {
namespace {

constexpr int kFrameLimit = 60 * 60 * 10;

TEST(Duel, TwoFixedColumnsPlayToADecisionAndTheSameSeedPlaysTheSameBattle) {
  for (const std::uint64_t seed : {1u, 2u, 99u}) {
    SCOPED_TRACE(seed);
    DuelRunner first(seed, kAttackers, kHealers);
    DuelRunner again(seed, kAttackers, kHealers);
    const int frames = first.PlayToTheEnd(kFrameLimit);
    ASSERT_GT(frames, 0) << "the battle was not decided";
    EXPECT_EQ(again.PlayToTheEnd(kFrameLimit), frames);

    const Duel& duel = first.duel();
    EXPECT_EQ(duel.battle.phase, BattlePhase::BattleOver);
    EXPECT_TRUE(duel.player.life == 0 || duel.opponent.life == 0 || duel.battle.stuckCount >= kRowCount);
    EXPECT_GE(duel.battle.turn, 2);
    EXPECT_GT(first.commandsGiven(), 0);
    EXPECT_GT(duel.opponent.hitsTaken, 0);
    EXPECT_GT(duel.player.hitsTaken, 0);
    // The end check waits out its pause before it decides.
    EXPECT_GE(duel.battle.endTimer, kWinEndsAt);
    EXPECT_EQ(again.duel().player.life, duel.player.life);
    EXPECT_EQ(again.duel().opponent.life, duel.opponent.life);
  }
}

TEST(Duel, TheDuelRemembersTheColumnItStartedWith) {
  DuelRunner runner(5, kAttackers, kHealers);
  ASSERT_GT(runner.PlayToTheEnd(kFrameLimit), 0);
  EXPECT_EQ(runner.duel().battle.startingColumn, kAttackers);
}

}  // namespace
}  // namespace zalmoa::testing
