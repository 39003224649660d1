// The turn around the commands: the coin toss, ManaStone and the turn counter at the start of a
// turn, the stalemate check, compaction and TrojanHorse at its end, the Lifeline revival and the
// end of the battle.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_rules.h"

namespace zalmoa {
namespace {

// The markers of a cancelled hit stay over the defender until the attacker's next turn begins.
void BeginTurn(GameState& game, Side side) {
  BattleState& b = game.battle;
  sideOf(game, otherSide(side)).cancelMark = 0;
  b.matryoshkaLid = 0;
  const bool movedFirst = (side == Side::Opponent) == (b.opponentFirst != 0);
  if (movedFirst) ++b.turn;
}

// ManaStone heals 1 per ManaStone row when its walker arrives.
void ManaStoneHeal(GameState& game, Platform& platform, Side side) {
  BattleState& b = game.battle;
  sideOf(game, side).life += b.manaCount;
  b.healShown = b.manaCount;
  b.healNumberX = portraitXOf(side);
  b.healNumberY = kPortraitY;
  b.manaCount = 0;
  b.manaX = 0;
  b.manaLeaveX = side == Side::Player ? -1 : 1;
  platform.PlaySound(Sound::Pyoro57a);
}

// TrojanHorse costs its holder 3 life, 7 with SevenStars; it is not a hit, so nothing cancels it.
void TrojanDamage(GameState& game, Platform& platform, Side holder) {
  BattleState& b = game.battle;
  Combatant& side = sideOf(game, holder);
  Combatant& other = sideOf(game, otherSide(holder));
  b.trojanDamage = side.has(SevenStars) ? 7 : 3;
  side.life = std::max(0, side.life - b.trojanDamage);
  if (other.has(SnakeHeart)) StartSnakeHeal(other);
  b.trojanX = 0;
  b.trojanLeaveX = holder == Side::Player ? -1 : 1;
  b.hitMarkX = portraitXOf(holder);
  b.hitMarkY = kPortraitY;
  platform.PlaySound(Sound::Smoke00);
}

void EndCommandOfTurn(BattleState& b) {
  b.commandKind = CommandKind::None;
  b.selectedRow = kNoRow;
}

void ForceBattleOver(BattleState& b, Platform& platform) {
  if (b.phase == BattlePhase::BattleOver) return;
  EnterPhase(b, BattlePhase::BattleOver);
  platform.StopMusic(Music::N28);
}

void LeaveBattle(GameState& game, Platform& platform, Scene next) {
  EndBattle(game);
  platform.PlayMusic(Music::M1, true);
  game.scene = next;
}

}  // namespace

// Nine passes move every skill, with its AP, up into the empty rows above it.
void CompactColumn(CommandColumn& column) {
  for (int pass = 0; pass < 9; ++pass) {
    for (int r = 0; r < kRowCount - 1; ++r) {
      if (column[r].skill != NoSkill) continue;
      column[r] = column[r + 1];
      column[r + 1] = CommandSlot{NoSkill, 0};
    }
  }
}

int countUnusableRows(const Combatant& player) {
  int unusable = 0;
  for (const CommandSlot& slot : player.column) {
    if (slot.skill == NoSkill || isAutoAbility(slot.skill) || slot.ap < 1) ++unusable;
  }
  return unusable;
}

void StepOpening(GameState& game, Platform& platform) {
  BattleState& b = game.battle;
  if (b.phase != BattlePhase::Opening) return;
  if (++b.openingTimer < 11) return;
  const bool opponentFirst = platform.Random(1) == 0;  // the coin toss
  b.opponentFirst = opponentFirst ? 1 : 0;
  EnterPhase(b, opponentFirst ? BattlePhase::OpponentUpkeep : BattlePhase::PlayerUpkeep);
  b.turn = 0;
  b.pendingPower = 0;
  b.selectedRow = 1;
}

void StepPlayerUpkeep(GameState& game) {
  BattleState& b = game.battle;
  if (b.phase != BattlePhase::PlayerUpkeep) return;
  if (game.player.has(ManaStone)) {
    b.manaX = 1;
    b.manaCount = game.player.held[ManaStone];
  }
  EnterPhase(b, BattlePhase::PlayerManaStone);
}

void StepPlayerManaStone(GameState& game, Platform& platform) {
  BattleState& b = game.battle;
  if (b.phase != BattlePhase::PlayerManaStone) return;
  if (b.manaX == 0) {
    BeginTurn(game, Side::Player);
    EnterPhase(b, BattlePhase::PlayerStalemateCheck);
    return;
  }
  b.manaX += 2;
  if (b.manaX >= 61) ManaStoneHeal(game, platform, Side::Player);
}

void StepPlayerStalemateCheck(GameState& game) {
  BattleState& b = game.battle;
  if (b.phase != BattlePhase::PlayerStalemateCheck) return;
  b.stuckCount = countUnusableRows(game.player);
  if (b.stuckCount < kRowCount) EnterPhase(b, BattlePhase::PlayerCommand);
}

void StepPlayerTurnEnd(GameState& game) {
  BattleState& b = game.battle;
  if (b.phase != BattlePhase::PlayerTurnEnd) return;
  EndCommandOfTurn(b);
  if (game.player.has(TrojanHorse)) b.trojanX = 1;
  CompactColumn(game.player.column);
  CompactColumn(game.opponent.column);
  EnterPhase(b, BattlePhase::PlayerTrojan);
}

void StepPlayerTrojan(GameState& game, Platform& platform) {
  BattleState& b = game.battle;
  if (b.phase != BattlePhase::PlayerTrojan) return;
  if (b.trojanX == 0) {
    EnterPhase(b, BattlePhase::OpponentUpkeep);
    return;
  }
  b.trojanX += 2;
  if (b.trojanX >= 61) TrojanDamage(game, platform, Side::Player);
}

void StepOpponentUpkeep(GameState& game) {
  BattleState& b = game.battle;
  if (b.phase != BattlePhase::OpponentUpkeep) return;
  if (game.opponent.has(ManaStone)) {
    b.manaX = -1;
    b.manaCount = game.opponent.held[ManaStone];
  }
  EnterPhase(b, BattlePhase::OpponentManaStone);
}

void StepOpponentManaStone(GameState& game, Platform& platform) {
  BattleState& b = game.battle;
  if (b.phase != BattlePhase::OpponentManaStone) return;
  if (b.manaX == 0) {
    BeginTurn(game, Side::Opponent);
    EnterPhase(b, BattlePhase::OpponentThinking);
    return;
  }
  b.manaX -= 2;
  if (b.manaX < -60) ManaStoneHeal(game, platform, Side::Opponent);
}

void StepOpponentTurnEnd(GameState& game) {
  BattleState& b = game.battle;
  if (b.phase != BattlePhase::OpponentTurnEnd) return;
  if (game.opponent.has(TrojanHorse)) b.trojanX = -1;
  CompactColumn(game.player.column);
  CompactColumn(game.opponent.column);
  b.currentSkill = NoSkill;
  EndCommandOfTurn(b);
  b.opponentHitLanded = 0;
  EnterPhase(b, BattlePhase::OpponentTrojan);
}

void StepOpponentTrojan(GameState& game, Platform& platform) {
  BattleState& b = game.battle;
  if (b.phase != BattlePhase::OpponentTrojan) return;
  if (b.trojanX == 0) {
    b.opponentRow = kNoOpponentRow;
    b.currentSkill = NoSkill;
    b.selectedRow = kNoRow;
    b.pendingPower = 0;
    b.hitDamage = 0;
    EnterPhase(b, BattlePhase::PlayerUpkeep);
    return;
  }
  b.trojanX -= 2;
  if (b.trojanX < -60) TrojanDamage(game, platform, Side::Opponent);
}

// Changed-row marks show for 26 frames, counted from the first of them.
void StepChangedRowsTimer(GameState& game) {
  BattleState& b = game.battle;
  bool anyMark = false;
  for (const Combatant* side : {&game.player, &game.opponent}) {
    for (const int mark : side->changedRows) anyMark = anyMark || mark != 0;
  }
  if (!anyMark) return;
  if (++b.changedRowsTimer < 26) return;
  b.changedRowsTimer = 0;
  game.player.changedRows.fill(0);
  game.opponent.changedRows.fill(0);
}

// A knocked-out side with Lifeline loses all its Lifeline rows and gets 1 life back when the
// falling sprite passes its portrait, 39 frames later; it cannot lose meanwhile. Both this and the
// end check look at the rows as the action phases left them: a killing hit may have just turned a
// row into Lifeline (BaroqueStone) or destroyed the last one (MegatonHammer).
void StepLifelineRevival(GameState& game, Platform& platform) {
  for (const Side side : {Side::Opponent, Side::Player}) {
    Combatant& s = sideOf(game, side);
    if (!s.lifelineFalling && s.life < 1 && s.holdsNow(Lifeline)) {
      for (int r = 1; r <= kRowCount; ++r) {
        if (s.row(r).skill != Lifeline) continue;
        s.row(r).skill = NoSkill;
        MarkRow(s, r);
      }
      s.lifelineFalling = 1;
      s.lifelineX = portraitXOf(side) - 5;
      s.lifelineY = 0;
    }
    if (!s.lifelineFalling) continue;
    s.lifelineY += 5;
    if (s.lifelineY <= kPortraitY) continue;
    s.lifelineY = 800;
    s.lifelineFalling = 0;
    s.life = 1;
    platform.PlaySound(Sound::Mecha10);
  }
}

// Victory, defeat and stalemate force BattleOver every frame they hold. When both sides are down,
// both advance endTimer, so the victory comes first: a double knock-out is a win.
void CheckBattleEnd(GameState& game, Platform& platform) {
  BattleState& b = game.battle;
  const auto isDown = [](const Combatant& s) { return s.life < 1 && !s.holdsNow(Lifeline) && !s.lifelineFalling; };

  if (isDown(game.opponent)) {
    ForceBattleOver(b, platform);
    if (++b.endTimer >= 121) {
      LeaveBattle(game, platform, Scene::BattleWon);
      return;
    }
  }
  const bool lost = isDown(game.player);
  const bool stalemate = b.stuckCount >= kRowCount;
  for (const bool defeated : {lost, stalemate}) {
    if (!defeated) continue;
    ForceBattleOver(b, platform);
    if (++b.endTimer >= 261) {
      LeaveBattle(game, platform, Scene::StageSelect);
      return;
    }
  }
}

}  // namespace zalmoa
