#include <cstdio>
#include <memory>

#include "app/command_line.h"
#include "app/game.h"
#include "app/game_state.h"
#include "app/scenario_runner.h"
#include "app/script_support.h"
#include "app/session_recording.h"
#include "app/settings.h"
#include "platform/asset_check.h"

#ifndef ZALMOA_NO_SDL
#include "platform/sdl/sdl_platform.h"
#endif

namespace zalmoa {
namespace {

#ifndef ZALMOA_NO_SDL
// The window's game, optionally recorded to a script or driven by one.
int PlayInWindow(CommandLine cl) {
  ResolveGameDirectories(cl);
  const std::string settingsPath = SettingsPathFor(cl.platform.saveDir, cl.savesInDataHome);
  Settings stored;
  std::string warning;
  LoadSettings(settingsPath, stored, warning);
  if (!warning.empty()) std::fprintf(stderr, "zalmoa: %s: %s\n", settingsPath.c_str(), warning.c_str());
  Settings settings = WithCommandLine(stored, cl);

  auto game = std::make_unique<GameState>();
  game->saveFiles = PrepareSaveFiles(cl.platform.saveDir);
  game->language = settings.language;
  PlatformConfig config = cl.platform;
  ApplySettings(settings, config);

  SessionScript replay;
  if (!cl.replayPath.empty()) {
    std::string error;
    if (!LoadSessionScript(cl.replayPath, replay, error)) {
      std::fprintf(stderr, "zalmoa: %s\n", error.c_str());
      return 2;
    }
    config.seeded = true;
    config.seed = replay.seeded ? replay.seed : 0;
  }
  SessionRecorder recorder;
  if (!cl.recordPath.empty() && !recorder.Open(cl.recordPath)) {
    std::fprintf(stderr, "zalmoa: cannot write %s\n", cl.recordPath.c_str());
    return 2;
  }

  SdlPlatform platform(config);
  if (!StartUp(*game, platform)) return -1;
  if (!cl.replayPath.empty()) {
    const std::vector<StateField> fields = CollectStateFields(*game);
    for (const auto& [path, value] : replay.sets)
      if (const StateField* field = FindStateField(fields, path)) field->write(value);
    platform.ReplayInput(&replay.frames);
  }
  recorder.Begin(*game, platform.seed());
  bool running = true;
  while (running) {
    const long long begun = platform.framesBegun();
    running = RunFrame(*game, platform);
    if (platform.framesBegun() != begun) recorder.Frame(platform.frameInput());
  }
  recorder.Finish(!platform.frameInput().escape);
  settings.desktop = platform.desktopChoices();
  ShutDown(platform);
  // Only a change is written, so a player who never changes anything has no settings file.
  if ((settings != stored || !warning.empty()) && !SaveSettings(settingsPath, settings))
    std::fprintf(stderr, "zalmoa: could not remember the settings in %s\n", settingsPath.c_str());
  return 0;
}
#endif

}  // namespace
}  // namespace zalmoa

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
    case Mode::Headless: return RunScenario(cl.platform, cl.script.c_str(), cl.language.value_or(Language::Japanese));
    case Mode::Play: break;
  }
#ifdef ZALMOA_NO_SDL
  std::fprintf(stderr, "zalmoa: this build has no window; use --headless\n");
  return -1;
#else
  return PlayInWindow(cl);
#endif
}
