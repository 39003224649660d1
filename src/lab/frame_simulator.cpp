#include "lab/frame_simulator.h"

#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "app/game.h"
#include "battle/rules/rules.h"
#include "game/game_state.h"
#include "lab/lab_column.h"
#include "lab/player_policy.h"
#include "platform/headless/headless_platform.h"
#include "platform/random_stream.h"
#include "progress/stage_decks.h"
#include "progress/stage_intro.h"
#include "progress/stage_select.h"
#include "script/session_recording.h"

namespace zalmoa::lab {
namespace {

// Where a press lands: the middle of each row and of each target button.
constexpr int kRowX = 80;
constexpr int kMiddleColumnInset = 60;
constexpr int kFieldX = kFieldCornerX + kButtonSize / 2, kFieldY = kFieldCornerY + kButtonSize / 2;
constexpr int kIconCentre = kIconSize / 2;
// StatueThrow is mashed at ten presses a second: one frame down, five up.
constexpr int kMashPeriod = 6;

int rowY(int row) { return columnRowTop(row) + kRowPitch / 2; }

struct PointerStep {
  int x = 0, y = 0;
  bool down = false;
};

// The frames of one command as a hand gives it: point at the row, press, (drag onto the middle
// column's row,) drag onto the button, release. The pointer is read at the end of a frame, so each
// place is held for a frame before the press that uses it.
int PlanPresses(const Duel& duel, const PlayerCommand& c, std::array<PointerStep, 8>& plan) {
  int n = 0;
  plan[n++] = {kRowX, rowY(c.row), false};
  plan[n++] = {kRowX, rowY(c.row), true};
  if (c.targetRow >= 1) {
    const int x = duel.battle.middleColumnX + kMiddleColumnInset;
    plan[n++] = {x, rowY(c.targetRow), true};
    plan[n++] = {x, rowY(c.targetRow), true};
  }
  int bx = kFieldX, by = kFieldY;
  if (c.button == TargetButton::Self || c.button == TargetButton::Opponent) {
    bx = portraitXOf(c.button == TargetButton::Self ? Side::Player : Side::Opponent) + kButtonSize / 2;
    by = kPortraitY + kButtonSize / 2;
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

// The lab's hand on a battle host: clicks the stage, then gives the policy's commands press by
// press, mashes StatueThrow, and notes which commands the battle took. A host runs one frame with
// the pointer where the hand puts it and says what scene the game is in and how the duel stands.
template <class Host>
LabBattleResult PlayWithHand(Host& host, const LabBattleSetup& setup, PlayerPolicy& policy,
                             std::vector<PlayerCommand>& refused) {
  policy.BeginBattle(setup.policy, setup.seed);
  refused.clear();

  LabBattleResult result;
  const auto frame = [&](const PointerStep& step) {
    host.Frame(step);
    ++result.frames;
  };

  // Stage select places its icons in its first frame; then the stage's icon is clicked.
  frame({0, 0, false});
  const PointerStep icon = host.IconOf(setup.stage);
  frame(icon);
  frame({icon.x, icon.y, true});
  frame(icon);
  if (host.scene() != Scene::StageIntro) return result;  // the stage is not open in this save

  std::array<PointerStep, 8> plan{};
  int planLength = 0, planAt = 0;
  PlayerCommand given{};
  SkillId givenSkill = NoSkill;
  PointerStep idle = icon;
  long mashTick = 0;
  while (result.frames < kBattleFrameLimit && host.duel().battle.turn <= kBattleTurnLimit &&
         (host.scene() == Scene::StageIntro || host.scene() == Scene::Battle)) {
    const Duel& duel = host.duel();
    const bool choosing = host.scene() == Scene::Battle && duel.battle.phase == BattlePhase::PlayerCommand;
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
        const PlayerCommand c = policy.Choose(duel, refused);
        if (c.row != 0) {
          given = c;
          givenSkill = duel.player.row(c.row).skill;
          planLength = PlanPresses(duel, c, plan);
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
    if (host.scene() == Scene::Battle && duel.battle.phase == BattlePhase::PlayerAttack && duel.battle.mashCount >= 1)
      idle.down = mashTick++ % kMashPeriod == 0;
    frame(idle);
  }
  result.finished = host.scene() == Scene::Result || host.scene() == Scene::StageSelect;
  result.won = host.scene() == Scene::Result;
  result.turns = host.duel().battle.turn;
  return result;
}

// The rules alone, frame by frame in the frame loop's order: the press (in every scene), the
// battle's rule steps, stage select's click dealing the deck, the intro's clock, and the pointer
// sampled last. Nothing is drawn; the seeded rule stream is the game's own, so a battle here is the
// battle the whole game plays from the same seed and the same presses.
class RulesHost {
 public:
  class Rules final : public RuleEnv {
   public:
    int Random(int n) override { return stream.UpTo(n); }
    RandomStream stream;
  };

  void Begin(const LabBattleSetup& setup) {
    duel_ = Duel{};
    for (int r = 0; r < kColumnRows; ++r)
      duel_.player.column[static_cast<std::size_t>(r)] = CommandSlot{setup.column[static_cast<std::size_t>(r)], 0};
    env_.stream.Reseed(setup.seed);
    stage_ = setup.stage;
    progress_ = setup.progress;
    scene_ = Scene::StageSelect;
    mouseX_ = mouseY_ = 0;
    latch_ = lastClick_ = 0;
  }

  PointerStep IconOf(int stage) const {
    StageSelectState select;
    PlaceIcon(select, stage, progress_);
    return {select.iconX[static_cast<std::size_t>(stage)] + kIconCentre,
            select.iconY[static_cast<std::size_t>(stage)] + kIconCentre, false};
  }

  void Frame(const PointerStep& step) {
    BeginDuelFrame(duel_);
    bool clicked = false;
    if (step.down) {
      SamplePressForBattle(duel_, env_, BattlePointer{mouseX_, mouseY_, latch_ == 0, scene_ == Scene::Battle}, lastClick_);
      clicked = scene_ == Scene::StageSelect && latch_ == 0 && PointsAtStage();
      latch_ = 1;
    } else {
      latch_ = 0;
      lastClick_ = 0;
    }
    if (scene_ == Scene::Battle) StepBattle();
    if (scene_ == Scene::StageSelect) StepStageSelect(clicked);
    if (scene_ == Scene::StageIntro) StepIntro();
    mouseX_ = step.x;
    mouseY_ = step.y;
  }

  Scene scene() const { return scene_; }
  const Duel& duel() const { return duel_; }

 private:
  bool PointsAtStage() const {
    const PointerStep icon = IconOf(stage_);
    const int half = kIconCentre;
    return mouseX_ > icon.x - half && mouseX_ < icon.x + half && mouseY_ > icon.y - half && mouseY_ < icon.y + half;
  }

  void StepBattle() {
    if (latch_ == 0) ReleaseButton(duel_);
    StepDuel(duel_, env_, mouseX_, mouseY_);
    if (duel_.outcome == DuelOutcome::Undecided) return;
    scene_ = duel_.outcome == DuelOutcome::Won ? Scene::Result : Scene::StageSelect;
    duel_.outcome = DuelOutcome::Undecided;
    EndDuel(duel_);
  }

  // What stage select does to the duel each frame, and the click that starts the battle.
  void StepStageSelect(bool clicked) {
    duel_.player.cancelMark = duel_.opponent.cancelMark = 0;
    duel_.battle.phaseTimer = duel_.battle.endTimer = 0;
    duel_.battle.selectedRow = 1;
    duel_.player.changedRows.fill(0);
    duel_.opponent.changedRows.fill(0);
    if (!clicked) return;
    StartDuel(duel_, env_, stage_, DealDeck(stage_, progress_, env_));
    scene_ = Scene::StageIntro;
  }

  void StepIntro() {
    int& t = duel_.battle.phaseTimer;
    t += kIntroTimeStep;
    if (t <= kIntroLastTime) return;
    t = 0;
    scene_ = Scene::Battle;
  }

  Duel duel_;
  Rules env_;
  int stage_ = 1, progress_ = 0;
  Scene scene_ = Scene::StageSelect;
  int mouseX_ = 0, mouseY_ = 0;
  int latch_ = 0, lastClick_ = 0;
};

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

  LabBattleResult Run(const LabBattleSetup& setup, SessionRecorder* recorder);

  // The whole game as the hand's host.
  struct Host {
    Impl& impl;
    SessionRecorder* recorder;
    void Frame(const PointerStep& step) {
      impl.platform->SetPointer(step.x, step.y);
      impl.platform->SetButton(step.down);
      RunFrame(*impl.game, *impl.platform);
      if (recorder) recorder->Frame(FrameInput{impl.platform->pointer(), false, impl.platform->now()});
    }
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
  g = *fresh;
  platform->Reseed(setup.seed);
  platform->SetEscape(false);
  g.progress = setup.progress;
  for (int r = 0; r < kColumnRows; ++r) g.duel.player.column[static_cast<std::size_t>(r)].skill = setup.column[static_cast<std::size_t>(r)];
  if (recorder) recorder->Begin(g, setup.seed);
  Host host{*this, recorder};
  return PlayWithHand(host, setup, policy, refused);
}

FrameSimulator::FrameSimulator() : impl_(std::make_unique<Impl>()) {}
FrameSimulator::~FrameSimulator() = default;

LabBattleResult FrameSimulator::Play(const LabBattleSetup& setup) { return impl_->Run(setup, nullptr); }

bool FrameSimulator::Export(const LabBattleSetup& setup, long battleNumber, const std::string& path,
                            LabBattleResult& result, std::string& error) {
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
  std::fprintf(file,
               "# deck lab: battle %ld of stage %d, policy %s, column %s\n"
               "# how it ended in the lab: %s after %d turns\n"
               "expect scene %d\n"
               "expect battle.turn %d\n",
               battleNumber, setup.stage, std::string(policyName(setup.policy)).c_str(), FormatColumn(setup.column).c_str(),
               !result.finished ? "unfinished" : won ? "won (the result screen)" : "lost (back at stage select)",
               result.turns, static_cast<int>(won ? Scene::Result : result.finished ? Scene::StageSelect : Scene::Battle),
               result.turns);
  if (std::fclose(file) != 0) {
    error = "could not write all of " + path;
    return false;
  }
  return true;
}

struct RulesSimulator::Impl {
  RulesHost host;
  PlayerPolicy policy;
  std::vector<PlayerCommand> refused;
  Impl() { refused.reserve(64); }
};

RulesSimulator::RulesSimulator() : impl_(std::make_unique<Impl>()) {}
RulesSimulator::~RulesSimulator() = default;

LabBattleResult RulesSimulator::Play(const LabBattleSetup& setup) {
  impl_->host.Begin(setup);
  return PlayWithHand(impl_->host, setup, impl_->policy, impl_->refused);
}

MakeBattlePlayer RulesSimulatorPlayers() {
  return [] {
    auto simulator = std::make_shared<RulesSimulator>();
    return PlayBattle([simulator](const LabBattleSetup& setup) { return simulator->Play(setup); });
  };
}

MakeBattlePlayer FrameSimulatorPlayers() {
  return [] {
    auto simulator = std::make_shared<FrameSimulator>();
    return PlayBattle([simulator](const LabBattleSetup& setup) { return simulator->Play(setup); });
  };
}

}  // namespace zalmoa::lab
