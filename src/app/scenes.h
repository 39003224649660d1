// The per-frame entry points of every screen, called by the frame loop in its fixed order.
// Each step both updates and draws; steps change screens only by assigning GameState::scene.
#pragma once

namespace zalmoa {

struct GameState;
class Platform;

// Runs in every scene at the top of the frame: the middle column's copy of the player's skills
// and the odd-turn flag.
void BattleBookkeeping(GameState& game);

// Press handlers: run on every frame the left button is down, each checking its own scene.
void BattlePress(GameState& game, Platform& platform);
void StageSelectPress(GameState& game, Platform& platform);
void SkillBoxPress(GameState& game, Platform& platform);

void BattleStep(GameState& game, Platform& platform);
void StageSelectStep(GameState& game, Platform& platform);
// After the stage-select step: a clicked icon starts a battle or opens the box.
void StageSelectReact(GameState& game, Platform& platform);
void SkillBoxStep(GameState& game, Platform& platform);
void StageIntroStep(GameState& game, Platform& platform);
void ResultStep(GameState& game, Platform& platform);

// End of the frame in which a battle was won: a win on the furthest stage raises progress and saves.
void ApplyProgressRule(GameState& game, Platform& platform);

}  // namespace zalmoa
