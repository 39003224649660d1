#include "lab/frame_simulator.h"

#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "app/game.h"
#include "app/session_recording.h"
#include "battle/battle_rules.h"
#include "lab/lab_column.h"
#include "lab/player_policy.h"
#include "platform/headless/headless_platform.h"

namespace zalmoa::lab {
namespace {

// Where a press lands: the middle of each row and of each target button.
constexpr int kRowX = 80;
constexpr int kColumnTop = 270;
constexpr int kRowPitch = 20;
constexpr int kMiddleColumnInset = 60;
constexpr int kFieldX = 325, kFieldY = 125;  // the field object spans 300..350 × 100..150
constexpr int kIconCentre = kIconSize / 2;
// StatueThrow is mashed at ten presses a second: one frame down, five up.
constexpr int kMashPeriod = 6;

int rowY(int row) { return kColumnTop + kRowPitch * (row - 1) + kRowPitch / 2; }

struct PointerStep {
  int x = 0, y = 0;
  bool down = false;
};

// The frames of one command as a hand gives it: point at the row, press, (drag onto the middle
// column's row,) drag onto the button, release. The pointer is read at the end of a frame, so each
// place is held for a frame before the press that uses it.
int PlanPresses(const GameState& game, const PlayerCommand& c, std::array<PointerStep, 8>& plan) {
  int n = 0;
  plan[n++] = {kRowX, rowY(c.row), false};
  plan[n++] = {kRowX, rowY(c.row), true};
  if (c.targetRow >= 1) {
    const int x = game.battle.middleColumnX + kMiddleColumnInset;
    plan[n++] = {x, rowY(c.targetRow), true};
    plan[n++] = {x, rowY(c.targetRow), true};
  }
  int bx = kFieldX, by = kFieldY;
  if (c.button == TargetButton::Self || c.button == TargetButton::Opponent) {
    bx = portraitXOf(c.button == TargetButton::Self ? Side::Player : Side::Opponent) + 25;
    by = kPortraitY + 25;
  }
  plan[n++] = {bx, by, true};
  plan[n++] = {bx, by, true};
  plan[n++] = {bx, by, false};
  return n;
}

std::string MakeScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zalmoa-lab-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory in " + pattern);
  return pattern;
}

}  // namespace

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
    fresh->saveFiles.writable = false;
    if (!StartUp(*fresh, *platform)) throw std::runtime_error("the headless game could not start");
    refused.reserve(64);
  }
  ~Impl() {
    platform->Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  }

  LabBattleResult Run(const LabBattleSpec& spec, SessionRecorder* recorder);
};

LabBattleResult FrameSimulator::Impl::Run(const LabBattleSpec& spec, SessionRecorder* recorder) {
  GameState& g = *game;
  g = *fresh;
  platform->Reseed(spec.seed);
  platform->SetEscape(false);
  g.progress = spec.progress;
  for (int r = 0; r < kColumnRows; ++r) g.player.column[static_cast<std::size_t>(r)].skill = spec.column[static_cast<std::size_t>(r)];
  policy.BeginBattle(spec.policy, spec.seed);
  refused.clear();
  if (recorder) recorder->Begin(g, spec.seed);

  LabBattleResult result;
  const auto frame = [&](const PointerStep& step) {
    platform->SetPointer(step.x, step.y);
    platform->SetButton(step.down);
    RunFrame(g, *platform);
    ++result.frames;
    if (recorder) recorder->Frame(FrameInput{platform->pointer(), false, platform->now()});
  };

  // Stage select places its icons in its first frame; then the stage's icon is clicked.
  frame({0, 0, false});
  const auto stage = static_cast<std::size_t>(spec.stage);
  const PointerStep icon{g.select.iconX[stage] + kIconCentre, g.select.iconY[stage] + kIconCentre, false};
  frame(icon);
  frame({icon.x, icon.y, true});
  frame(icon);
  if (g.scene != Scene::StageIntro) return result;  // the stage is not open in this save

  std::array<PointerStep, 8> plan{};
  int planLength = 0, planAt = 0;
  PlayerCommand given{};
  SkillId givenSkill = NoSkill;
  PointerStep idle = icon;
  long mashTick = 0;
  while (result.frames < kBattleFrameLimit && g.battle.turn <= kBattleTurnLimit && (g.scene == Scene::StageIntro || g.scene == Scene::Battle)) {
    const bool choosing = g.scene == Scene::Battle && g.battle.phase == BattlePhase::PlayerCommand;
    if (planAt == planLength) {
      if (given.row != 0) {
        if (choosing) {
          refused.push_back(given);
          ++result.refusedCommands;
        } else {
          ++result.skillUses[static_cast<std::size_t>(givenSkill)];
        }
        given = {};
      }
      if (!choosing) refused.clear();
      if (choosing) {
        const PlayerCommand c = policy.Choose(g, refused);
        if (c.row != 0) {
          given = c;
          givenSkill = g.player.row(c.row).skill;
          planLength = PlanPresses(g, c, plan);
          planAt = 0;
        }
      }
    }
    if (planAt < planLength) {
      idle = plan[static_cast<std::size_t>(planAt)];
      frame(plan[static_cast<std::size_t>(planAt++)]);
      continue;
    }
    idle.down = false;
    if (g.scene == Scene::Battle && g.battle.phase == BattlePhase::PlayerAttack && g.battle.mashCount >= 1)
      idle.down = mashTick++ % kMashPeriod == 0;
    frame(idle);
  }
  result.finished = g.scene == Scene::Result || g.scene == Scene::StageSelect;
  result.won = g.scene == Scene::Result;
  result.turns = g.battle.turn;
  return result;
}

FrameSimulator::FrameSimulator() : impl_(std::make_unique<Impl>()) {}
FrameSimulator::~FrameSimulator() = default;

LabBattleResult FrameSimulator::Play(const LabBattleSpec& spec) { return impl_->Run(spec, nullptr); }

bool FrameSimulator::Export(const LabBattleSpec& spec, long battleNumber, const std::string& path,
                            LabBattleResult& result, std::string& error) {
  SessionRecorder recorder;
  if (!recorder.Open(path)) {
    error = "cannot write " + path;
    return false;
  }
  result = impl_->Run(spec, &recorder);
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
  std::fprintf(file,
               "# deck lab: battle %ld of stage %d, policy %s, column %s\n"
               "# how it ended in the lab: %s after %d turns\n"
               "expect scene %d\n"
               "expect battle.turn %d\n",
               battleNumber, spec.stage, std::string(policyName(spec.policy)).c_str(), FormatColumn(spec.column).c_str(),
               !result.finished ? "unfinished" : won ? "won (the result screen)" : "lost (back at stage select)",
               result.turns, static_cast<int>(won ? Scene::Result : result.finished ? Scene::StageSelect : Scene::Battle),
               result.turns);
  if (std::fclose(file) != 0) {
    error = "could not write all of " + path;
    return false;
  }
  return true;
}

MakeBattlePlayer FrameSimulatorPlayers() {
  return [] {
    auto simulator = std::make_shared<FrameSimulator>();
    return PlayBattle([simulator](const LabBattleSpec& spec) { return simulator->Play(spec); });
  };
}

}  // namespace zalmoa::lab
