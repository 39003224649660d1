// The named fields of the whole game record, as scripts and recordings see them: the shell's own
// (scene, pointer, clock, shared clocks) and each part's list, in one stable order.
#pragma once

#include <vector>

#include "script/state_fields.h"
#include "script/state_paths.h"

namespace zalmoa {

struct GameState;

void VisitStatePaths(GameState& game, StatePathVisitor& visit);
std::vector<StateField> CollectStateFields(GameState& game);

}  // namespace zalmoa
