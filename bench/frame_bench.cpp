// What a frame and a start-up cost on the headless platform, and how much a frame allocates.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/game_state.h"
#include "platform/headless/headless_platform.h"
#include "seeded_scenes.h"

namespace {
std::atomic<long> allocations{0};
}

// Every allocation in the process is counted, so a benchmark can report what a frame allocates.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace zalmoa {
namespace {

std::string TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zalmoa-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string(".");
}

PlatformConfig Config(const std::string& dir) {
  PlatformConfig config;
  config.assetDir = ZALMOA_BENCH_ASSETS;
  config.saveDir = dir;
  config.seeded = true;
  return config;
}

void BM_StartUp(benchmark::State& state) {
  const std::string dir = TempDir();
  for (auto _ : state) {
    auto game = std::make_unique<GameState>();
    HeadlessPlatform platform(Config(dir));
    game->saveFiles = PrepareSaveFiles(dir);
    benchmark::DoNotOptimize(StartUp(*game, platform));
    ShutDown(platform);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// One frame of the running game with the pointer moving and the button going up and down.
void BM_Frame(benchmark::State& state) {
  const std::string dir = TempDir();
  auto game = std::make_unique<GameState>();
  HeadlessPlatform platform(Config(dir));
  game->saveFiles = PrepareSaveFiles(dir);
  StartUp(*game, platform);
  long frame = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    platform.SetPointer(static_cast<int>(frame * 37 % 640), static_cast<int>(frame * 53 % 480));
    platform.SetButton(frame % 7 < 3);
    benchmark::DoNotOptimize(RunFrame(*game, platform));
    ++frame;
  }
  // Read before the counters are set: adding a counter allocates too.
  const long made = allocations.load() - before;
  state.counters["allocations/frame"] = benchmark::Counter(static_cast<double>(made) / static_cast<double>(frame ? frame : 1));
  ShutDown(platform);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Frame);

// The picture of a frame, as the window shows it every frame.
void BM_RenderFrame(benchmark::State& state) {
  const std::string dir = TempDir();
  auto game = std::make_unique<GameState>();
  HeadlessPlatform platform(Config(dir));
  game->saveFiles = PrepareSaveFiles(dir);
  StartUp(*game, platform);
  RunFrame(*game, platform);
  for (auto _ : state) platform.RenderFrame();
  ShutDown(platform);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond);

// A battle frame, the busiest picture: stage 1 is clicked and the intro run out first.
void BM_RenderBattleFrame(benchmark::State& state) {
  const std::string dir = TempDir();
  auto game = std::make_unique<GameState>();
  HeadlessPlatform platform(Config(dir));
  game->saveFiles = PrepareSaveFiles(dir);
  StartUp(*game, platform);
  platform.SetPointer(120, 150);
  RunFrame(*game, platform);
  platform.SetButton(true);
  RunFrame(*game, platform);
  platform.SetButton(false);
  for (int i = 0; i < 200; ++i) RunFrame(*game, platform);
  state.counters["scene"] = static_cast<double>(game->scene);
  for (auto _ : state) platform.RenderFrame();
  ShutDown(platform);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RenderBattleFrame)->Unit(benchmark::kMicrosecond);

// The floor of any picture: copying one frame's 1.2 MB, buffers warm. The best of many batches, so
// a neighbour's burst of work does not count.
double FrameCopySeconds() {
  static std::vector<std::uint32_t> from(kScreenWidth * kScreenHeight, 0x123456), to(kScreenWidth * kScreenHeight);
  constexpr int kCopies = 20;
  double best = 1e9;
  for (int batch = 0; batch < 40; ++batch) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCopies; ++i) {
      std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
      benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / kCopies);
  }
  return best;
}

void BM_MemcpyFrame(benchmark::State& state) {
  std::vector<std::uint32_t> from(kScreenWidth * kScreenHeight, 0x123456), to(kScreenWidth * kScreenHeight);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMicrosecond);

// The picture of one frame of each seeded screen, and that time over a frame copy measured in the
// same run (x_memcpy). Both are the best of many tries: on a shared machine the slow ones measure the
// neighbours, not the code.
void BM_RenderScene(benchmark::State& state, scenes::Seeded which) {
  scenes::SeededGame run;
  if (!run.Start(ZALMOA_BENCH_ASSETS, which)) {
    state.SkipWithError("the seeded scene could not be reached (no asset pack?)");
    return;
  }
  for (int i = 0; i < 12; ++i) {  // into the scene: the busy battle's shot is in flight by now
    run.Steer(i);
    run.Run(1);
  }
  double copy = FrameCopySeconds();
  double best = 1e9;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    run.platform().RenderFrame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  copy = std::min(copy, FrameCopySeconds());
  state.counters["best_us"] = best * 1e6;
  state.counters["memcpy_us"] = copy * 1e6;
  state.counters["x_memcpy"] = best / copy;
}
BENCHMARK_CAPTURE(BM_RenderScene, stage_select, scenes::Seeded::StageSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderScene, skill_box, scenes::Seeded::SkillBox)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderScene, stage_intro, scenes::Seeded::StageIntro)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderScene, battle_at_noon, scenes::Seeded::BattleAtNoon)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderScene, busy_night_battle, scenes::Seeded::BusyNightBattle)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderScene, result, scenes::Seeded::Result)->Unit(benchmark::kMicrosecond);

// A whole frame of the busy battle as the window makes it: the rules and the draw log (RunFrame),
// then the picture. The battle runs on, so later frames are those of the turns that follow.
void BM_BusyBattleFrameAndPicture(benchmark::State& state) {
  scenes::SeededGame run;
  if (!run.Start(ZALMOA_BENCH_ASSETS, scenes::Seeded::BusyNightBattle)) {
    state.SkipWithError("the seeded scene could not be reached (no asset pack?)");
    return;
  }
  run.platform().RenderFrame();  // the first picture makes start-up's glyphs, as the window's start-up does
  double copy = FrameCopySeconds();
  double best = 1e9;
  long frame = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    run.Steer(static_cast<int>(frame % 90));
    benchmark::DoNotOptimize(run.Run(1));
    run.platform().RenderFrame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
    ++frame;
  }
  // Read before the counters are set: adding a counter allocates too.
  const long made = allocations.load() - before;
  copy = std::min(copy, FrameCopySeconds());
  state.counters["best_us"] = best * 1e6;
  state.counters["x_memcpy"] = best / copy;
  state.counters["allocations/frame"] = benchmark::Counter(static_cast<double>(made) / static_cast<double>(frame ? frame : 1));
}
BENCHMARK(BM_BusyBattleFrameAndPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zalmoa
