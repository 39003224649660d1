#include "app/game_state.h"
#include "app/scenes.h"

namespace zalmoa {

void ResultStep(GameState&, Platform&) {}
void ApplyProgressRule(GameState&, Platform&) {}

}  // namespace zalmoa
