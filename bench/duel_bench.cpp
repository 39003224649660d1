// Battles per second with the rules alone: a column of attacks against a column with heals, each
// battle on its own seed, the player clicking as a person would and the opponent by its own rules.
#include <benchmark/benchmark.h>

#include "duel_runner.h"

namespace zalmoa::testing {
namespace {


void WholeBattles(benchmark::State& state) {
  std::uint64_t seed = 1;
  std::int64_t frames = 0;
  for (auto _ : state) {
    DuelRunner runner(seed++, kAttackers, kHealers);
    const int played = runner.PlayToTheEnd(60 * 60 * 10);
    if (played == 0) state.SkipWithError("a battle was not decided");
    frames += played;
    benchmark::DoNotOptimize(runner.duel().battle.turn);
  }
  state.counters["battles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames/battle"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["ns/frame"] = benchmark::Counter(static_cast<double>(frames),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(WholeBattles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zalmoa::testing
