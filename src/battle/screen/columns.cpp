// The skill names and AP of the command columns: the player's, the opponent's and the middle column
// that mirrors the player's skills while a target row is picked (or rides Lantern's strip). A name's
// colour tells whether its row can be used: white, dark grey when its AP is spent, brown when the
// skill's condition or a seal rules it out right now.
#include <array>

#include "battle/screen/screen_layers.h"

namespace zalmoa {
namespace {

Colour rowColour(const Duel& duel, SkillId skill, int ap, Side side) {
  if (!usableNow(duel, skill, side)) return kUnusableBrown;
  return ap >= 1 ? kWhite : kSpentGrey;
}

// A side's own column, with its AP (none for the auto abilities, which never spend it).
void DrawSideColumn(const ScreenView& view, Platform& platform, Side side, int offset) {
  const Combatant& own = view.duel.side(side);
  const BattleState& b = view.duel.battle;
  for (int row = 1; row <= kRowCount; ++row) {
    const CommandSlot& slot = own.row(row);
    if (slot.skill == NoSkill) continue;
    if (b.phase == BattlePhase::PlayerLantern && row == kRowCount) continue;  // row 10 rides the strips
    const int y = columnRowTextY(row);
    const Colour colour = rowColour(view.duel, slot.skill, slot.ap, side);
    platform.DrawText(25 + offset, y, nameOf(slot.skill, NameStyle::Standard, view.language), colour);
    if (isAutoAbility(slot.skill)) continue;
    const int shift = slot.ap >= 10 ? -5 : 0;
    platform.DrawFormatted(130 + offset + shift, y, colour, "%d", slot.ap);
  }
}

// Where the middle column stands this frame, or kMiddleColumnHidden.
int middleColumnOffset(const BattleState& b, const BattleFx& fx) {
  if (takesTargetRow(b.currentSkill)) return b.middleColumnX;
  if (b.currentSkill == Lantern) return fx.stripAX;
  return kMiddleColumnHidden;
}

bool middleRowShown(const BattleState& b, int row) {
  if (b.phase == BattlePhase::PlayerSlotTarget && row != b.targetRow) return false;
  if (b.phase == BattlePhase::OpponentThinking) return false;
  if (b.currentSkill == Lantern && row != kRowCount) return false;
  return true;
}

// Always white: the middle column only offers rows to pick.
void DrawMiddleColumn(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  const int offset = middleColumnOffset(b, view.fx);
  if (offset == kMiddleColumnHidden) return;
  for (int row = 1; row <= kRowCount; ++row) {
    const SkillId skill = b.mirrorColumn[row - 1];
    if (skill == NoSkill || !middleRowShown(b, row)) continue;
    platform.DrawText(25 + offset, columnRowTextY(row), nameOf(skill, NameStyle::Standard, view.language), kWhite);
  }
}

// MagesHeart adds half the target row's AP: shown in blue beside the picked row before it is cast.
void DrawMagesHeartGain(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  if (b.phase != BattlePhase::PlayerCommand || b.currentSkill != MagesHeart) return;
  if (b.middleColumnX != kMiddleColumnHome || b.targetRow < 1 || b.targetRow > kRowCount) return;
  const int ap = view.duel.player.row(b.targetRow).ap;
  if (ap < 1 || ap > 100) return;
  const int y = columnRowTextY(b.targetRow);
  const int gain = ap / 2;
  platform.DrawText(452, y, "(+  )", view.blueColour);
  platform.DrawFormatted(gain >= 10 ? 465 : 470, y, view.blueColour, "%d", gain);
}

}  // namespace

void DrawColumnTexts(const ScreenView& view, Platform& platform) {
  DrawSideColumn(view, platform, Side::Player, 0);
  DrawSideColumn(view, platform, Side::Opponent, kOpponentColumnOffset);
  DrawMiddleColumn(view, platform);
  DrawMagesHeartGain(view, platform);
}

}  // namespace zalmoa
