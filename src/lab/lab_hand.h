// The lab's hand: the frames of the policy's commands as a person's pointer gives them, played on
// any battle host (the rules alone, or the whole game for an exported battle).
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "battle/rules/rules.h"
#include "game/scene.h"
#include "lab/lab_battle.h"
#include "lab/player_policy.h"
#include "progress/stage_select.h"

namespace zalmoa::lab {

// Where a press lands: the middle of each row and of each target button.
inline constexpr int kRowX = 80;
inline constexpr int kMiddleColumnInset = 60;
inline constexpr int kFieldX = kFieldCornerX + kButtonSize / 2, kFieldY = kFieldCornerY + kButtonSize / 2;
inline constexpr int kIconCentre = kIconSize / 2;
// StatueThrow is mashed at ten presses a second: one frame down, five up.
inline constexpr int kMashPeriod = 6;

inline int rowY(int row) { return columnRowTop(row) + kRowPitch / 2; }

struct PointerStep {
  int x = 0, y = 0;
  bool down = false;
};

// The frames of one command as a hand gives it: point at the row, press, (drag onto the middle
// column's row,) drag onto the button, release. The pointer is read at the end of a frame, so each
// place is held for a frame before the press that uses it.
inline int PlanPresses(const Duel& duel, const PlayerCommand& c, std::array<PointerStep, 8>& plan) {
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

// While the player's StatueThrow flies, the hand mashes the button.
template <class Host>
bool mashing(const Host& host) {
  const Duel& duel = host.duel();
  return host.scene() == Scene::Battle && duel.battle.phase == BattlePhase::PlayerAttack && duel.battle.mashCount >= 1;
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
    if (mashing(host)) idle.down = mashTick++ % kMashPeriod == 0;
    frame(idle);
    // A host that draws nothing may play the frames the hand rests through at once: as many as come
    // before the frame limit and, while StatueThrow is mashed, before the next press.
    if constexpr (requires { host.SkipRestingFrames(idle, 0L); }) {
      if (idle.down) continue;
      const bool mashingOn = mashing(host);
      long most = kBattleFrameLimit - result.frames;
      if (mashingOn) most = std::min(most, (kMashPeriod - mashTick % kMashPeriod) % kMashPeriod);
      const long skipped = host.SkipRestingFrames(idle, most);
      result.frames += skipped;
      if (mashingOn) mashTick += skipped;
    }
  }
  result.finished = host.scene() == Scene::Result || host.scene() == Scene::StageSelect;
  result.won = host.scene() == Scene::Result;
  result.turns = host.duel().battle.turn;
  return result;
}

}  // namespace zalmoa::lab
