// The deck lab's speed: whole battles of the new-game column against stage 1, played by the
// opponent policy, reported as battles per second of one core — by the rules alone, as the lab plays
// them (the quiet frames played at once), by the rules alone frame by frame, and through the whole
// game with its draw log, as an exported battle replays.
#include <benchmark/benchmark.h>

#include "app/whole_game_battles.h"

namespace zalmoa::lab {
namespace {

template <class Simulator>
void BM_LabBattle(benchmark::State& state) {
  Simulator simulator;
  LabBattleSetup setup{{ShockWave, FireBullet, BubbleAttack, Thunder, Ichimokuren, Sunshine, Moonlight, Meteor, PetalStorm, ThunderDragon},
                     1, 0, 0, LabPolicy::Opponent};
  long index = 0, frames = 0;
  for (auto _ : state) {
    setup.seed = battleSeed(1, 1, index++);
    const LabBattleResult result = simulator.Play(setup);
    frames += result.frames;
    benchmark::DoNotOptimize(result.turns);
  }
  state.SetItemsProcessed(index);  // items per second: battles per second
  state.counters["frames/battle"] = static_cast<double>(frames) / static_cast<double>(index);
}
// The same battles by the rules alone, every frame played one by one: what the skipped quiet
// frames save.
struct EveryFrameSimulator : RulesSimulator {
  EveryFrameSimulator() : RulesSimulator(Pace::EveryFrame) {}
};

BENCHMARK(BM_LabBattle<RulesSimulator>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabBattle<EveryFrameSimulator>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabBattle<FrameSimulator>)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zalmoa::lab
