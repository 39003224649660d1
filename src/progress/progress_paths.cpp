#include "app/game_state.h"
#include "app/state_paths.h"

namespace zalmoa {

void VisitProgressPaths(GameState&, StatePathVisitor&) {}

}  // namespace zalmoa
