#include <cstdio>
#include <memory>

#include "app/command_line.h"
#include "app/game.h"
#include "app/game_state.h"
#include "app/scenario_runner.h"
#include "platform/asset_check.h"

#ifndef ZALMOA_NO_SDL
#include "platform/sdl/sdl_platform.h"
#endif

int main(int argc, char** argv) {
  using namespace zalmoa;
  CommandLine cl = ParseCommandLine(argc, argv);
  if (!cl.error.empty()) {
    std::fprintf(stderr, "zalmoa: %s (try --help)\n", cl.error.c_str());
    return 2;
  }
  switch (cl.mode) {
    case Mode::Help: PrintUsage(); return 0;
    case Mode::Version: std::printf("zalmoa %s\n", ZALMOA_VERSION); return 0;
    case Mode::ListPaths: return ListStatePaths();
    case Mode::CheckAssets: return CheckAssets(cl.platform.assetDir, stdout) ? 0 : 1;
    case Mode::Headless: return RunScenario(cl.platform, cl.script.c_str());
    case Mode::Play: break;
  }
#ifdef ZALMOA_NO_SDL
  std::fprintf(stderr, "zalmoa: this build has no window; use --headless\n");
  return -1;
#else
  auto game = std::make_unique<GameState>();
  game->saveFiles = PrepareSaveFiles(cl.platform.saveDir);
  SdlPlatform platform(cl.platform);
  return RunGame(*game, platform);
#endif
}
