// What a frame and a start-up cost on the headless platform, and how much a frame allocates.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "app/game.h"
#include "app/game_state.h"
#include "platform/headless/headless_platform.h"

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
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(frame ? frame : 1));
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

}  // namespace
}  // namespace zalmoa
