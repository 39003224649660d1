// One battle frame. The order of the steps decides which value each rule sees (a value computed
// early in the frame is used later in the same frame), so it is kept here as one list.
#include "app/scenes.h"
#include "battle/battle_rules.h"

namespace zalmoa {
namespace {

// The press handler only runs while the button is down; on release the hold ends here.
void FollowButtonRelease(GameState& game) {
  if (game.buttonLatch == 0) game.battle.buttonHeld = 0;
}

// In the player's command phase the selected row's skill is the one shown, and the opponent's
// seals, which lasted through its own turn, fall away.
void ShowSelectedCommand(GameState& game) {
  BattleState& b = game.battle;
  if (b.selectedRow < 1) b.selectedRow = 1;
  if (b.phase != BattlePhase::PlayerCommand) return;
  b.currentSkill = b.selectedRow >= 1 && b.selectedRow <= kRowCount ? game.player.row(b.selectedRow).skill : NoSkill;
  game.opponent.fireSealed = 0;
  game.opponent.iceSealed = 0;
}

void ClampLives(GameState& game) {
  for (Combatant* side : {&game.player, &game.opponent}) {
    if (side->maxLife < side->life) side->life = side->maxLife;
    if (side->life < 1) side->life = 0;
    if (side->maxLife < 1) side->maxLife = 0;
  }
}

// A middle-column pick means something only to the skills that use one.
void ForgetTargetRowOfOtherSkills(GameState& game) {
  BattleState& b = game.battle;
  if (b.currentSkill != MagesHeart && b.currentSkill != ElixirOfOblivion && b.currentSkill != BulletOfOblivion) {
    b.targetRow = 0;
  }
}

}  // namespace

void BattleBookkeeping(GameState& game) {
  for (int i = 0; i < kRowCount; ++i) game.battle.mirrorColumn[i] = game.player.column[i].skill;
  game.battle.turnOdd = game.battle.turn % 2 != 0 ? 1 : 0;
}

void BattlePress(GameState& game, Platform& platform) { SamplePressForBattle(game, platform); }

void BattleStep(GameState& game, Platform& platform) {
  FollowButtonRelease(game);
  // 1. FlashBeat's destruction, then its pauses
  StepFlashBeatDestruction(game);
  StepFlashBeatPauses(game);
  // 2. SnakeHeart's delayed heals
  StepSnakeHeartTimers(game, platform);
  // 3. presence of the auto abilities; the pause after the player's attack
  TakeBattleCensus(game);
  StepPlayerAfterHitTimer(game);
  DrawBattleBackdrop(game, platform);
  // 4. the player's selected command
  ShowSelectedCommand(game);
  // 5. life clamps, player first
  ClampLives(game);
  // 6. column counts; guarding auto abilities back at AP 9
  TakeBattleCensus(game);
  KeepPassiveRowsAtNine(game);
  // 7. turn end and turn start
  StepPlayerTurnEnd(game);
  StepPlayerTrojan(game, platform);
  StepPlayerStalemateCheck(game);
  StepChangedRowsTimer(game);
  StepPlayerUpkeep(game);
  StepPlayerManaStone(game, platform);
  StepOpponentTurnEnd(game);
  StepOpponentTrojan(game, platform);
  StepOpponentUpkeep(game);
  StepOpponentManaStone(game, platform);
  // 8. the opponent's decision, then the AP limit
  StepOpponentThinking(game);
  TakeBattleCensus(game);
  LimitAp(game);
  ForgetTargetRowOfOtherSkills(game);
  DrawColumnsAndCard(game, platform);
  // 9. the forecast of the current skill, with the description panel
  StepForecast(game, platform);
  DrawRowHighlights(game, platform);
  // 10. repeats, then the player's activation
  StepRepeatPhases(game, platform);
  UpdateHoverTarget(game);
  ActivateCommand(game, platform);
  StepBlockedTurnPass(game);
  // 11. action phases: the player's and the shared effects, the opponent's dispatch, the opponent's
  StepPlayerActionPhases(game, platform);
  StepSharedEffectPhases(game, platform);
  DispatchOpponentCommand(game, platform);
  StepOpponentActionPhases(game, platform);
  DrawBattleAction(game, platform);
  // 12. the coin toss, the Lifeline revival and the end of the battle
  StepOpening(game, platform);
  StepLifelineRevival(game, platform);
  CheckBattleEnd(game, platform);
  DrawBattleOverlay(game, platform);
}

}  // namespace zalmoa
