// The player's mouse in battle: picking a row of the own column and of the middle column while
// the button is held, the StatueThrow mashing, and which target button the pointer is over.
#include "battle/battle_rules.h"

namespace zalmoa {
namespace {

constexpr int kColumnTop = 270;
constexpr int kRowPitch = 20;

int rowAt(int y) {
  const int row = (y - kColumnTop) / kRowPitch + 1;
  return row > kRowCount ? kRowCount : row;
}

// Plays the click once per change of the picked value within a press.
void ClickOnChange(GameState& game, Platform& platform, int value) {
  if (value == game.lastHoverCue) return;
  platform.PlaySound(Sound::Bosu10c);
  game.lastHoverCue = value;
}

bool strictlyInside(int x, int y, int left, int top) { return x > left && x < left + 50 && y > top && y < top + 50; }

}  // namespace

// Runs on every frame the left button is down, in every scene, before the scene steps.
void SamplePressForBattle(GameState& game, Platform& platform) {
  BattleState& b = game.battle;
  const int x = game.mouseX;
  const int y = game.mouseY;
  const bool newPress = game.buttonLatch == 0;

  // レンダセヨ！: every new press during the player's StatueThrow adds to its power.
  if (b.mashCount >= 1 && newPress) {
    ++b.mashCount;
    platform.PlaySound(Sound::Bosu10c);
  }
  const bool choosing = game.scene == Scene::Battle && b.phase == BattlePhase::PlayerCommand;
  if (choosing && x >= 20 && x <= 135 && y >= kColumnTop + 1) {
    b.selectedRow = rowAt(y);
    ClickOnChange(game, platform, b.selectedRow);
  }
  if (choosing && x >= b.middleColumnX + 20 && x <= b.middleColumnX + 135 && y >= kColumnTop + 1) {
    b.targetRow = rowAt(y);
    if (b.targetRow > b.playerFilledRows) b.targetRow = b.playerFilledRows;
    if (b.commandKind == CommandKind::SlotTarget) ClickOnChange(game, platform, b.targetRow);
  }
  if (newPress) b.buttonHeld = 1;
}

void UpdateHoverTarget(GameState& game) {
  BattleState& b = game.battle;
  const int x = game.mouseX;
  const int y = game.mouseY;
  b.hoverTarget = TargetButton::None;
  if (strictlyInside(x, y, kPlayerPortraitX, kPortraitY)) b.hoverTarget = TargetButton::Self;
  if (strictlyInside(x, y, kOpponentPortraitX, kPortraitY)) b.hoverTarget = TargetButton::Opponent;
  if (strictlyInside(x, y, 300, 100)) b.hoverTarget = TargetButton::Field;
}

}  // namespace zalmoa
