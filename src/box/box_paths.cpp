#include "app/game_state.h"
#include "app/state_paths.h"

namespace zalmoa {

void VisitBoxPaths(GameState&, StatePathVisitor&) {}

}  // namespace zalmoa
