// The rule steps of one battle frame. The order decides which value each rule sees (a value computed
// early in the frame is used later in the same frame), so it is kept here as one list, cut where the
// battle scene draws a layer: each layer shows what the rules before it have just decided.
#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

// In the player's command phase the selected row's skill is the one shown, and the opponent's
// seals, which lasted through its own turn, fall away.
void ShowSelectedCommand(Duel& duel) {
  BattleState& b = duel.battle;
  if (b.selectedRow < 1) b.selectedRow = 1;
  if (b.phase != BattlePhase::PlayerCommand) return;
  b.currentSkill = b.selectedRow >= 1 && b.selectedRow <= kRowCount ? duel.player.row(b.selectedRow).skill : NoSkill;
  duel.opponent.fireSealed = 0;
  duel.opponent.iceSealed = 0;
}

void ClampLives(Duel& duel) {
  for (Combatant* side : {&duel.player, &duel.opponent}) {
    if (side->maxLife < side->life) side->life = side->maxLife;
    if (side->life < 1) side->life = 0;
    if (side->maxLife < 1) side->maxLife = 0;
  }
}

// A middle-column pick means something only to the skills that use one.
void ForgetTargetRowOfOtherSkills(Duel& duel) {
  if (!takesTargetRow(duel.battle.currentSkill)) duel.battle.targetRow = 0;
}

}  // namespace

void BeginDuelFrame(Duel& duel) {
  for (int i = 0; i < kRowCount; ++i) duel.battle.mirrorColumn[i] = duel.player.column[i].skill;
  duel.battle.turnOdd = duel.battle.turn % 2 != 0 ? 1 : 0;
}

void StepDuelOpening(Duel& duel, RuleEnv& env) {
  // 1. FlashBeat's destruction, then its pauses
  StepFlashBeatDestruction(duel);
  StepFlashBeatPauses(duel);
  // 2. SnakeHeart's delayed heals
  StepSnakeHeartTimers(duel, env);
  // 3. presence of the auto abilities; the pause after the player's attack
  TakeBattleCensus(duel);
  StepPlayerAfterHitTimer(duel);
}

void StepDuelTurn(Duel& duel, RuleEnv& env) {
  // 4. the player's selected command
  ShowSelectedCommand(duel);
  // 5. life clamps, player first
  ClampLives(duel);
  // 6. column counts; guarding auto abilities back at AP 9
  TakeBattleCensus(duel);
  KeepPassiveRowsAtNine(duel);
  // 7. turn end and turn start
  StepPlayerTurnEnd(duel);
  StepTrojan(duel, env, Side::Player);
  StepPlayerStalemateCheck(duel);
  StepChangedRowsTimer(duel);
  StepUpkeep(duel, Side::Player);
  StepManaStone(duel, env, Side::Player);
  StepOpponentTurnEnd(duel);
  StepTrojan(duel, env, Side::Opponent);
  StepUpkeep(duel, Side::Opponent);
  StepManaStone(duel, env, Side::Opponent);
  // 8. the opponent's decision, then the AP limit
  StepOpponentThinking(duel);
  TakeBattleCensus(duel);
  LimitAp(duel);
  ForgetTargetRowOfOtherSkills(duel);
}

// 9. the forecast of the current skill
bool StepDuelForecast(Duel& duel, RuleEnv& env) { return StepForecast(duel, env); }

void StepDuelAction(Duel& duel, RuleEnv& env, int mouseX, int mouseY) {
  // 10. repeats, then the player's activation
  StepRepeatPhases(duel, env);
  UpdateHoverTarget(duel, mouseX, mouseY);
  ActivateCommand(duel, env);
  StepBlockedTurnPass(duel);
  // 11. action phases: the player's and the shared effects, the opponent's dispatch, the opponent's
  StepPlayerActionPhases(duel, env);
  StepSharedEffectPhases(duel, env);
  DispatchOpponentCommand(duel, env);
  StepOpponentActionPhases(duel, env);
}

void StepDuelEnd(Duel& duel, RuleEnv& env) {
  // 12. the coin toss, the Lifeline revival and the end of the battle
  StepOpening(duel, env);
  StepLifelineRevival(duel, env);
  CheckBattleEnd(duel, env);
}

void StepDuel(Duel& duel, RuleEnv& env, int mouseX, int mouseY) {
  StepDuelOpening(duel, env);
  StepDuelTurn(duel, env);
  StepDuelForecast(duel, env);
  StepDuelAction(duel, env, mouseX, mouseY);
  StepDuelEnd(duel, env);
}

}  // namespace zalmoa
