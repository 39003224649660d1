#include "lab/frame_simulator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>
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
    rested_ = false;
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
    rested_ = !step.down && pointer_.x == step.x && pointer_.y == step.y;
    pointer_.x = step.x;
    pointer_.y = step.y;
  }

  // The frames the hand rests through, the button up and the pointer where the last frame had it,
  // that only run a wait's clocks: played at once (SkipQuietFrames), at most `most`.
  long SkipRestingFrames(const PointerStep& step, long most) {
    if (!skipQuiet_ || !rested_ || step.down || step.x != pointer_.x || step.y != pointer_.y) return 0;
    const int frames = static_cast<int>(std::min<long>(most, kBattleFrameLimit));
    if (scene_ == Scene::Battle) return SkipQuietFrames(duel_, env_, pointer_, frames);
    if (scene_ == Scene::StageIntro) return SkipIntroFrames(frames);
    return 0;
  }

  void SkipQuiet(bool on) { skipQuiet_ = on; }
  // What the battle left: the duel and the rule stream's next draw, without drawing it.
  std::uint64_t Digest() const {
    static_assert(std::has_unique_object_representations_v<Duel>, "a duel is its bytes: no padding");
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](const void* bytes, std::size_t size) {
      for (std::size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const unsigned char*>(bytes)[i]) * 1099511628211ull;
    };
    mix(&duel_, sizeof duel_);
    RandomStream next = env_.stream;
    const std::uint64_t draw = next.Next();
    mix(&draw, sizeof draw);
    return hash;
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

  // The intro's frames before the one that hands over only run its clock.
  int SkipIntroFrames(int most) {
    if (!DuelBookkeepingDone(duel_)) return 0;
    int n = 0;
    for (IntroTick tick = TickIntro(duel_.battle.phaseTimer); n < most && !tick.handsOver; tick = TickIntro(tick.kept())) {
      duel_.battle.phaseTimer = tick.kept();
      ++n;
    }
    return n;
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
  bool rested_ = false;  // the last frame ran with the button up and the pointer where it is now
  bool skipQuiet_ = true;
};

}  // namespace

struct RulesSimulator::Impl {
  RulesHost host;
  PlayerPolicy policy;
  std::vector<PlayerCommand> refused;
  Impl() { refused.reserve(64); }
};

RulesSimulator::RulesSimulator(Pace pace) : impl_(std::make_unique<Impl>()) {
  impl_->host.SkipQuiet(pace == Pace::SkipQuietFrames);
}
RulesSimulator::~RulesSimulator() = default;

LabBattleResult RulesSimulator::Play(const LabBattleSetup& setup) {
  impl_->host.Begin(setup);
  return PlayWithHand(impl_->host, setup, impl_->policy, impl_->refused);
}

std::uint64_t RulesSimulator::LastBattleDigest() const { return impl_->host.Digest(); }

MakeBattlePlayer RulesSimulatorPlayers() {
  return [] {
    auto simulator = std::make_shared<RulesSimulator>();
    return PlayBattle([simulator](const LabBattleSetup& setup) { return simulator->Play(setup); });
  };
}

}  // namespace zalmoa::lab
