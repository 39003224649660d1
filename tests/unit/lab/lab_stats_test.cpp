// The numbers the lab reports: a wrong interval or percentile would mislead every reader of the
// table without anything looking broken.
#include <gtest/gtest.h>

#include <vector>

#include "lab/lab_stats.h"

namespace zalmoa::lab {
namespace {

TEST(LabStats, WilsonIntervalMatchesPublishedValues) {
  struct Case {
    long wins, battles;
    double low, high;
  };
  const Case cases[] = {
      {0, 10, 0.0, 0.27753},  // all lost: the interval still reaches well above 0
      {5, 10, 0.23659, 0.76341},
      {80, 100, 0.71117, 0.86663},
      {10, 10, 0.72247, 1.0},  // all won: the interval stays below 1 at its low end
      {1, 1000, 0.00018, 0.00564},
      {0, 0, 0.0, 1.0},  // no battles: nothing is known
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.wins << "/" << c.battles);
    const Interval i = wilsonInterval(c.wins, c.battles);
    EXPECT_NEAR(i.low, c.low, 1e-5);
    EXPECT_NEAR(i.high, c.high, 1e-5);
  }
}

TEST(LabStats, GainIsSignificantOnlyWhenTheRatesDifferEnough) {
  EXPECT_NEAR(gainZ(50, 100, 65, 100), 2.1456, 1e-3);  // a clear gain
  EXPECT_LT(gainZ(65, 100, 50, 100), 0);                // a loss is never a gain
  EXPECT_EQ(gainZ(40, 100, 40, 100), 0);
  EXPECT_EQ(gainZ(100, 100, 100, 100), 0);  // both always win: nothing to tell apart
  EXPECT_EQ(gainZ(0, 0, 5, 10), 0);
}

LabBattleResult Battle(bool finished, bool won, int turns, std::initializer_list<std::pair<SkillId, int>> uses = {}) {
  LabBattleResult r;
  r.finished = finished;
  r.won = won;
  r.turns = turns;
  for (const auto& [skill, n] : uses) r.skillUses[static_cast<std::size_t>(skill)] = n;
  return r;
}

TEST(LabStats, SummaryCountsUnfinishedAsLostAndTakesTurnsOfFinishedBattles) {
  std::vector<LabBattleResult> results;
  // ten finished battles of 1..10 turns, the even ones won
  for (int t = 1; t <= 10; ++t) results.push_back(Battle(true, t % 2 == 0, t, {{Thunder, 2}, {ShockWave, t == 10 ? 9 : 0}}));
  results.push_back(Battle(false, false, 300, {{Sunshine, 500}}));  // never ended: no turns, no uses counted
  results.push_back(Battle(true, false, 7, {{Meteor, 50}}));          // uses in a lost battle never count

  const StageSummary s = Summarise(4, results);
  EXPECT_EQ(s.stage, 4);
  EXPECT_EQ(s.battles, 12);
  EXPECT_EQ(s.wins, 5);
  EXPECT_EQ(s.unfinished, 1);
  EXPECT_DOUBLE_EQ(s.winRate, 5.0 / 12);
  EXPECT_NEAR(s.meanTurns, (55.0 + 7) / 11, 1e-9);
  EXPECT_EQ(s.p90Turns, 9);  // nearest rank: the 10th of the 11 finished battles' turns, 1..10 and 7
  ASSERT_EQ(s.decisive.size(), 2u);
  EXPECT_EQ(s.decisive[0], std::make_pair(SkillId{Thunder}, 10L));
  EXPECT_EQ(s.decisive[1], std::make_pair(SkillId{ShockWave}, 9L));
}

TEST(LabStats, DecisiveSkillsAreTheThreeMostUsedWithTiesInSkillOrder) {
  const std::vector<LabBattleResult> results = {
      Battle(true, true, 5, {{Tempest, 4}, {Thunder, 4}, {Meteor, 4}, {ShockWave, 1}, {Salvage, 4}})};
  const StageSummary s = Summarise(1, results);
  ASSERT_EQ(s.decisive.size(), 3u);
  EXPECT_EQ(s.decisive[0].first, Thunder);
  EXPECT_EQ(s.decisive[1].first, Meteor);
  EXPECT_EQ(s.decisive[2].first, Tempest);
}

}  // namespace
}  // namespace zalmoa::lab
