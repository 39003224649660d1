#include "app/game_state.h"
#include "app/scenes.h"

namespace zalmoa {

void SkillBoxPress(GameState&, Platform&) {}
void SkillBoxStep(GameState&, Platform&) {}

}  // namespace zalmoa
