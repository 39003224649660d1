#include "app/game_state.h"
#include "app/scenes.h"

namespace zalmoa {

void StageIntroStep(GameState&, Platform&) {}

}  // namespace zalmoa
