#include "app/game_state.h"
#include "app/scenes.h"

namespace zalmoa {

void StageSelectPress(GameState&, Platform&) {}
void StageSelectStep(GameState&, Platform&) {}
void StageSelectReact(GameState&, Platform&) {}

}  // namespace zalmoa
