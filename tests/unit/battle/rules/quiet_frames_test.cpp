// Skipping the frames that only run a wait's clocks: from every frame of whole battles where the
// pointer rests, the frames skipped at once must leave the duel and the rule stream exactly as
// playing them one by one does.
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "duel_runner.h"

namespace zalmoa::testing {
namespace {

static_assert(std::has_unique_object_representations_v<Duel>, "a duel is compared as its bytes");

// Columns that bring in the changed-row marks, SnakeHeart's heals, the Lifeline revival, the walkers,
// Thunder's repeats, random powers re-rolled while a shot flies, and stalemates.
constexpr std::array<SkillId, kRowCount> kWaiters{Lifeline, SnakeHeart, TrojanHorse, ManaStone, Thunder,
                                                  ThunderDragon, LifeDrain, CoralCrown, Shuffle, Lantern};
constexpr std::array<SkillId, kRowCount> kRandomPowers{PetalStorm, Tornado, ThunderDragon, WindGodCloth, FlashBeat,
                                                       Lifeline, StarPiece, NullFire, Thunder, Meteor};

TEST(QuietFrames, SkippingFromAnyRestingFrameLeavesWhatPlayingEachFrameLeaves) {
  struct Pairing {
    std::array<SkillId, kRowCount> player, opponent;
  };
  const Pairing pairings[] = {{kAttackers, kHealers}, {kWaiters, kRandomPowers}, {kRandomPowers, kWaiters},
                              {kHealers, kWaiters}};
  long checked = 0, skipped = 0;
  for (const Pairing& pairing : pairings) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      DuelRunner runner(seed, pairing.player, pairing.opponent, static_cast<int>(seed % 17) + 1);
      for (int frame = 0; frame < 60 * 60 * 10 && runner.decided() == DuelOutcome::Undecided; ++frame) {
        if (runner.rested()) {
          Duel duel = runner.duel();
          SeededRules env = runner.env();
          const int n = SkipQuietFrames(duel, env, runner.pointer(), 1000);
          DuelRunner played = runner;
          for (int i = 0; i < n; ++i) played.Frame();
          ASSERT_EQ(std::memcmp(&duel, &played.duel(), sizeof duel), 0) << "seed " << seed << " frame " << frame << " skipping " << n;
          ASSERT_EQ(env.Random(1 << 30), SeededRules(played.env()).Random(1 << 30)) << "seed " << seed << " frame " << frame;
          ++checked;
          skipped += n;
        }
        runner.Frame();
      }
    }
  }
  // Most resting frames are quiet: the check above ran over long skips, not empty ones.
  EXPECT_GT(checked, 100'000);
  EXPECT_GT(skipped, checked * 5);
}

// Nothing is skipped with the button down, nor where a frame would do more than run a clock.
TEST(QuietFrames, NothingIsSkippedWhereAFrameWouldDoMore) {
  DuelRunner runner(3, kAttackers, kHealers);
  for (int frame = 0; frame < 60 * 60 && runner.duel().battle.phase != BattlePhase::OpponentThinking; ++frame) runner.Frame();
  ASSERT_EQ(runner.duel().battle.phase, BattlePhase::OpponentThinking);
  while (!runner.rested()) runner.Frame();

  Duel duel = runner.duel();
  SeededRules env = runner.env();
  DuelPointer down = runner.pointer();
  down.down = true;
  EXPECT_EQ(SkipQuietFrames(duel, env, down, 1000), 0);
  // The thinking ends on its own frame: the skip stops just before it.
  const int n = SkipQuietFrames(duel, env, runner.pointer(), 1000);
  EXPECT_EQ(duel.battle.phaseTimer, kThinkingEndsAt - 1);
  EXPECT_EQ(n, kThinkingEndsAt - 1 - runner.duel().battle.phaseTimer);
  EXPECT_EQ(SkipQuietFrames(duel, env, runner.pointer(), 1000), 0);
  // A decided battle counts its end quietly, but a side knocked out that still holds a Lifeline is
  // revived by the next frame, not skipped past.
  Duel decided = runner.duel();
  decided.battle.phase = BattlePhase::BattleOver;
  decided.opponent.life = 0;
  duel = decided;
  EXPECT_EQ(SkipQuietFrames(duel, env, runner.pointer(), 1000), kWinEndsAt - 1);
  duel = decided;
  duel.opponent.row(1).skill = Lifeline;
  TakeBattleCensus(duel);
  EXPECT_EQ(SkipQuietFrames(duel, env, runner.pointer(), 1000), 0);
}

}  // namespace
}  // namespace zalmoa::testing
