// What a run of battles says: the win rate with its 95 % Wilson interval, the turns, and the
// skills the player leaned on in the battles won.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "lab/lab_battle.h"

namespace zalmoa::lab {

struct Interval {
  double low = 0;
  double high = 0;
};

inline constexpr double kZ95 = 1.959963984540054;  // two-sided 95 %

// The Wilson score interval of a proportion; [0, 1] when there are no trials.
Interval wilsonInterval(long successes, long trials, double z = kZ95);

// The one-sided two-proportion z statistic (pooled) of b's rate above a's; 0 when it cannot be told.
double gainZ(long winsA, long battlesA, long winsB, long battlesB);

struct StageSummary {
  int stage = 0;
  long battles = 0;
  long wins = 0;
  long unfinished = 0;  // battles that reached the frame limit: counted as not won
  long refused = 0;     // commands the game did not take: a policy fault, reported so it is seen
  double winRate = 0;
  Interval interval;
  double meanTurns = 0;  // over the finished battles
  int p90Turns = 0;      // nearest rank
  std::vector<std::pair<SkillId, long>> decisive;  // most used in won battles, at most three
};

// Battles added one at a time, so a long run need not keep every result.
class StageTally {
 public:
  void Add(const LabBattleResult& result);
  StageSummary Summary(int stage) const;

 private:
  long battles_ = 0, wins_ = 0, unfinished_ = 0, refused_ = 0;
  std::vector<int> turns_;  // of the finished battles
  std::array<long, kSkillIndexCount> usesInWins_{};
};

StageSummary Summarise(int stage, std::span<const LabBattleResult> results);

}  // namespace zalmoa::lab
