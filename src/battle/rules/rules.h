// The rules of a duel, shared between the rule files. Each step takes the Duel it changes and, where
// it draws a random number, starts a sound or leaves a mark for the effects, the rule environment.
// Nothing here draws: the duel driver (duel_driver.h) calls these steps in the frame order, and the
// battle scene draws in between.
#pragma once

#include <array>

#include "battle/layout.h"
#include "battle/rules/duel.h"
#include "battle/rules/rule_env.h"

namespace zalmoa {

// ---- sides and small helpers (duel_setup.cpp)
inline Combatant& sideOf(Duel& duel, Side side) { return duel.side(side); }
inline const Combatant& sideOf(const Duel& duel, Side side) { return duel.side(side); }
// Tells the environment of a deed, stamped with the turn it happened in.
inline void Tell(RuleEnv& env, const Duel& duel, BattleEvent event) {
  event.turn = duel.battle.turn;
  env.Tell(event);
}
constexpr int portraitXOf(Side side) { return side == Side::Player ? kPlayerPortraitX : kOpponentPortraitX; }

// Whether a skill asks the player for a row of the middle column.
constexpr bool takesTargetRow(SkillId skill) {
  return skill == MagesHeart || skill == ElixirOfOblivion || skill == BulletOfOblivion;
}

// False while the skill's condition (lives, turn parity) or a seal rules it out for that side. It
// reads the turn parity taken as the frame began, as the columns show it; the forecast, which
// decides the command, reads the turn itself later in the frame, and only the player's seals.
bool usableNow(const Duel& duel, SkillId skill, Side side);

// Resets both sides for the stage, takes the player's skills from the arranged column, deals the
// opponent's rows (rows 2..8 shuffled) and waits for the coin toss. The duel plays on its own copy:
// whatever the battle does to the player's rows, the arrangement stays as it was.
void StartDuel(Duel& duel, RuleEnv& env, int stage, const ColumnSkills& arranged, const ColumnSkills& dealtDeck);

void EnterPhase(BattleState& battle, BattlePhase phase);
bool isInGroup(SkillId skill, Element element);  // the skill's element is that element
void MarkRow(Combatant& side, int row);
void MarkAllRows(Combatant& side);

// ---- census (census.cpp)
// Presence of every skill and the rows per element, for one side.
void TakeCensus(Combatant& side);
void TakeBattleCensus(Duel& duel);  // both sides and playerFilledRows
void KeepPassiveRowsAtNine(Duel& duel);
void LimitAp(Duel& duel);
// An auto ability that only guards: it never spends AP.
constexpr bool isPassiveSkill(SkillId skill) {
  switch (skill) {
    case NullPhysical: case NullFire: case NullIce: case NullElectric: case NullWind:
    case NullLight: case NullDark: case TrojanHorse: case NullMagic:
      return true;
    default:
      return false;
  }
}

// ---- turn flow (phases_turn.cpp)
// Changed-row marks show for this many frames, counted from the first of them.
inline constexpr int kChangedRowsShowFor = 26;
void StepPlayerTurnEnd(Duel& duel);
void StepPlayerStalemateCheck(Duel& duel);
void StepChangedRowsTimer(Duel& duel);
void StepOpponentTurnEnd(Duel& duel);
// The walkers at a turn's edges, for either side: ManaStone at the start, TrojanHorse at the end.
void StepUpkeep(Duel& duel, Side side);
void StepManaStone(Duel& duel, RuleEnv& env, Side side);
void StepTrojan(Duel& duel, RuleEnv& env, Side side);
// The coin toss falls on this frame of the opening.
inline constexpr int kCoinTossAt = 11;
void StepOpening(Duel& duel, RuleEnv& env);
void StepLifelineRevival(Duel& duel, RuleEnv& env);
// A decided battle stays in BattleOver until endTimer reaches these, then sets duel.outcome.
inline constexpr int kWinEndsAt = 121;
inline constexpr int kDefeatEndsAt = 261;
void CheckBattleEnd(Duel& duel, RuleEnv& env);
void CompactColumn(CommandColumn& column);
int countUnusableRows(const Combatant& player);

// ---- forecast (forecast.cpp)
// Sets commandKind, pendingPower and pendingElement for a skill used by one side. With
// keepSideValues the values taken from one side's state keep the last frame's value (the opponent's
// after-hit, heal and Moonlight phases).
void Forecast(Duel& duel, RuleEnv& env, SkillId skill, Side user, bool keepSideValues);
// The kind alone, without drawing random numbers; the player's seals apply when sealsApply.
CommandKind kindOf(const Duel& duel, SkillId skill, Side user, bool sealsApply);
// True when a command was forecast this frame: the description panel shows it.
bool StepForecast(Duel& duel, RuleEnv& env);

// ---- hits (resolve_hit.cpp)
void LaunchHit(Duel& duel, Side attacker);
void ResolveHit(Duel& duel, RuleEnv& env, Side attacker);
// What follows a landed hit: a LifeDrain that was not nullified drains, a Thunder that no Electric
// skill stopped strikes again while its row has AP left, anything else pauses after the hit.
void EnterPhaseAfterHit(BattleState& battle, Side attacker, int rowAp);
void StartSnakeHeal(Combatant& holder);
void StepSnakeHeartTimers(Duel& duel, RuleEnv& env);
void StepFlashBeatDestruction(Duel& duel, RuleEnv& env);

// ---- effects (effects_*.cpp)
int healAmountOf(const Duel& duel, SkillId skill, Side user, int rowAp);
void ApplyHeal(Duel& duel, RuleEnv& env, Side user, int amount);
void ApplyMoonlight(Duel& duel, RuleEnv& env, Side user);
void ApplyMagesHeart(Duel& duel, RuleEnv& env, Side user, int targetRow, int ownRow);
void ApplyTwilightOrb(Duel& duel, RuleEnv& env);
void ApplySpiritStone(Duel& duel, RuleEnv& env);
void ApplyShuffle(Duel& duel, RuleEnv& env, Side owner);
void ApplyLantern(Duel& duel);
void ApplySalvage(Duel& duel, RuleEnv& env);
void ApplyMatryoshka(Duel& duel, RuleEnv& env);
void ApplyDispel(Duel& duel, RuleEnv& env, Side target);
void Sacrifice(Duel& duel, RuleEnv& env, Side owner, int row);  // row 1..10
void ApplyInferno(Duel& duel, RuleEnv& env, Side caster);
void ApplyTempest(Duel& duel, RuleEnv& env, Side caster);
int opponentMagesHeartTarget(const Duel& duel, RuleEnv& env);

// ---- the opponent's decisions (opponent_ai.cpp)
inline constexpr int kPass = 0;
int ChooseOpponentCommand(Duel& duel);       // row 1..10, or kPass
int ChooseSacrifice(Duel& duel, RuleEnv& env);  // row 1..10, or 0 for none
bool isPrecious(SkillId skill);                 // a skill the sacrifice never gives up
void ScoreOpponentRows(Duel& duel, std::array<int, kRowCount>& slotScore);

// ---- the player's input (player_input.cpp)
// The button as the battle sees it in one frame: where it is, and whether this is a new press.
struct BattlePointer {
  int x = 0, y = 0;
  bool newPress = false;
  bool inBattle = false;  // presses outside the battle scene count only for the StatueThrow mash
};
// Runs on every frame the left button is down, in every scene. lastClick keeps which pick the
// last click sound was played for, so a held press clicks once per change.
void SamplePressForBattle(Duel& duel, RuleEnv& env, const BattlePointer& press, int& lastClick);
void UpdateHoverTarget(Duel& duel, int mouseX, int mouseY);
TargetButton targetButtonAt(int mouseX, int mouseY);
// The button was released: a held press ends.
void ReleaseButton(Duel& duel);

// ---- activation and action phases (activation.cpp, phases_player.cpp, phases_opponent.cpp)
void StepRepeatPhases(Duel& duel, RuleEnv& env);
void ActivateCommand(Duel& duel, RuleEnv& env);
// Whether a press on this target button can start a command of this kind (for some skill of it).
bool ButtonServes(TargetButton button, CommandKind kind);
void StepBlockedTurnPass(Duel& duel);
void DispatchOpponentNonAttack(Duel& duel);
void StepFlashBeatPauses(Duel& duel);
void StepLantern(Duel& duel, RuleEnv& env, BattlePhase phase, BattlePhase next);
// The pauses after either side's hit, and either side's Moonlight, end on these frames.
inline constexpr int kPlayerAfterHitEndsAt = 6;
inline constexpr int kOpponentAfterHitEndsAt = 51;
inline constexpr int kPlayerMoonlightEndsAt = 30;
inline constexpr int kOpponentMoonlightEndsAt = 29;
void StepPlayerAfterHitTimer(Duel& duel);
// The opponent chooses its command on this frame of its thinking; a player left with nothing usable
// waits as long before the turn passes by itself.
inline constexpr int kThinkingEndsAt = 51;
// The opponent's shot waits this many frames at its portrait before it flies.
inline constexpr int kOpponentShotWaits = 9;
// Either side's shuffle rearranges its column on this frame and ends.
inline constexpr int kShuffleEndsAt = 21;
void StepPlayerActionPhases(Duel& duel, RuleEnv& env);
void StepSharedEffectPhases(Duel& duel, RuleEnv& env);
void StepOpponentThinking(Duel& duel);
void DispatchOpponentCommand(Duel& duel, RuleEnv& env);
void StepOpponentActionPhases(Duel& duel, RuleEnv& env);

}  // namespace zalmoa
