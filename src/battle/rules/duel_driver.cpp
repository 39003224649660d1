// A duel's frame in its one order (duel_driver.h): the bookkeeping and the button in every scene,
// and the battle's rule steps as one list, cut where the battle scene draws a layer.
#include "battle/rules/duel_driver.h"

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

// Every frame in every scene: the middle column's copy of the player's skills, the odd turn.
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

// A decided battle leaves; the duel is undecided again.
DuelOutcome LeaveDecidedBattle(Duel& duel) {
  const DuelOutcome decided = duel.outcome;
  duel.outcome = DuelOutcome::Undecided;
  return decided;
}

}  // namespace

void RunDuelFrame(Duel& duel, RuleEnv& env, const DuelPointer& pointer, bool inBattle, DuelLatch button,
                  DuelFrameHost& host) {
  BeginDuelFrame(duel);
  // The press runs on every frame the button is down; the latch marks the press's first frame.
  if (pointer.down) {
    SamplePressForBattle(duel, env, BattlePointer{pointer.x, pointer.y, button.latch == 0, inBattle}, button.lastClick);
    host.TakeScenePresses();
    button.latch = 1;
  } else {
    button.latch = 0;
    button.lastClick = 0;
  }
  host.StepScenes();
}

DuelOutcome StepBattle(Duel& duel, RuleEnv& env, const DuelPointer& pointer, DuelPainter& painter) {
  // The press only runs while the button is down; on release the hold ends here.
  if (!pointer.down) ReleaseButton(duel);
  StepDuelOpening(duel, env);
  painter.AfterOpening();
  StepDuelTurn(duel, env);
  painter.AfterTurn();
  painter.AfterForecast(StepDuelForecast(duel, env));
  StepDuelAction(duel, env, pointer.x, pointer.y);
  painter.AfterAction();
  StepDuelEnd(duel, env);
  const DuelOutcome decided = LeaveDecidedBattle(duel);
  painter.AfterEnd(decided);
  return decided;
}

}  // namespace zalmoa
