// A duel played by the rules alone, without a platform or a picture: the seeded rule stream, and a
// player who clicks as a person would (a press on a row, then a press on the button the command
// needs), frame by frame as the frame loop samples the mouse. The player takes the first row that
// can act; the opponent plays by its own rules.
#pragma once

#include <array>

#include "battle/rules/duel_driver.h"
#include "battle/rules/rules.h"
#include "platform/random_stream.h"

namespace zalmoa::testing {

// Two fixed columns for whole battles: ten attacks, and attacks with heals and Moonlight.
constexpr std::array<SkillId, kRowCount> kAttackers{FireWheel, GoronGoron, Shining, MonsterFish, FireBlast,
                                                    Tornado,   PetalStorm, Meteor,  BubbleAttack, EvilWorm};
constexpr std::array<SkillId, kRowCount> kHealers{Sunshine, ShockWave, StarPiece, Thunder,  FireBullet,
                                                  Moonlight, Ichimokuren, BubbleAttack, Meteor, GoronGoron};

class SeededRules final : public RuleEnv {
 public:
  explicit SeededRules(std::uint64_t seed) : stream_(seed) {}
  int Random(int n) override { return stream_.UpTo(n); }

 private:
  RandomStream stream_;
};

class DuelRunner final : public DuelFrameHost {
 public:
  DuelRunner(std::uint64_t seed, const std::array<SkillId, kRowCount>& playerColumn,
             const std::array<SkillId, kRowCount>& opponentDeck, int stage = 1)
      : env_(seed) {
    StartDuel(duel_, env_, stage, playerColumn, opponentDeck);
  }

  // Frames until the battle is decided; 0 when it is not decided within the limit.
  int PlayToTheEnd(int frameLimit) {
    for (int frame = 1; frame <= frameLimit; ++frame) {
      Frame();
      if (decided_ != DuelOutcome::Undecided) return frame;
    }
    return 0;
  }

  const Duel& duel() const { return duel_; }
  const SeededRules& env() const { return env_; }
  DuelOutcome decided() const { return decided_; }
  int commandsGiven() const { return commands_; }
  // The pointer the next frame reads, and whether the last frame read it too, with the button up.
  DuelPointer pointer() const { return DuelPointer{mouseX_, mouseY_, buttonDown_}; }
  bool rested() const { return rested_; }

  // The duel's frame with the battle as the only scene; the pointer is read last.
  void Frame() {
    const DuelPointer read = pointer();
    RunDuelFrame(duel_, env_, read, true, DuelLatch{latch_, lastClick_}, *this);
    DecideNextInput();
    rested_ = !read.down && !buttonDown_ && read.x == mouseX_ && read.y == mouseY_;
  }

 private:
  void StepScenes() override {
    NoPainter nothingDrawn;
    decided_ = StepBattle(duel_, env_, DuelPointer{mouseX_, mouseY_, buttonDown_}, nothingDrawn);
  }

  // 0 wait; 1 pointer on the row; 2 row pressed; 3 pointer on the button; then the button pressed.
  void DecideNextInput() {
    buttonDown_ = false;
    if (duel_.battle.phase != BattlePhase::PlayerCommand) {
      step_ = 0;
      return;
    }
    switch (step_) {
      case 0:
        row_ = FirstRowThatCanAct();
        if (row_ == 0) return;  // nothing can act: the turn passes by itself
        mouseX_ = kColumnClickLeft + 10;
        mouseY_ = columnRowTop(row_) + kRowPitch / 2;
        step_ = 1;
        return;
      case 1:
        buttonDown_ = true;
        step_ = 2;
        return;
      case 2: {
        const TargetButton target = ButtonFor(kindOf(duel_, duel_.player.row(row_).skill, Side::Player, true));
        mouseX_ = (target == TargetButton::Self ? kPlayerPortraitX
                   : target == TargetButton::Field ? kFieldCornerX : kOpponentPortraitX) + kButtonSize / 2;
        mouseY_ = (target == TargetButton::Field ? kFieldCornerY : kPortraitY) + kButtonSize / 2;
        step_ = 3;
        return;
      }
      default:
        buttonDown_ = true;
        ++commands_;
        step_ = 0;
        return;
    }
  }

  static TargetButton ButtonFor(CommandKind kind) {
    switch (kind) {
      case CommandKind::Attack: return TargetButton::Opponent;
      case CommandKind::SelfHeal: case CommandKind::SelfAp: return TargetButton::Self;
      case CommandKind::Field: return TargetButton::Field;
      default: return TargetButton::None;
    }
  }

  int FirstRowThatCanAct() const {
    for (int r = 1; r <= kRowCount; ++r) {
      const CommandSlot& slot = duel_.player.row(r);
      if (slot.ap >= 1 && ButtonFor(kindOf(duel_, slot.skill, Side::Player, true)) != TargetButton::None) return r;
    }
    return 0;
  }

  Duel duel_;
  SeededRules env_;
  int mouseX_ = 0, mouseY_ = 0;
  bool buttonDown_ = false;
  bool rested_ = false;
  int latch_ = 0, lastClick_ = 0;
  DuelOutcome decided_ = DuelOutcome::Undecided;
  int step_ = 0, row_ = 0, commands_ = 0;
};

}  // namespace zalmoa::testing
