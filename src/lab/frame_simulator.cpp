#include "lab/frame_simulator.h"

#include <array>
#include <vector>

#include "battle/rules/rules.h"
#include "lab/lab_hand.h"
#include "platform/random_stream.h"
#include "progress/stage_decks.h"
#include "progress/stage_intro.h"
#include "progress/stage_select.h"

namespace zalmoa::lab {
namespace {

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

}  // namespace zalmoa::lab
