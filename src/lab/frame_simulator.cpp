#include "lab/frame_simulator.h"

#include <array>
#include <vector>

#include "battle/rules/duel_driver.h"
#include "battle/rules/rules.h"
#include "lab/lab_hand.h"
#include "platform/random_stream.h"
#include "progress/stage_decks.h"
#include "progress/stage_intro.h"
#include "progress/stage_select.h"

namespace zalmoa::lab {
namespace {

// The rules alone, frame by frame in the duel's frame order (duel_driver.h): the press in every
// scene, the battle's rule steps, stage select's click dealing the deck and the intro's clock, the
// pointer read last. Nothing is drawn; the seeded rule stream is the game's own, so a battle here is
// the battle the whole game plays from the same seed and the same presses.
class RulesHost final : public DuelFrameHost {
 public:
  class Rules final : public RuleEnv {
   public:
    int Random(int n) override { return stream.UpTo(n); }
    RandomStream stream;
  };

  void Begin(const LabBattleSetup& setup) {
    duel_ = Duel{};
    // The arrangement the battle starts from, and the duel's copy of it on stage select.
    for (int r = 0; r < kColumnRows; ++r) {
      arranged_[static_cast<std::size_t>(r)] = setup.column[static_cast<std::size_t>(r)];
      duel_.player.column[static_cast<std::size_t>(r)] = CommandSlot{setup.column[static_cast<std::size_t>(r)], 0};
    }
    env_.stream.Reseed(setup.seed);
    stage_ = setup.stage;
    progress_ = setup.progress;
    scene_ = Scene::StageSelect;
    pointer_ = DuelPointer{};
    latch_ = lastClick_ = 0;
    clicked_ = false;
  }

  PointerStep IconOf(int stage) const {
    StageSelectState select;
    PlaceIcon(select, stage, progress_);
    return {select.iconX[static_cast<std::size_t>(stage)] + kIconCentre,
            select.iconY[static_cast<std::size_t>(stage)] + kIconCentre, false};
  }

  void Frame(const PointerStep& step) {
    pointer_.down = step.down;
    clicked_ = false;
    RunDuelFrame(duel_, env_, pointer_, scene_ == Scene::Battle, DuelLatch{latch_, lastClick_}, *this);
    pointer_.x = step.x;
    pointer_.y = step.y;
  }

  Scene scene() const { return scene_; }
  const Duel& duel() const { return duel_; }

 private:
  void TakeScenePresses() override {
    clicked_ = scene_ == Scene::StageSelect && latch_ == 0 && PointsAtStage();
  }

  void StepScenes() override {
    if (scene_ == Scene::Battle) StepBattleScene();
    if (scene_ == Scene::StageSelect) StepStageSelect();
    if (scene_ == Scene::StageIntro) StepIntro();
  }

  bool PointsAtStage() const {
    const PointerStep icon = IconOf(stage_);
    const int half = kIconCentre;
    return pointer_.x > icon.x - half && pointer_.x < icon.x + half && pointer_.y > icon.y - half &&
           pointer_.y < icon.y + half;
  }

  void StepBattleScene() {
    NoPainter nothingDrawn;
    const DuelOutcome decided = StepBattle(duel_, env_, pointer_, nothingDrawn);
    if (decided != DuelOutcome::Undecided) scene_ = decided == DuelOutcome::Won ? Scene::Result : Scene::StageSelect;
  }

  // What stage select does to the duel each frame, and the click that starts the battle.
  void StepStageSelect() {
    ClearLastBattle(duel_);
    if (!clicked_) return;
    StartDuel(duel_, env_, stage_, arranged_, DealDeck(stage_, progress_, env_));
    scene_ = Scene::StageIntro;
  }

  // The intro's clock is the battle's phase timer, as in the game.
  void StepIntro() {
    const IntroTick tick = TickIntro(duel_.battle.phaseTimer);
    duel_.battle.phaseTimer = tick.kept();
    if (tick.handsOver) scene_ = Scene::Battle;
  }

  Duel duel_;
  ColumnSkills arranged_{};
  Rules env_;
  int stage_ = 1, progress_ = 0;
  Scene scene_ = Scene::StageSelect;
  DuelPointer pointer_;
  int latch_ = 0, lastClick_ = 0;
  bool clicked_ = false;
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
