// The rules of the duel shared between the battle's files. Each operation takes the whole game
// state; the platform is passed where a rule draws a random number or plays a sound.
#pragma once

#include "app/game_state.h"
#include "battle/battle_state.h"
#include "platform/platform.h"

namespace zalmoa {

// ---- sides and small helpers (battle_setup.cpp)
inline Combatant& sideOf(GameState& game, Side side) {
  return side == Side::Player ? game.player : game.opponent;
}
inline const Combatant& sideOf(const GameState& game, Side side) {
  return side == Side::Player ? game.player : game.opponent;
}
inline constexpr int kPlayerPortraitX = 50;
inline constexpr int kOpponentPortraitX = 520;
inline constexpr int kPortraitY = 190;
constexpr int portraitXOf(Side side) { return side == Side::Player ? kPlayerPortraitX : kOpponentPortraitX; }

// A rule draw from lo to hi, both included.
inline int RandomBetween(Platform& platform, int lo, int hi) { return lo + platform.Random(hi - lo); }

void EnterPhase(BattleState& battle, BattlePhase phase);
bool isInGroup(SkillId skill, Element element);  // the skill's element is that element
void MarkRow(Combatant& side, int row);
void MarkAllRows(Combatant& side);

// ---- census (census.cpp)
// Presence of every skill and the rows per element, for one side.
void TakeCensus(Combatant& side);
void TakeBattleCensus(GameState& game);  // both sides and playerFilledRows
void KeepPassiveRowsAtNine(GameState& game);
void LimitAp(GameState& game);
bool isPassiveSkill(SkillId skill);

// ---- turn flow (phases_turn.cpp)
void StepPlayerTurnEnd(GameState& game);
void StepPlayerTrojan(GameState& game, Platform& platform);
void StepPlayerStalemateCheck(GameState& game);
void StepChangedRowsTimer(GameState& game);
void StepPlayerUpkeep(GameState& game);
void StepPlayerManaStone(GameState& game, Platform& platform);
void StepOpponentTurnEnd(GameState& game);
void StepOpponentTrojan(GameState& game, Platform& platform);
void StepOpponentUpkeep(GameState& game);
void StepOpponentManaStone(GameState& game, Platform& platform);
void StepOpening(GameState& game, Platform& platform);
void StepLifelineRevival(GameState& game, Platform& platform);
void CheckBattleEnd(GameState& game, Platform& platform);
void CompactColumn(CommandColumn& column);
int countUnusableRows(const Combatant& player);

// ---- forecast (forecast.cpp)
// Sets commandKind, pendingPower and pendingElement for a skill used by one side. With
// keepSideValues the values taken from one side's state keep the last frame's value (the opponent's
// after-hit, heal and Moonlight phases).
void Forecast(GameState& game, Platform& platform, SkillId skill, Side user, bool keepSideValues);
// The kind alone, without drawing random numbers; the player's seals apply when sealsApply.
CommandKind kindOf(const GameState& game, SkillId skill, Side user, bool sealsApply);
void StepForecast(GameState& game, Platform& platform);

// ---- hits (resolve_hit.cpp)
void LaunchHit(GameState& game, Side attacker);
void ResolveHit(GameState& game, Platform& platform, Side attacker);
void StartSnakeHeal(Combatant& holder);
void StepSnakeHeartTimers(GameState& game, Platform& platform);
void StepFlashBeatDestruction(GameState& game);

// ---- effects (effects_*.cpp)
int healAmountOf(const GameState& game, SkillId skill, Side user, int rowAp);
void ApplyHeal(GameState& game, Platform& platform, Side user, int amount);
void ApplyMoonlight(GameState& game, Platform& platform, Side user);
void ApplyMagesHeart(GameState& game, Platform& platform, Side user, int targetRow, int ownRow);
void ApplyTwilightOrb(GameState& game, Platform& platform);
void ApplySpiritStone(GameState& game, Platform& platform);
void ApplyShuffle(GameState& game, Platform& platform, Side owner);
void ApplyLantern(GameState& game);
void ApplySalvage(GameState& game, Platform& platform);
void ApplyMatryoshka(GameState& game, Platform& platform);
void ApplyDispel(GameState& game, Platform& platform, Side target);
void Sacrifice(GameState& game, Side owner, int row);  // row 1..10
void ApplyInferno(GameState& game, Platform& platform, Side caster);
void ApplyTempest(GameState& game, Platform& platform);
int opponentMagesHeartTarget(const GameState& game, Platform& platform);

// ---- the opponent's decisions (opponent_ai.cpp)
inline constexpr int kPass = 0;
int ChooseOpponentCommand(GameState& game);       // row 1..10, or kPass
int ChooseSacrifice(GameState& game, Platform& platform);  // row 1..10, or 0 for none
void ScoreOpponentRows(GameState& game, std::array<int, kRowCount>& slotScore);

// ---- the player's input (player_input.cpp)
void SamplePressForBattle(GameState& game, Platform& platform);
void UpdateHoverTarget(GameState& game);

// ---- activation and action phases (activation.cpp, phases_player.cpp, phases_opponent.cpp)
void StepRepeatPhases(GameState& game, Platform& platform);
void ActivateCommand(GameState& game, Platform& platform);
void StepBlockedTurnPass(GameState& game);
void DispatchOpponentNonAttack(GameState& game);
void StepFlashBeatPauses(GameState& game);
void StepLantern(GameState& game, Platform& platform, BattlePhase phase, BattlePhase next);
void StepPlayerAfterHitTimer(GameState& game);
void StepPlayerActionPhases(GameState& game, Platform& platform);
void StepSharedEffectPhases(GameState& game, Platform& platform);
void StepOpponentThinking(GameState& game);
void DispatchOpponentCommand(GameState& game, Platform& platform);
void StepOpponentActionPhases(GameState& game, Platform& platform);

// ---- drawing, filled in by the battle screen (battle_draw.cpp)
void DrawBattleBackdrop(GameState& game, Platform& platform);
void DrawColumnsAndCard(GameState& game, Platform& platform);
void DrawDescriptionPanel(GameState& game, Platform& platform);
void DrawRowHighlights(GameState& game, Platform& platform);
void DrawBattleAction(GameState& game, Platform& platform);
void DrawBattleOverlay(GameState& game, Platform& platform);

}  // namespace zalmoa
