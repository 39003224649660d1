// What the rest of the game calls to begin and leave a duel.
#pragma once

#include <array>

#include "catalogue/skill_catalogue.h"

namespace zalmoa {

struct GameState;
class Platform;

// Called by stage select with the opponent's dealt deck: resets both sides, shuffles the
// opponent's rows and switches to the stage intro.
void StartBattle(GameState& game, Platform& platform, int stage, const std::array<SkillId, 10>& dealtDeck);

// Puts the player's column back as it was arranged before the battle (skills only).
void EndBattle(GameState& game);

}  // namespace zalmoa
