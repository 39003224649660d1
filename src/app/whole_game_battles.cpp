/*
 * Plays lab battles through the whole game with no window. FrameSimulator's Impl starts one
 * headless game in a temporary scratch folder and keeps the state as it stood just after start-up.
 * Each battle copies that state over the working game, reseeds, installs the setup's progress and
 * column, and hands a Host to PlayWithHand, which drives the game one pointer step and one frame
 * at a time. Export plays the same battle with a SessionRecorder, then appends lines giving the
 * scene and turn the lab saw. GameBackend pairs rules-only players for the tables with a fresh
 * FrameSimulator for each export and a lookup of the save folder.
 */
#include "app/whole_game_battles.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/command_line.h"
#include "app/game.h"
#include "app/game_state.h"
#include "app/scenes.h"
#include "app/session_recording.h"
#include "lab/lab_column.h"
#include "lab/lab_hand.h"
#include "platform/headless/headless_platform.h"

namespace zalmoa::lab {
namespace {

// mkdtemp replaces the six X's in the string's own buffer and creates the folder; the filled-in
// path is returned, and a failure throws.
std::string MakeScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zalmoa-lab-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory in " + pattern);
  return pattern;
}

}  // namespace

// Members initialise in declaration order, so scratch exists before the constructor points the
// platform and the save files at it.
struct FrameSimulator::Impl {
  std::string scratch = MakeScratchDir();
  std::unique_ptr<HeadlessPlatform> platform;
  std::unique_ptr<GameState> fresh = std::make_unique<GameState>();  // the game just after start-up
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  PlayerPolicy policy;
  std::vector<PlayerCommand> refused;

  Impl() {
    PlatformConfig config;
    config.assetDir = scratch;  // no pictures or sounds: the rules do not look at them
    config.saveDir = scratch;
    config.seeded = true;
    config.mute = true;
    config.lockSaveDir = false;
    platform = std::make_unique<HeadlessPlatform>(config);
    fresh->saveFiles = PrepareSaveFiles(scratch);
    // Every game copied from fresh carries writable = false in its save files.
    fresh->saveFiles.writable = false;
    // Throwing here means a FrameSimulator never exists with a game that did not start.
    if (!StartUp(*fresh, *platform)) throw std::runtime_error("the headless game could not start");
    platform->KeepDraws(false);  // nobody looks at the battles' pictures
    // One vector is lent to every run's PlayWithHand; reserving it once spares later growth.
    refused.reserve(64);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~Impl() {
    platform->Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  }

  LabBattleResult Run(const LabBattleSetup& setup, SessionRecorder* recorder);

  // The whole game as the hand's host.
  struct Host {
    Impl& impl;
    SessionRecorder* recorder;
    // Pointer and button are set before RunFrame so that frame reads them; the recorder then logs
    // the frame with the platform's pointer and time.
    void Frame(const PointerStep& step) {
      impl.platform->SetPointer(step.x, step.y);
      impl.platform->SetButton(step.down);
      RunFrame(*impl.game, *impl.platform);
      if (recorder) recorder->Frame(FrameInput{impl.platform->pointer(), false, impl.platform->now(), {}, {}});
    }
    // The click point is the centre of the stage's icon on stage select, with the button up; stage
    // must index iconX and iconY.
    PointerStep IconOf(int stage) const {
      const auto k = static_cast<std::size_t>(stage);
      return {impl.game->select.iconX[k] + kIconCentre, impl.game->select.iconY[k] + kIconCentre, false};
    }
    Scene scene() const { return impl.game->scene; }
    const Duel& duel() const { return impl.game->duel; }
  };
};

LabBattleResult FrameSimulator::Impl::Run(const LabBattleSetup& setup, SessionRecorder* recorder) {
  GameState& g = *game;
  // Copying the whole fresh state means nothing from an earlier battle carries into this one, and
  // reseeding makes equal setups play equally.
  g = *fresh;
  platform->Reseed(setup.seed);
  platform->SetEscape(false);
  g.progress = setup.progress;
  for (int r = 0; r < kColumnRows; ++r) g.arrangedColumn[static_cast<std::size_t>(r)] = setup.column[static_cast<std::size_t>(r)];
  CopyArrangedColumnToDuel(g);
  // Begin comes after the battle's state and seed are in place, so a replay starts from the same
  // point.
  if (recorder) recorder->Begin(g, setup.seed);
  Host host{*this, recorder};
  return PlayWithHand(host, setup, policy, refused);
}

FrameSimulator::FrameSimulator() : impl_(std::make_unique<Impl>()) {}
FrameSimulator::~FrameSimulator() = default;

LabBattleResult FrameSimulator::Play(const LabBattleSetup& setup) { return impl_->Run(setup, nullptr); }

bool FrameSimulator::Export(const LabBattleSetup& setup, long battleNumber, const std::string& path,
                            LabBattleResult& result, std::string& error) {
  // The recorder opens, records the whole run and finishes before the file is reopened for
  // appending, so the extra lines come after the recording.
  SessionRecorder recorder;
  if (!recorder.Open(path)) {
    error = "cannot write " + path;
    return false;
  }
  result = impl_->Run(setup, &recorder);
  if (!recorder.Finish(false)) {
    error = "could not write all of " + path;
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  const bool won = result.won;
  // Three endings: won expects Scene::Result, finished but not won expects StageSelect, unfinished
  // expects Battle; a loss after 12 turns writes "lost (back at stage select) after 12 turns" and
  // "expect battle.turn 12".
  std::fprintf(file,
               "# deck lab: battle %ld of stage %d, policy %s, column %s\n"
               "# how it ended in the lab: %s after %d turns\n"
               "expect scene %d\n"
               "expect battle.turn %d\n",
               battleNumber, setup.stage, std::string(policyName(setup.policy)).c_str(), FormatColumn(setup.column).c_str(),
               !result.finished ? "unfinished" : won ? "won (the result screen)" : "lost (back at stage select)",
               result.turns, static_cast<int>(won ? Scene::Result : result.finished ? Scene::StageSelect : Scene::Battle),
               result.turns);
  // Buffered writes can fail only at close, so the result of fclose decides success.
  if (std::fclose(file) != 0) {
    error = "could not write all of " + path;
    return false;
  }
  return true;
}

// Each call of the maker builds one FrameSimulator shared by its player, so that player's battles
// reuse one headless game.
MakeBattlePlayer FrameSimulatorPlayers() {
  return [] {
    auto simulator = std::make_shared<FrameSimulator>();
    return PlayBattle([simulator](const LabBattleSetup& setup) { return simulator->Play(setup); });
  };
}

LabBackend GameBackend() {
  LabBackend backend{RulesSimulatorPlayers(),
                     [](const LabBattleSetup& setup, long number, const std::string& path, LabBattleResult& result,
                        std::string& error) {
                       // Each export starts its own headless game, which is torn down when the
                       // export returns.
                       FrameSimulator simulator;
                       return simulator.Export(setup, number, path, result, error);
                     },
                     [](std::string& why) {
                       // A default CommandLine resolved as the game resolves it gives the player's
                       // save folder; on an error the message goes to why and the path is empty.
                       CommandLine where;
                       ResolveGameDirectories(where);
                       why = where.error;
                       return why.empty() ? where.platform.saveDir : std::string();
                     }};
  return backend;
}

}  // namespace zalmoa::lab
