// The box's fields as scenario scripts name them ("owned.33", "box.rowCursor").
#include "game/game_state.h"
#include "script/state_paths.h"

namespace zalmoa {

void VisitBoxPaths(GameState& game, StatePathVisitor& visit) {
  SkillBox& box = game.box;
  for (SkillId id = 0; id < kSkillIndexCount; ++id) {
    const auto k = static_cast<std::size_t>(id);
    visit.Indexed("owned.%d", id, box.ownedCount[k]);
    visit.Indexed("available.%d", id, box.available[k]);
    visit.Indexed("newMark.%d", id, box.newMark[k]);
  }
  SkillBoxScreen& screen = game.boxScreen;
  visit.Field("box.rowCursor", screen.rowCursor);
  visit.Field("box.boxCursor", screen.boxCursor);
  visit.Field("box.lastPlacedSlot", screen.lastPlacedSlot);
  visit.Field("box.overCount", screen.overCount);
  for (int row = 1; row <= kRowCount; ++row)
    visit.Indexed("box.lastValidColumn.%d", row, screen.lastValidColumn[static_cast<std::size_t>(row - 1)]);
}

}  // namespace zalmoa
