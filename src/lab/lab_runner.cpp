/*
 * Spreads the battles of a run over worker threads and tallies a stage block by block. battleSeed
 * gives each battle its own seed from the run seed, stage and index. MakePlayers makes one player
 * per thread. PlayBattles hands out indices through a shared atomic counter, stores each result at
 * its own index, and reports progress from the calling thread. PlayStage builds the setups of one
 * block at a time and adds the block's results, in index order, to a StageTally.
 */
#include "lab/lab_runner.h"

#include <atomic>
#include <chrono>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <functional>
#include <mutex>
#include <thread>

#include "catalogue/split_mix.h"

namespace zalmoa::lab {

std::string_view policyName(LabPolicy policy) { return policy == LabPolicy::Opponent ? "opponent" : "random"; }

// For example, stage 3 and index 5 give draw 3 * 2^32 + 6. Indices below 2^32 - 1 keep the draws
// of different stages apart. The returned seed always has its top bit clear.
std::uint64_t battleSeed(std::uint64_t runSeed, int stage, long index) {
  // The draw of SplitMix's sequence from runSeed that the stage and index number: neighbouring
  // battles get unrelated streams.
  const std::uint64_t draw = static_cast<std::uint64_t>(stage) * 0x100000000ull + static_cast<std::uint64_t>(index) + 1;
  return splitMixed(runSeed + kSplitMixStep * draw) & 0x7FFFFFFFFFFFFFFFull;
}

std::vector<PlayBattle> MakePlayers(const MakeBattlePlayer& makePlayer, int threads) {
  std::vector<PlayBattle> players;
  // At least one player is made, even when threads is 0 or below.
  for (int t = 0; t < std::max(1, threads); ++t) players.push_back(makePlayer());
  return players;
}

std::vector<LabBattleResult> PlayBattles(const std::vector<LabBattleSetup>& setups, std::span<const PlayBattle> players,
                                         const ProgressReport& progress) {
  std::vector<LabBattleResult> results(setups.size());
  const long total = static_cast<long>(setups.size());
  // An empty list returns before the player check, so it needs no players.
  if (total == 0) return results;
  if (players.empty()) throw std::invalid_argument("no battle player to play the battles");
  // No more threads are started than there are battles.
  const auto workers = std::min<std::size_t>(players.size(), static_cast<std::size_t>(total));
  std::atomic<long> next{0};
  std::atomic<long> done{0};
  std::atomic<bool> failed{false};
  std::mutex failureMutex;
  std::exception_ptr failure;

  const auto work = [&](const PlayBattle& play) {
    try {
      // Each worker takes the next index atomically, so every battle is played exactly once and by
      // exactly one thread.
      for (long i = next++; i < total; i = next++) {
        results[static_cast<std::size_t>(i)] = play(setups[static_cast<std::size_t>(i)]);
        ++done;
      }
    } catch (...) {
      const std::lock_guard lock(failureMutex);
      // Only the first exception is kept. Setting next to total makes the other workers stop at
      // their next battle.
      if (!failure) failure = std::current_exception();
      failed = true;
      next = total;  // the others stop at their next battle
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(workers);
  for (std::size_t t = 0; t < workers; ++t) pool.emplace_back(work, std::cref(players[t]));
  // Without a callback this loop is skipped. Otherwise it reports every 100 ms until all battles
  // are done or a worker has failed.
  while (progress && done.load() < total && !failed.load()) {
    progress(done.load(), total);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  for (std::thread& t : pool) t.join();
  // Rethrown only after every thread has been joined, so no worker still touches the local results
  // or counters.
  if (failure) std::rethrow_exception(failure);
  if (progress) progress(done.load(), total);
  return results;
}

StageSummary PlayStage(int stage, long count, const std::function<LabBattleSetup(long)>& battle,
                       std::span<const PlayBattle> players, const ProgressReport& progress, long block) {
  StageTally tally;
  std::vector<LabBattleSetup> setups;
  for (long first = 0; first < count; first += block) {
    setups.clear();
    for (long i = first; i < std::min(count, first + block); ++i) setups.push_back(battle(i));
    ProgressReport blockProgress;
    // Adds the block's start to done, so the caller sees the count for the whole stage: in block 2
    // of 8192, done 10 is reported as 8202 of count.
    if (progress) blockProgress = [&](long done, long) { progress(first + done, count); };
    for (const LabBattleResult& r : PlayBattles(setups, players, blockProgress)) tally.Add(r);
  }
  return tally.Summary(stage);
}

}  // namespace zalmoa::lab
