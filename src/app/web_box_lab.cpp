// The browser's page runs the game on one thread with no workers to spare: the deck lab, which must
// never hold a frame, is the desktop's, and L in the box leaves the box as it is.
#include "app/game_state.h"
#include "app/overlays.h"

namespace zalmoa {

void StepBoxLab(GameState& game, bool) { game.overlays.labOpen = 0; }

void DrawBoxLab(const GameState&, Platform&) {}

}  // namespace zalmoa
