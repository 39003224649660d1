/*
 * Exposes the skill box's per-skill counts and its screen state to scenario scripts under fixed
 * names. Skill counts are named by id from 0; the last valid column is named by row from 1.
 */
#include "box/box_paths.h"

namespace zalmoa {

// For each id, three paths are visited, for example "owned.33", "available.33" and "newMark.33".
void VisitBoxPaths(SkillBox& box, SkillBoxScreen& screen, StatePathVisitor& visit) {
  for (SkillId id = 0; id < kSkillIndexCount; ++id) {
    const auto k = static_cast<std::size_t>(id);
    visit.Indexed("owned.%d", id, box.ownedCount[k]);
    visit.Indexed("available.%d", id, box.available[k]);
    visit.Indexed("newMark.%d", id, box.newMark[k]);
  }
  visit.Field("box.rowCursor", screen.rowCursor);
  visit.Field("box.boxCursor", screen.boxCursor);
  visit.Field("box.lastPlacedSlot", screen.lastPlacedSlot);
  visit.Field("box.overCount", screen.overCount);
  for (int row = 1; row <= kRowCount; ++row)
    visit.Indexed("box.lastValidColumn.%d", row, screen.lastValidColumn[static_cast<std::size_t>(row - 1)]);
}

}  // namespace zalmoa
