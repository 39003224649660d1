#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/battle_speed.h"
#include "app/command_line.h"
#include "app/game.h"
#include "app/game_state.h"
#include "app/settings.h"
#include "app/whole_game_battles.h"
#include "platform/asset_check.h"
#include "app/scenario_runner.h"
#include "app/session_recording.h"
#include "app/game_paths.h"
#include "platform/headless/headless_platform.h"

#ifndef ZALMOA_NO_SDL
#include "platform/sdl/sdl_platform.h"
#endif

namespace zalmoa {
namespace {

#ifndef ZALMOA_NO_SDL
// The window's game, optionally recorded to a script or driven by one.
int PlayInWindow(CommandLine cl) {
  ResolveGameDirectories(cl);
  if (!cl.error.empty()) {
    ReportStartupFailure(cl.error, cl.platform.messageBox);
    return 1;
  }
  // Without its pictures the window would stay black and say nothing.
  if (const std::string missing = FirstMissingPicture(cl.platform.assetDir); !missing.empty()) {
    const std::string where = cl.assetPlacesTried.empty() ? cl.platform.assetDir : cl.assetPlacesTried;
    ReportStartupFailure("the game's pictures are not there (no " + missing + " in " + where +
                             "). Start it with scripts/play from its source folder, install it, or name the "
                             "folder that holds a2.bmp and the other pictures with --assets DIR.",
                         cl.platform.messageBox);
    return 1;
  }
  const std::string settingsPath = SettingsPathFor(cl.platform.saveDir, cl.savesInDataHome);
  if (settingsPath.empty()) {
    ReportStartupFailure("there is no home folder for the settings (HOME is not set and the user database names none "
                         "for this user); set HOME or XDG_CONFIG_HOME",
                         cl.platform.messageBox);
    return 1;
  }
  if (cl.savesInDataHome) {
    std::error_code ignored;
    std::filesystem::create_directories(cl.platform.saveDir, ignored);
  }
  std::string settingsRead = settingsPath;
  SettingsFile settingsFile = LoadSettings(settingsPath);
  // An earlier scripts/play kept the settings beside the saves in the data directory: they hold
  // until the first change is written where every run reads them.
  if (settingsFile.source == SettingsSource::Missing && cl.savesInDataHome) {
    const std::string earlier = SettingsPathFor(cl.platform.saveDir, false);
    if (SettingsFile before = LoadSettings(earlier); before.source == SettingsSource::Read) {
      settingsFile = std::move(before);
      settingsRead = earlier;
    }
  }
  if (!settingsFile.warning.empty())
    std::fprintf(stderr, "zalmoa: %s: %s\n", settingsRead.c_str(), settingsFile.warning.c_str());
  Settings settings = WithCommandLine(settingsFile.stored, cl);

  auto game = std::make_unique<GameState>();
  game->saveFiles = PrepareSaveFiles(cl.platform.saveDir);
  game->look.language = settings.language;
  // A replay is the viewer's, shown with the viewer's settings and any flags given for it; it
  // changes none of them (an empty path writes nothing).
  game->settings = {cl.replayPath.empty() ? settingsPath : std::string(), settingsFile, settings};
  PlatformConfig config = cl.platform;
  ApplySettings(settings, config);
  // A replay shows someone's session; only the player's own play may write the player's save.
  if (!cl.replayPath.empty()) {
    game->saveFiles.writable = false;
    config.lockSaveDir = false;
  }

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
  constexpr int kProblemNoticeFrames = 10 * 60;
  if (!game->saveFiles.problem.empty())
    platform.ShowNotice("The save could not be read: this session is not saved (see the terminal).", kProblemNoticeFrames);
  if (!cl.replayPath.empty()) {
    const std::vector<StateField> fields = CollectStateFields(*game);
    for (const auto& [path, value] : replay.sets) {
      const StateField* field = FindStateField(fields, path);
      if (!field) {
        std::fprintf(stderr, "zalmoa: %s sets %s, which the game does not have\n", cl.replayPath.c_str(), path.c_str());
        ShutDown(platform);
        return 2;
      }
      field->write(value);
    }
    platform.ReplayInput(&replay.runs);
  }
  recorder.Begin(*game, platform.seed());
  bool running = true;
  bool recordingFailed = false;
  FrameGroups groups;
  while (running) {
    platform.SetFramesShown(groups.NextShown(*game, platform.battleSpeed()));
    const long long begun = platform.framesBegun();
    running = RunFrame(*game, platform);
    if (platform.framesBegun() != begun) recorder.Frame(platform.frameInput());
    if (!recorder.healthy() && !recordingFailed) {
      // Said while the player still plays, not only when the session ends.
      recordingFailed = true;
      std::fprintf(stderr, "zalmoa: cannot write the recording %s: %s\n", cl.recordPath.c_str(), std::strerror(errno));
      platform.ShowNotice("The recording cannot be written (is the disk full?)", kProblemNoticeFrames);
    }
  }
  if (!recorder.Finish(!platform.frameInput().escape)) {
    std::fprintf(stderr, "zalmoa: the recording %s is incomplete: it could not be written whole\n", cl.recordPath.c_str());
    ShutDown(platform);
    return 1;
  }
  SettingsStore& store = game->settings;
  store.now.desktop = platform.desktopChoices();
  // A scale the desktop could not show was for this run alone.
  if (platform.scaleLowered()) store.now.scale = store.file.stored.scale;
  ShutDown(platform);
  // Only a change is written, so a player who never changes anything has no settings file.
  if (std::string why; !StoreSettings(store, why))
    std::fprintf(stderr, "zalmoa: could not remember the settings in %s: %s\n", settingsPath.c_str(), why.c_str());
  return 0;
}
#endif

// A headless run without --save-dir plays in a directory of its own, removed afterwards, so a
// script run where the player keeps the game never reads or writes the player's save. A signal
// only asks the run to stop, so a run killed from outside removes that directory too.
int RunHeadless(const CommandLine& cl) {
  const Language language = cl.language.value_or(Language::Japanese);
  HeadlessPlatform::CatchStopSignals();
  if (cl.saveDirGiven) return RunScenario(cl.platform, cl.script.c_str(), language, cl.shots);
  std::string pattern = (std::filesystem::temp_directory_path() / "zalmoa-headless-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "zalmoa: cannot make a scratch save directory in %s\n", pattern.c_str());
    return 2;
  }
  PlatformConfig config = cl.platform;
  config.saveDir = pattern;
  const int result = RunScenario(config, cl.script.c_str(), language, cl.shots);
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);
  return result;
}

}  // namespace
}  // namespace zalmoa

int main(int argc, char** argv) {
  using namespace zalmoa;
  if (argc >= 2 && std::strcmp(argv[1], "lab") == 0) return lab::RunLabCommand(argc - 1, argv + 1, lab::GameBackend());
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
    case Mode::Headless: {
      const int status = RunHeadless(cl);
      HeadlessPlatform::EndByStopSignal();
      return status;
    }
    case Mode::Play: break;
  }
#ifdef ZALMOA_NO_SDL
  std::fprintf(stderr, "zalmoa: this build has no window; use --headless\n");
  return -1;
#else
  return PlayInWindow(cl);
#endif
}
