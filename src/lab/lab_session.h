// The deck lab inside the game: the same battles as `zalmoa lab`, played on worker threads of their
// own while the game goes on drawing. The frame only ever looks at what is done so far, and never
// waits for it: a look that finds the results being written keeps the last one it had.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "lab/lab_battle.h"
#include "lab/lab_column.h"
#include "lab/lab_stats.h"

namespace zalmoa::lab {

inline constexpr int kLabStages = 17;

// What the game shows of the lab: plain values, copied without allocating.
struct LabStageRow {
  int stage = 0;  // 0: not played (yet)
  long battles = 0, wins = 0;
  double winRate = 0, low = 0, high = 0;
};
struct LabView {
  bool running = false;
  long done = 0, total = 0;  // battles of the whole job
  std::array<LabStageRow, kLabStages> rows{};
  int suggestStage = 0;  // the stage a finished search was for, 0 none
  bool suggestFound = false;
  Column suggested{};
  LabStageRow current, found;
};

class LabSession {
 public:
  LabSession() = default;
  LabSession(const LabSession&) = delete;
  LabSession& operator=(const LabSession&) = delete;
  ~LabSession();

  // Plays the column against every open stage, `battles` battles each. Same seed, same table,
  // whatever the number of threads. Ignored while a job runs.
  void StartTable(const Column& column, int progress, long battles, std::uint64_t seed, int threads);
  // Searches for a better column for one stage for about budgetSeconds (or, when evaluations is
  // above 0, until that many columns were tried).
  void StartSuggest(const Column& column, const OwnedCounts& owned, int stage, int progress, long battles,
                    std::uint64_t seed, double budgetSeconds, long evaluations, int threads);
  // The results so far; false (and `view` untouched) when the worker is writing them this instant.
  bool TryRead(LabView& view) const;
  bool running() const { return running_.load(); }

 private:
  void Join();
  void Publish(const LabView& view);

  mutable std::mutex mutex_;
  LabView view_;
  std::atomic<bool> running_{false};
  std::atomic<bool> stop_{false};
  std::atomic<long> done_{0};
  std::thread worker_;
};

}  // namespace zalmoa::lab
