// The runner: a table must not depend on how many threads played it, nor on which finished first.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "fake_battles.h"
#include "lab/lab_runner.h"
#include "lab/lab_stats.h"

namespace zalmoa::lab {
namespace {

using testing::FakeBattles;
using testing::Mix;

// Seeds come from battleSeed(7, stage, i), so battle i of a stage gets the same setup on every
// call. That lets two runs be compared position by position.
std::vector<LabBattleSetup> Setups(long battles, int stage) {
  std::vector<LabBattleSetup> setups;
  for (long i = 0; i < battles; ++i)
    setups.push_back({{ShockWave, Thunder, Sunshine, Meteor, Tempest}, stage, 0, battleSeed(7, stage, i), LabPolicy::Opponent});
  return setups;
}

// Compares won, turns, skillUses and finished at each index, so results handed back out of setup
// order would fail.
bool SameResults(const std::vector<LabBattleResult>& a, const std::vector<LabBattleResult>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].won != b[i].won || a[i].turns != b[i].turns || a[i].skillUses != b[i].skillUses || a[i].finished != b[i].finished)
      return false;
  return true;
}

// The seed-keyed sleep of 0 to 299 microseconds makes battles finish out of order across threads.
// The runner must still return results in setup order, the same as one thread gives.
TEST(LabRunner, ResultsDoNotDependOnTheThreadCount) {
  // Battles take uneven time, so with several threads they finish out of order.
  const MakeBattlePlayer make = [] {
    const PlayBattle play = FakeBattles([](const Column&) { return 0.4; });
    return PlayBattle([play](const LabBattleSetup& setup) {
      std::this_thread::sleep_for(std::chrono::microseconds(Mix(setup.seed) % 300));
      return play(setup);
    });
  };
  const auto setups = Setups(400, 3);
  const auto one = PlayBattles(setups, MakePlayers(make, 1));
  for (const int threads : {2, 5}) {
    SCOPED_TRACE(threads);
    const auto many = PlayBattles(setups, MakePlayers(make, threads));
    EXPECT_TRUE(SameResults(one, many));
  }
  const StageSummary s = Summarise(3, one);
  // At a 40 % win chance, 400 battles expect about 160 wins; 120 to 200 allows for chance.
  EXPECT_GT(s.wins, 120);  // the fake wins 40 %: the seeds are spread, not all alike
  EXPECT_LT(s.wins, 200);
}

// PlayStage fetches battles by index through the callback and reports progress as it goes. Its
// summary must equal the one from playing all 1000 setups in one call.
TEST(LabRunner, AStagePlayedInBlocksIsTheStagePlayedAtOnce) {
  const auto setups = Setups(1000, 4);
  const auto battle = [&](long i) { return setups[static_cast<std::size_t>(i)]; };
  const auto players = MakePlayers([] { return FakeBattles([](const Column&) { return 0.3; }); }, 2);
  const StageSummary whole = Summarise(4, PlayBattles(setups, players));
  long last = 0;
  const StageSummary blocks = PlayStage(4, 1000, battle, players, [&](long done, long total) {
    EXPECT_GE(done, last);  // the count runs on across the blocks
    EXPECT_EQ(total, 1000);
    last = done;
  }, 7);
  EXPECT_EQ(last, 1000);
  EXPECT_EQ(blocks.wins, whole.wins);
  EXPECT_EQ(blocks.battles, 1000);
  EXPECT_EQ(blocks.meanTurns, whole.meanTurns);
  EXPECT_EQ(blocks.p90Turns, whole.p90Turns);
  EXPECT_EQ(blocks.decisive, whole.decisive);
}

// last starts at -1 so a first report of 0 done still passes the non-decreasing check.
TEST(LabRunner, ProgressIsReportedUpToTheEnd) {
  const auto setups = Setups(50, 1);
  long last = -1, total = 0;
  PlayBattles(setups, MakePlayers([] { return FakeBattles([](const Column&) { return 0.5; }); }, 2),
              [&](long done, long all) {
                EXPECT_GE(done, last);
                last = done;
                total = all;
              });
  EXPECT_EQ(last, 50);
  EXPECT_EQ(total, 50);
}

// Only battle index 17, the 18th, throws. With three threads the runner must still surface that
// exception to the caller.
TEST(LabRunner, AFailingBattleStopsTheRunWithItsReason) {
  const MakeBattlePlayer make = [] {
    return PlayBattle([](const LabBattleSetup& setup) -> LabBattleResult {
      if (setup.seed == battleSeed(7, 2, 17)) throw std::runtime_error("battle 18 broke");
      return {};
    });
  };
  EXPECT_THROW(PlayBattles(Setups(100, 2), MakePlayers(make, 3)), std::runtime_error);
}

// 17 stages of 2000 battles give 34000 seeds, which must all be distinct and below 2^63. Changing
// the run seed must change them.
TEST(LabRunner, EveryBattleOfARunHasItsOwnSeed) {
  std::set<std::uint64_t> seeds;
  for (int stage = 1; stage <= 17; ++stage)
    for (long i = 0; i < 2000; ++i) {
      const std::uint64_t seed = battleSeed(1, stage, i);
      EXPECT_LT(seed, 1ull << 63);
      seeds.insert(seed);
    }
  EXPECT_EQ(seeds.size(), 17u * 2000u);
  EXPECT_NE(battleSeed(1, 1, 0), battleSeed(2, 1, 0));
}

}  // namespace
}  // namespace zalmoa::lab
