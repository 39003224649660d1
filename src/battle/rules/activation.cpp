// Starting a command: the player's press on a target button, the opponent's dispatch of its
// chosen row, the one-frame repeats of Thunder and StarPiece, and the pass of a player who has
// nothing usable left this turn.
#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

constexpr int kOpponentStarRepeatEndsAt = 21;

using Accepts = bool (*)(const Duel& duel);

constexpr bool any(const Duel&) { return true; }

bool bulletWithTarget(const Duel& duel) {
  return duel.battle.currentSkill == BulletOfOblivion && duel.battle.targetRow >= 1;
}
bool heartOrElixirWithTarget(const Duel& duel) {
  const SkillId skill = duel.battle.currentSkill;
  return (skill == MagesHeart || skill == ElixirOfOblivion) && duel.battle.targetRow >= 1;
}
bool healFromOwnRow(const Duel& duel) {
  const SkillId skill = duel.battle.currentSkill;
  return skill == Sunshine || skill == StarPiece || skill == PhilosophersStone;
}
bool coralCrownWhileAhead(const Duel& duel) {
  return duel.battle.currentSkill == CoralCrown && duel.opponent.life < duel.player.life;
}

struct ActivationRow {
  TargetButton button;
  CommandKind kind;
  Accepts accepts;
  int apSpent;  // heals pay when they land
  BattlePhase phase;
  bool clearsPower;
};

using B = TargetButton;
using C = CommandKind;
using P = BattlePhase;

// The first matching line is taken; any other press does nothing and spends nothing.
constexpr ActivationRow kActivation[] = {
    {B::Opponent, C::Attack, any, 1, P::PlayerAttack, false},
    {B::Opponent, C::Dispel, any, 1, P::PlayerDispel, false},
    {B::Opponent, C::ColumnShuffle, any, 1, P::PlayerShuffleOpponent, false},
    {B::Opponent, C::SlotTarget, bulletWithTarget, 1, P::PlayerSlotTarget, false},
    {B::Self, C::SelfHeal, healFromOwnRow, 0, P::PlayerHeal, false},
    {B::Self, C::SelfHeal, coralCrownWhileAhead, 0, P::PlayerHeal, false},
    {B::Self, C::SelfAp, any, 1, P::PlayerMoonlight, false},
    {B::Self, C::SlotTarget, heartOrElixirWithTarget, 1, P::PlayerSlotTarget, false},
    {B::Self, C::ColumnShuffle, any, 1, P::PlayerShuffleOwn, false},
    {B::Field, C::Field, any, 1, P::PlayerField, true},
    {B::Field, C::RowSwap, any, 1, P::PlayerLantern, true},
    {B::Field, C::Salvage, any, 1, P::PlayerSalvage, true},
    {B::Field, C::ApSet, any, 0, P::PlayerTwilight, true},
    {B::Field, C::Convert, any, 1, P::PlayerMatryoshka, true},
    {B::Field, C::ApDouble, any, 0, P::PlayerSpiritStone, true},
};

bool canEverBeActivated(CommandKind kind) {
  for (const ActivationRow& row : kActivation) {
    if (row.kind == kind) return true;
  }
  return false;
}

}  // namespace

bool ButtonServes(TargetButton button, CommandKind kind) {
  for (const ActivationRow& row : kActivation)
    if (row.button == button && row.kind == kind) return true;
  return false;
}

void ActivateCommand(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.buttonHeld != 1 || b.phase != BattlePhase::PlayerCommand) return;
  if (b.selectedRow < 1 || b.selectedRow > kRowCount) return;
  CommandSlot& slot = duel.player.row(b.selectedRow);
  if (slot.ap < 1) return;
  for (const ActivationRow& row : kActivation) {
    if (row.button != b.hoverTarget || row.kind != b.commandKind || !row.accepts(duel)) continue;
    Tell(env, duel, {.kind = BattleEventKind::Used, .side = Side::Player, .skill = slot.skill});
    slot.ap -= row.apSpent;
    if (row.clearsPower) b.pendingPower = 0;
    EnterPhase(b, row.phase);
    return;
  }
}

// When every row the stalemate check counted as usable is blocked by its condition or a seal,
// the player could only wait for a change that cannot come during his own turn. After a pause as
// long as the opponent's thinking, the turn passes by itself.
void StepBlockedTurnPass(Duel& duel) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::PlayerCommand) {
    b.blockedTimer = 0;
    return;
  }
  for (const CommandSlot& slot : duel.player.column) {
    if (slot.ap >= 1 && canEverBeActivated(kindOf(duel, slot.skill, Side::Player, true))) {
      b.blockedTimer = 0;
      return;
    }
  }
  if (++b.blockedTimer < kThinkingEndsAt) return;
  b.blockedTimer = 0;
  EnterPhase(b, BattlePhase::PlayerTurnEnd);
}

void StepRepeatPhases(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase == BattlePhase::PlayerThunderRepeat) {
    b.pendingPower = RandomBetween(env, 1, 3);
    duel.player.row(b.selectedRow).ap -= 1;
    EnterPhase(b, BattlePhase::PlayerAttack);
  }
  if (b.phase == BattlePhase::OpponentThunderRepeat) {
    b.pendingPower = RandomBetween(env, 1, 3);
    EnterPhase(b, BattlePhase::OpponentCommand);
  }
  if (b.phase == BattlePhase::PlayerStarRepeat) EnterPhase(b, BattlePhase::PlayerHeal);
  if (b.phase == BattlePhase::OpponentStarRepeat && ++b.phaseTimer >= kOpponentStarRepeatEndsAt) {
    EnterPhase(b, BattlePhase::OpponentHeal);
  }
}

namespace {

struct DispatchRow {
  CommandKind kind;
  BattlePhase phase;
  int apOnDispatch;  // the others pay when their effect lands
};

constexpr DispatchRow kDispatch[] = {
    {C::SelfHeal, P::OpponentHeal, 0},
    {C::SelfAp, P::OpponentMoonlight, 0},
    {C::Passive, P::OpponentTurnEnd, 0},
    {C::SlotTarget, P::OpponentMagesHeart, 1},
    {C::Field, P::OpponentField, 1},
    {C::ColumnShuffle, P::OpponentShuffle, 0},
    {C::RowSwap, P::OpponentLantern, 1},
    {C::Salvage, P::OpponentSalvage, 1},
    {C::Sacrifice, P::OpponentElixir, 1},
    {C::SacrificeShot, P::OpponentBullet, 1},
    {C::ApSet, P::OpponentTwilight, 1},
    {C::Convert, P::OpponentMatryoshka, 1},
    {C::Dispel, P::OpponentDispel, 1},
    {C::ApDouble, P::OpponentSpiritStone, 1},
};

}  // namespace

// The opponent's command other than an attack (which flies from OpponentCommand itself). A kind
// with no line, which the scores never choose, passes the turn rather than stall it.
void DispatchOpponentNonAttack(Duel& duel) {
  BattleState& b = duel.battle;
  for (const DispatchRow& row : kDispatch) {
    if (row.kind != b.commandKind) continue;
    if (b.opponentRow >= 0 && b.opponentRow < kRowCount) duel.opponent.column[b.opponentRow].ap -= row.apOnDispatch;
    EnterPhase(b, row.phase);
    return;
  }
  EnterPhase(b, BattlePhase::OpponentTurnEnd);
}

}  // namespace zalmoa
