// The box's fields as scenario scripts name them ("owned.33", "box.rowCursor").
#pragma once

#include "box/skill_box.h"
#include "script/state_paths.h"

namespace zalmoa {

void VisitBoxPaths(SkillBox& box, SkillBoxScreen& screen, StatePathVisitor& visit);

}  // namespace zalmoa
