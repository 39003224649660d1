// The player's collection: copies owned of every skill, and what the box screen works with.
#pragma once

#include <array>

#include "battle/rules/duel.h"
#include "catalogue/skill_catalogue.h"

namespace zalmoa {

struct SkillBox {
  std::array<int, kSkillIndexCount> ownedCount{};
  std::array<int, kSkillIndexCount> available{};  // owned copies not placed in the column
  std::array<int, kSkillIndexCount> newMark{};    // set by a reward, cleared when a battle starts
};

// The box screen's own fields. They outlive a visit: the last placement and the last valid column
// are what the next visit falls back on.
struct SkillBoxScreen {
  int rowCursor = 0;        // the selected row 1..10; 99 once the box is left, 0 once a battle starts
  int boxCursor = 0;        // the highlighted box slot 1..64, 0 for none; 99 once the box is left
  int lastPlacedSlot = 0;   // box slot of the last placement that found a free copy; never reset
  int overCount = 1;        // the last count found a row too many: the next frame places nothing
  std::array<SkillId, kRowCount> lastValidColumn{};  // the rows as of the last frame within the counts
};

}  // namespace zalmoa
