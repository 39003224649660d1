// Stage select's and the result screen's fields as scenario scripts name them ("select.iconY.5",
// "result.rewardSlots.0").
#pragma once

#include "progress/result_screen.h"
#include "progress/stage_select.h"
#include "script/state_paths.h"

namespace zalmoa {

void VisitProgressPaths(StageSelectState& select, ResultState& result, StatePathVisitor& visit);

}  // namespace zalmoa
