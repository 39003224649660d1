/*
 * Works out what a run of battles says. StageTally counts results as they are added: battles,
 * wins, unfinished battles, refused commands, the turns of finished battles, and skill uses in won
 * battles. Summary turns those counts into a StageSummary with a Wilson interval, mean turns,
 * 90th-percentile turns and the three most used skills. gainZ compares the win counts of two runs.
 */
#include "lab/lab_stats.h"

#include <algorithm>
#include <cmath>

namespace zalmoa::lab {

Interval wilsonInterval(long successes, long trials, double z) {
  if (trials <= 0) return {0, 1};
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(successes) / n;
  const double z2 = z * z;
  // For 40 wins in 100 with z = 1.96: p = 0.4 and z2 = 3.8416. The centre is (0.4 + 0.0192) /
  // 1.0384 ≈ 0.404 and half ≈ 0.094, so the interval is about [0.309, 0.498].
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  // Clamped, since the centre plus or minus half can reach past 0 or 1.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double gainZ(long winsA, long battlesA, long winsB, long battlesB) {
  if (battlesA <= 0 || battlesB <= 0) return 0;
  const double nA = static_cast<double>(battlesA), nB = static_cast<double>(battlesB);
  const double pA = winsA / nA, pB = winsB / nB;
  const double pooled = static_cast<double>(winsA + winsB) / (nA + nB);
  const double spread = std::sqrt(pooled * (1 - pooled) * (1 / nA + 1 / nB));
  if (spread <= 0) return 0;  // all won or all lost on both sides: nothing to tell them apart
  // For 50 of 100 against 60 of 100: pooled is 0.55, and spread is sqrt(0.2475 * 0.02) ≈ 0.0704,
  // giving z ≈ 1.42.
  return (pB - pA) / spread;
}

void StageTally::Add(const LabBattleResult& r) {
  ++battles_;
  refused_ += r.refusedCommands;
  // An unfinished battle counts as a battle, but its turns are not kept and it never counts as a
  // win.
  if (!r.finished) {
    ++unfinished_;
    return;
  }
  turns_.push_back(r.turns);
  if (!r.won) return;
  ++wins_;
  // Skill uses are added only from won battles.
  for (std::size_t k = 0; k < usesInWins_.size(); ++k) usesInWins_[k] += r.skillUses[k];
}

StageSummary StageTally::Summary(int stage) const {
  StageSummary s;
  s.stage = stage;
  s.battles = battles_;
  s.wins = wins_;
  s.unfinished = unfinished_;
  s.refused = refused_;
  s.winRate = battles_ > 0 ? static_cast<double>(wins_) / static_cast<double>(battles_) : 0;
  s.interval = wilsonInterval(wins_, battles_);
  if (!turns_.empty()) {
    double sum = 0;
    for (const int t : turns_) sum += t;
    s.meanTurns = sum / static_cast<double>(turns_.size());
    std::vector<int> sorted = turns_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: with 10 finished battles, the rank is ceil(9.0) = 9, which gives sorted[8].
    const auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(sorted.size())));
    s.p90Turns = sorted[std::max<std::size_t>(rank, 1) - 1];
  }
  // Skill numbers start at 1, and a skill enters the list only when its use count is above 0.
  for (SkillId k = 1; k <= kSkillCount; ++k)
    if (usesInWins_[static_cast<std::size_t>(k)] > 0) s.decisive.emplace_back(k, usesInWins_[static_cast<std::size_t>(k)]);
  // Most used first; among equals the lower skill number, so the order never depends on sorting.
  std::sort(s.decisive.begin(), s.decisive.end(),
            [](const auto& a, const auto& b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
  // Only the three most used skills are kept.
  if (s.decisive.size() > 3) s.decisive.resize(3);
  return s;
}

StageSummary Summarise(int stage, std::span<const LabBattleResult> results) {
  StageTally tally;
  for (const LabBattleResult& r : results) tally.Add(r);
  return tally.Summary(stage);
}

}  // namespace zalmoa::lab
