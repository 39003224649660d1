// The per-frame census of both columns and the clamps that keep AP in range.
#include "battle/rules/rules.h"

namespace zalmoa {

// The census counts only when a row's skill has changed since the last one: the column changes a
// few times a turn, the census runs three times a frame.
void TakeCensus(Combatant& side) {
  bool same = side.counted != 0;
  for (int r = 0; r < kRowCount && same; ++r) same = side.countedSkills[r] == side.column[r].skill;
  if (same) return;
  for (int r = 0; r < kRowCount; ++r) side.countedSkills[r] = side.column[r].skill;
  side.counted = 1;
  side.held.fill(0);
  side.elementCount.fill(0);
  for (const CommandSlot& slot : side.column) {
    if (slot.skill < 0 || slot.skill >= kSkillIndexCount) continue;
    ++side.held[slot.skill];
    if (isSkill(slot.skill)) ++side.elementCount[static_cast<int>(elementOf(slot.skill))];
  }
}

void TakeBattleCensus(Duel& duel) {
  TakeCensus(duel.player);
  TakeCensus(duel.opponent);
  duel.battle.playerFilledRows = kRowCount - duel.player.held[NoSkill];
}

// An auto ability that only guards never spends AP, so whatever an effect did to its row, it
// shows 9 again.
void KeepPassiveRowsAtNine(Duel& duel) {
  for (Combatant* side : {&duel.player, &duel.opponent}) {
    for (CommandSlot& slot : side->column) {
      if (isPassiveSkill(slot.skill)) slot.ap = 9;
    }
  }
}

void LimitAp(Duel& duel) {
  for (Combatant* side : {&duel.player, &duel.opponent}) {
    for (CommandSlot& slot : side->column) {
      if (slot.ap >= 100) slot.ap = 99;
    }
  }
}

}  // namespace zalmoa
