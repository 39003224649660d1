// The scenes as a table the frame loop walks: for each scene, what its press does on every frame
// the button is down and what its step does each frame it is the current scene. The rows stand in
// the fixed order of the frame: a scene entered by an earlier step runs in this same frame, one
// entered by a later step waits for the next.
#pragma once

#include <array>

#include "catalogue/skill_catalogue.h"
#include "game/scene.h"

namespace zalmoa {

struct GameState;
class Platform;

struct SceneRow {
  Scene scene;
  void (*press)(GameState& game, Platform& platform);  // null: the scene takes no presses
  void (*step)(GameState& game, Platform& platform);
};

extern const std::array<SceneRow, 5> kScenes;

// The scene changes that begin and end a visit, as the table's steps make them (and tests may).
// A chosen stage with its opponent's dealt deck: the duel set up, the landscape laid out, the last
// rewards no longer new, and the intro next.
// The duel starts from a copy of the arranged column.
void StartBattle(GameState& game, Platform& platform, int stage, const std::array<SkillId, 10>& dealtDeck);
// Stage select's box button; the box is the next scene.
void OpenSkillBox(GameState& game, Platform& platform);
// The box's press: the return button leaves the box and saves.
void SkillBoxPress(GameState& game, Platform& platform);

// The duel holds a column of its own from the intro through the battle. In every other scene its
// player rows are a copy of the arranged column, brought up to date after the scenes' steps (so the
// next frame's bookkeeping sees what the box did) and whenever the arrangement is set from outside.
inline bool DuelHoldsItsColumn(Scene scene) { return scene == Scene::StageIntro || scene == Scene::Battle; }
// Copies the arranged skills down into the duel's player rows; nothing copies them back up.
void CopyArrangedColumnToDuel(GameState& game);

// End of the frame in which a battle was won: a win on the furthest stage raises progress and saves.
void ApplyProgressRule(GameState& game);

// The game ending (Escape, the window closed) while the box is open keeps the arrangement: it is
// saved exactly as the return button would save it.
void SaveSkillBoxOnExit(GameState& game);

}  // namespace zalmoa
