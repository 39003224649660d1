// A started game on the headless platform, with a save directory of its own.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/game_state.h"
#include "app/scenes.h"
#include "platform/headless/headless_platform.h"

namespace zalmoa::testing {

inline std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zalmoa-test-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

struct HeadlessGame {
  std::string saveDir = MakeTempDir();
  std::unique_ptr<HeadlessPlatform> platform;
  std::unique_ptr<GameState> game = std::make_unique<GameState>();

  explicit HeadlessGame(std::uint64_t seed = 1) {
    PlatformConfig config;
    config.assetDir = saveDir;  // no pictures or sounds: the draw log still records everything
    config.saveDir = saveDir;
    config.seeded = true;
    config.seed = seed;
    platform = std::make_unique<HeadlessPlatform>(config);
    game->saveFiles = PrepareSaveFiles(saveDir);
  }
  ~HeadlessGame() {
    platform->Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(saveDir, ignored);
  }
  bool Start() { return StartUp(*game, *platform); }
  bool Run(int frames) {
    for (int i = 0; i < frames; ++i)
      if (!RunFrame(*game, *platform)) return false;
    return true;
  }
  // A click as a script's `click` gives it: the pointer is read at the end of a frame, the press in
  // the next one, and the release a frame later.
  bool Click(int x, int y) {
    platform->SetPointer(x, y);
    if (!Run(1)) return false;
    platform->SetButton(true);
    if (!Run(1)) return false;
    platform->SetButton(false);
    return Run(1);
  }
};

}  // namespace zalmoa::testing
