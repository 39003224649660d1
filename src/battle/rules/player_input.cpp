// The player's mouse in battle: picking a row of the own column and of the middle column while
// the button is held, the StatueThrow mashing, and which target button the pointer is over.
#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

int rowAt(int y) {
  const int row = (y - kColumnTop) / kRowPitch + 1;
  return row > kRowCount ? kRowCount : row;
}

// Plays the click once per change of the picked value within a press.
void ClickOnChange(RuleEnv& env, int& lastClick, int value) {
  if (value == lastClick) return;
  env.Play(Cue::Click);
  lastClick = value;
}

bool insideColumn(int x, int y, int columnX) {
  return x >= columnX + kColumnClickLeft && x <= columnX + kColumnClickRight && y >= kColumnTop + 1;
}

bool strictlyInside(int x, int y, int left, int top) {
  return x > left && x < left + kButtonSize && y > top && y < top + kButtonSize;
}

}  // namespace

void SamplePressForBattle(Duel& duel, RuleEnv& env, const BattlePointer& press, int& lastClick) {
  BattleState& b = duel.battle;
  // レンダセヨ！: every new press during the player's StatueThrow adds to its power.
  if (b.mashCount >= 1 && press.newPress) {
    ++b.mashCount;
    env.Play(Cue::Click);
  }
  const bool choosing = press.inBattle && b.phase == BattlePhase::PlayerCommand;
  if (choosing && insideColumn(press.x, press.y, 0)) {
    b.selectedRow = rowAt(press.y);
    ClickOnChange(env, lastClick, b.selectedRow);
  }
  if (choosing && insideColumn(press.x, press.y, b.middleColumnX)) {
    b.targetRow = rowAt(press.y);
    if (b.targetRow > b.playerFilledRows) b.targetRow = b.playerFilledRows;
    if (b.commandKind == CommandKind::SlotTarget) ClickOnChange(env, lastClick, b.targetRow);
  }
  if (press.newPress) b.buttonHeld = 1;
}

void ReleaseButton(Duel& duel) { duel.battle.buttonHeld = 0; }

TargetButton targetButtonAt(int mouseX, int mouseY) {
  TargetButton over = TargetButton::None;
  if (strictlyInside(mouseX, mouseY, kPlayerPortraitX, kPortraitY)) over = TargetButton::Self;
  if (strictlyInside(mouseX, mouseY, kOpponentPortraitX, kPortraitY)) over = TargetButton::Opponent;
  if (strictlyInside(mouseX, mouseY, kFieldCornerX, kFieldCornerY)) over = TargetButton::Field;
  return over;
}

void UpdateHoverTarget(Duel& duel, int mouseX, int mouseY) { duel.battle.hoverTarget = targetButtonAt(mouseX, mouseY); }

}  // namespace zalmoa
