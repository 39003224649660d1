/*
 * Runs one lab job at a time on a worker thread that the game polls. Each Start call does nothing
 * while a job runs; otherwise it joins the previous worker, publishes a starting view and starts a
 * new worker. The worker stores its progress in done_ as battles finish, and publishes whole views
 * under the mutex after each stage or at the end of the search. TryRead copies the view only when
 * the mutex is free, and adds the live counters to the copy. The destructor sets stop_, which the
 * table job reads between stages, and then joins.
 */
#include "lab/lab_session.h"

#include <algorithm>
#include <vector>

#include "lab/frame_simulator.h"
#include "lab/lab_runner.h"
#include "lab/lab_suggest.h"

namespace zalmoa::lab {
namespace {

// Stage 1 is always open; a later stage is open when it is at or below progress.
bool isOpenStage(int stage, int progress) { return stage == 1 || stage <= progress; }

LabStageRow rowOf(const StageSummary& s) {
  return {s.stage, s.battles, s.wins, s.winRate, s.interval.low, s.interval.high};
}

}  // namespace

// stop_ is read only between table stages, so a stage or search already under way finishes before
// the join returns.
LabSession::~LabSession() {
  stop_ = true;
  Join();
}

void LabSession::Join() {
  if (worker_.joinable()) worker_.join();
}

void LabSession::Publish(const LabView& view) {
  const std::lock_guard<std::mutex> lock(mutex_);
  view_ = view;
}

bool LabSession::TryRead(LabView& view) const {
  const std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
  if (!lock.owns_lock()) return false;
  view = view_;
  // done and running are read from the atomics, which can be newer than the last published copy.
  view.done = done_.load();
  view.running = running_.load();
  return true;
}

void LabSession::StartTable(const Column& column, int progress, long battles, std::uint64_t seed, int threads) {
  if (running_) return;
  Join();
  running_ = true;
  done_ = 0;
  LabView fresh;
  for (int stage = 1; stage <= kLabStages; ++stage)
    if (isOpenStage(stage, progress)) fresh.total += battles;
  fresh.running = true;
  Publish(fresh);
  // The lambda holds its own copies of the arguments and of fresh. It is mutable so it can fill in
  // fresh's rows as stages finish.
  worker_ = std::thread([this, column, progress, battles, seed, threads, fresh]() mutable {
    const std::vector<PlayBattle> players = MakePlayers(RulesSimulatorPlayers(), std::max(1, threads));
    long before = 0;
    for (int stage = 1; stage <= kLabStages && !stop_; ++stage) {
      if (!isOpenStage(stage, progress)) continue;
      const StageSummary s = PlayStage(
          stage, battles, [&](long i) { return LabBattleSetup{column, stage, progress, battleSeed(seed, stage, i), LabPolicy::Opponent}; },
          players, [&](long done, long) { done_ = before + done; });
      before += battles;
      fresh.rows[static_cast<std::size_t>(stage - 1)] = rowOf(s);
      Publish(fresh);
    }
    running_ = false;
  });
}

void LabSession::StartSuggest(const Column& column, const OwnedCounts& owned, int stage, int progress, long battles,
                              std::uint64_t seed, double budgetSeconds, long evaluations, int threads) {
  if (running_) return;
  LabView kept;
  // The table rows of the view already held are kept, so a search leaves the table showing. Only
  // the search fields and the total are reset.
  TryRead(kept);
  Join();
  running_ = true;
  done_ = 0;
  // A search has no battle total; done_ counts its evaluations instead.
  kept.total = 0;
  kept.suggestStage = 0;
  kept.suggestFound = false;
  Publish(kept);
  worker_ = std::thread([this, column, owned, stage, progress, battles, seed, budgetSeconds, evaluations, threads, kept]() mutable {
    const std::vector<PlayBattle> players = MakePlayers(RulesSimulatorPlayers(), std::max(1, threads));
    SuggestSettings s;
    s.start = column;
    s.owned = owned;
    s.stage = stage;
    s.progress = progress;
    s.battles = battles;
    s.seed = seed;
    s.budgetSeconds = budgetSeconds;
    s.evaluations = evaluations;
    const SuggestOutcome out = SuggestColumn(s, players, [&](long evaluations, double) { done_ = evaluations; });
    kept.suggestStage = stage;
    kept.suggested = out.best;
    // The suggestion counts as found only when it differs from the start and BoxMoves finds a way
    // to reach it from the owned copies.
    kept.suggestFound = out.best != column && BoxMoves(column, out.best, owned).has_value();
    kept.current = rowOf(out.current);
    kept.found = rowOf(out.found);
    Publish(kept);
    running_ = false;
  });
}

}  // namespace zalmoa::lab
