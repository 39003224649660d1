// The turn around the commands: the coin toss, ManaStone and the turn counter at the start of a
// turn, the stalemate check, compaction and TrojanHorse at its end, the Lifeline revival and the
// end of the battle.
#include <algorithm>

#include "battle/rules/rules.h"

namespace zalmoa {
namespace {


// A cancelled hit's mark stays on the defender until the attacker's next turn begins. The icons
// over the portraits are the effects' own: told of every turn start, they also take down those a
// field attack left on both sides, and close the Matryoshka's lid.
void BeginTurn(Duel& duel, RuleEnv& env, Side side) {
  BattleState& b = duel.battle;
  sideOf(duel, otherSide(side)).cancelMark = 0;
  env.Show(Mark::TurnBegins, side);
  const bool movedFirst = (side == Side::Opponent) == (b.opponentFirst != 0);
  if (movedFirst) ++b.turn;
}

// ManaStone heals 1 per ManaStone row when its walker arrives.
void ManaStoneHeal(Duel& duel, RuleEnv& env, Side side) {
  BattleState& b = duel.battle;
  sideOf(duel, side).life += b.manaCount;
  env.Show(Mark::HealNumber, side, b.manaCount);
  Tell(env, duel, {.kind = BattleEventKind::Heal, .side = side, .skill = ManaStone, .value = b.manaCount});
  b.manaCount = 0;
  b.manaX = 0;
  env.Show(Mark::ManaStoneLeaves, side);
  env.Play(Cue::Heal);
}

// TrojanHorse costs its holder 3 life, 7 with SevenStars; it is not a hit, so nothing cancels it.
void TrojanDamage(Duel& duel, RuleEnv& env, Side holder) {
  BattleState& b = duel.battle;
  Combatant& side = sideOf(duel, holder);
  Combatant& other = sideOf(duel, otherSide(holder));
  b.trojanDamage = side.has(SevenStars) ? 7 : 3;
  side.life = std::max(0, side.life - b.trojanDamage);
  Tell(env, duel, {.kind = BattleEventKind::Damage, .side = holder, .skill = TrojanHorse, .value = b.trojanDamage});
  if (other.has(SnakeHeart)) StartSnakeHeal(other);
  b.trojanX = 0;
  env.Show(Mark::TrojanLeaves, holder);
  env.Show(Mark::HitMarker, holder);
  env.Play(Cue::Strike);
}

// Each side's walkers: its phases, and the way they walk (the player's from the left, +2 a frame,
// the opponent's from the right, -2). A walker acts when it has come 61 px from where it started.
struct TurnEdge {
  BattlePhase upkeep, manaStone, afterManaStone, trojan;
  int direction;
};
constexpr TurnEdge kPlayerEdge{BattlePhase::PlayerUpkeep, BattlePhase::PlayerManaStone,
                               BattlePhase::PlayerStalemateCheck, BattlePhase::PlayerTrojan, 1};
constexpr TurnEdge kOpponentEdge{BattlePhase::OpponentUpkeep, BattlePhase::OpponentManaStone,
                                 BattlePhase::OpponentThinking, BattlePhase::OpponentTrojan, -1};
constexpr const TurnEdge& edgeOf(Side side) { return side == Side::Player ? kPlayerEdge : kOpponentEdge; }
constexpr int kWalkerStep = 2;
constexpr int kWalkerArrivesAt = 61;

// Moves a walker on; true when it has arrived.
bool WalkOn(int& x, int direction) {
  x += kWalkerStep * direction;
  return x * direction >= kWalkerArrivesAt;
}

// After the opponent's TrojanHorse has left, the opponent's command is forgotten before the player's
// turn begins.
void ForgetOpponentCommand(BattleState& b) {
  b.opponentRow = kNoOpponentRow;
  b.currentSkill = NoSkill;
  b.selectedRow = kNoRow;
  b.pendingPower = 0;
  b.hitDamage = 0;
}

void EndCommandOfTurn(BattleState& b) {
  b.commandKind = CommandKind::None;
  b.selectedRow = kNoRow;
}

void ForceBattleOver(BattleState& b, RuleEnv& env) {
  if (b.phase == BattlePhase::BattleOver) return;
  EnterPhase(b, BattlePhase::BattleOver);
  env.Play(Cue::BattleMusicStops);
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

void StepOpening(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::Opening) return;
  if (++b.openingTimer < kCoinTossAt) return;
  const bool opponentFirst = env.Random(1) == 0;  // the coin toss
  b.opponentFirst = opponentFirst ? 1 : 0;
  EnterPhase(b, opponentFirst ? BattlePhase::OpponentUpkeep : BattlePhase::PlayerUpkeep);
  b.turn = 0;
  b.pendingPower = 0;
  b.selectedRow = 1;
}

// The turn's start: a side holding ManaStone sends its walker, which heals on arrival; when it has
// gone (or there was none) the side's turn begins.
void StepUpkeep(Duel& duel, Side side) {
  BattleState& b = duel.battle;
  const TurnEdge& edge = edgeOf(side);
  if (b.phase != edge.upkeep) return;
  const Combatant& own = duel.side(side);
  if (own.has(ManaStone)) {
    b.manaX = edge.direction;
    b.manaCount = own.held[ManaStone];
  }
  EnterPhase(b, edge.manaStone);
}

void StepManaStone(Duel& duel, RuleEnv& env, Side side) {
  BattleState& b = duel.battle;
  const TurnEdge& edge = edgeOf(side);
  if (b.phase != edge.manaStone) return;
  if (b.manaX == 0) {
    BeginTurn(duel, env, side);
    EnterPhase(b, edge.afterManaStone);
    return;
  }
  if (WalkOn(b.manaX, edge.direction)) ManaStoneHeal(duel, env, side);
}

// The turn's end: a side holding TrojanHorse sends its walker, which strikes its own side on arrival;
// when it has gone (or there was none) the other side's turn starts.
void StepTrojan(Duel& duel, RuleEnv& env, Side side) {
  BattleState& b = duel.battle;
  const TurnEdge& edge = edgeOf(side);
  if (b.phase != edge.trojan) return;
  if (b.trojanX == 0) {
    if (side == Side::Opponent) ForgetOpponentCommand(b);
    EnterPhase(b, edgeOf(otherSide(side)).upkeep);
    return;
  }
  if (WalkOn(b.trojanX, edge.direction)) TrojanDamage(duel, env, side);
}

void StepPlayerStalemateCheck(Duel& duel) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::PlayerStalemateCheck) return;
  b.stuckCount = countUnusableRows(duel.player);
  if (b.stuckCount < kRowCount) EnterPhase(b, BattlePhase::PlayerCommand);
}

void StepPlayerTurnEnd(Duel& duel) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::PlayerTurnEnd) return;
  EndCommandOfTurn(b);
  if (duel.player.has(TrojanHorse)) b.trojanX = 1;
  CompactColumn(duel.player.column);
  CompactColumn(duel.opponent.column);
  EnterPhase(b, BattlePhase::PlayerTrojan);
}

void StepOpponentTurnEnd(Duel& duel) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::OpponentTurnEnd) return;
  if (duel.opponent.has(TrojanHorse)) b.trojanX = -1;
  CompactColumn(duel.player.column);
  CompactColumn(duel.opponent.column);
  b.currentSkill = NoSkill;
  EndCommandOfTurn(b);
  b.opponentHitLanded = 0;
  EnterPhase(b, BattlePhase::OpponentTrojan);
}

// Changed-row marks show for 26 frames, counted from the first of them.
void StepChangedRowsTimer(Duel& duel) {
  BattleState& b = duel.battle;
  bool anyMark = false;
  for (const Combatant* side : {&duel.player, &duel.opponent}) {
    for (const int mark : side->changedRows) anyMark = anyMark || mark != 0;
  }
  if (!anyMark) return;
  if (++b.changedRowsTimer < kChangedRowsShowFor) return;
  b.changedRowsTimer = 0;
  duel.player.changedRows.fill(0);
  duel.opponent.changedRows.fill(0);
}

// A knocked-out side with Lifeline loses all its Lifeline rows and gets 1 life back when the
// falling sprite passes its portrait, 39 frames later; it cannot lose meanwhile. Both this and the
// end check look at the rows as the action phases left them: a killing hit may have just turned a
// row into Lifeline (BaroqueStone) or destroyed the last one (MegatonHammer).
void StepLifelineRevival(Duel& duel, RuleEnv& env) {
  for (const Side side : {Side::Opponent, Side::Player}) {
    Combatant& s = sideOf(duel, side);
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
    env.Play(Cue::Gear);
    Tell(env, duel, {.kind = BattleEventKind::LifelineRevived, .side = side, .skill = Lifeline, .value = 1});
  }
}

// Victory, defeat and stalemate force BattleOver every frame they hold. When both sides are down,
// both advance endTimer, so the victory comes first: a double knock-out is a win.
void CheckBattleEnd(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  const auto isDown = [](const Combatant& s) { return s.life < 1 && !s.holdsNow(Lifeline) && !s.lifelineFalling; };

  if (isDown(duel.opponent)) {
    ForceBattleOver(b, env);
    if (++b.endTimer >= kWinEndsAt) {
      duel.outcome = DuelOutcome::Won;
      return;
    }
  }
  const bool lost = isDown(duel.player);
  const bool stalemate = b.stuckCount >= kRowCount;
  for (const bool defeated : {lost, stalemate}) {
    if (!defeated) continue;
    ForceBattleOver(b, env);
    if (++b.endTimer >= kDefeatEndsAt) {
      duel.outcome = DuelOutcome::Lost;
      return;
    }
  }
}

}  // namespace zalmoa
