// Beginning and leaving a duel, and the small helpers every battle file uses.
#include "battle/background.h"
#include "battle/battle.h"
#include "battle/battle_rules.h"

#include <utility>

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
void ShuffleOpponentDeck(Combatant& opponent, Platform& platform) {
  for (int i = 1; i <= 7; ++i) {
    const int j = platform.Random(8);
    std::swap(opponent.column[i].skill, opponent.column[j].skill);
  }
}

void ResetSide(Combatant& side) {
  side.life = 100;
  side.maxLife = 100;
  for (CommandSlot& slot : side.column) slot.ap = 9;
}

}  // namespace

void StartBattle(GameState& game, Platform& platform, int stage, const std::array<SkillId, 10>& dealtDeck) {
  BattleState& b = game.battle;
  game.player.hitsTaken = 0;
  game.opponent.hitsTaken = 0;
  b.lastDestroyed = 0;
  for (int i = 0; i < kRowCount; ++i) b.dispelOrder[i] = i;

  GenerateBattleBackground(game, platform);

  platform.StopMusic(Music::M1);
  b.openingTimer = 0;
  game.player.fireSealed = game.player.iceSealed = 0;
  game.opponent.fireSealed = game.opponent.iceSealed = 0;
  b.stage = b.stageFought = stage;
  b.fireActivations = b.iceActivations = 0;
  b.phase = BattlePhase::Opening;
  b.stuckCount = 0;

  for (int i = 0; i < kRowCount; ++i) {
    game.opponent.column[i].skill = dealtDeck[i];
    b.columnBackup[i] = game.player.column[i].skill;
    b.mirrorColumn[i] = game.player.column[i].skill;
    b.opponentDeck[i] = dealtDeck[i];
  }
  ShuffleOpponentDeck(game.opponent, platform);
  game.box.newMark.fill(0);  // the rewards of the last result are no longer new

  game.scene = Scene::StageIntro;
  ResetSide(game.player);
  ResetSide(game.opponent);
  b.endTimer = 0;
  b.heartThreshold = 10 + platform.Random(30);
  b.currentSkill = 0;
  b.pendingPower = 0;
  b.selectedRow = 1;
  b.hitMarkX = -50;
  // A MagesHeart of an earlier battle may have slid the middle column away.
  b.middleColumnX = 340;
  b.blockedTimer = 0;
}

void EndBattle(GameState& game) {
  for (int i = 0; i < kRowCount; ++i) game.player.column[i].skill = game.battle.columnBackup[i];
}

}  // namespace zalmoa
