// Beginning and leaving a duel, and the small helpers every rule file uses.
#include <utility>

#include "battle/rules/rules.h"

namespace zalmoa {

void EnterPhase(BattleState& battle, BattlePhase phase) {
  battle.phase = phase;
  battle.phaseTimer = 0;
}

bool isInGroup(SkillId skill, Element element) { return isSkill(skill) && elementOf(skill) == element; }

void MarkRow(Combatant& side, int row) { side.changedRows[row - 1] = row; }

void MarkAllRows(Combatant& side) {
  for (int r = 1; r <= kRowCount; ++r) MarkRow(side, r);
}

namespace {

// Rows 2..8 each swap with a random row among 1..9: row 10 stays where the deck put it.
void ShuffleOpponentDeck(Combatant& opponent, RuleEnv& env) {
  for (int i = 1; i <= 7; ++i) {
    const int j = env.Random(8);
    std::swap(opponent.column[i].skill, opponent.column[j].skill);
  }
}

void ResetSide(Combatant& side) {
  side.life = 100;
  side.maxLife = 100;
  for (CommandSlot& slot : side.column) slot.ap = 9;
}

}  // namespace

void StartDuel(Duel& duel, RuleEnv& env, int stage, const ColumnSkills& arranged, const ColumnSkills& dealtDeck) {
  BattleState& b = duel.battle;
  duel.outcome = DuelOutcome::Undecided;
  duel.player.hitsTaken = 0;
  duel.opponent.hitsTaken = 0;
  b.lastDestroyed = 0;
  for (int i = 0; i < kRowCount; ++i) b.dispelOrder[i] = i;

  b.openingTimer = 0;
  duel.player.fireSealed = duel.player.iceSealed = 0;
  duel.opponent.fireSealed = duel.opponent.iceSealed = 0;
  b.stage = b.stageFought = stage;
  b.fireActivations = b.iceActivations = 0;
  b.phase = BattlePhase::Opening;
  b.stuckCount = 0;

  for (int i = 0; i < kRowCount; ++i) {
    duel.opponent.column[i].skill = dealtDeck[i];
    duel.player.column[i].skill = arranged[i];
    b.startingColumn[i] = arranged[i];
    b.mirrorColumn[i] = arranged[i];
    b.opponentDeck[i] = dealtDeck[i];
  }
  ShuffleOpponentDeck(duel.opponent, env);

  ResetSide(duel.player);
  ResetSide(duel.opponent);
  b.endTimer = 0;
  b.heartThreshold = 10 + env.Random(30);
  b.currentSkill = 0;
  b.pendingPower = 0;
  b.selectedRow = 1;
  // A MagesHeart of an earlier battle may have slid the middle column away.
  b.middleColumnX = kMiddleColumnHome;
  b.blockedTimer = 0;
}

}  // namespace zalmoa
