// The player's collection: copies owned of every skill, and what the box screen works with.
#pragma once

#include <array>

#include "catalogue/skill_catalogue.h"

namespace zalmoa {

struct SkillBox {
  std::array<int, kSkillIndexCount> ownedCount{};
  std::array<int, kSkillIndexCount> available{};  // owned copies not placed in the column
  std::array<int, kSkillIndexCount> newMark{};    // set by a reward, cleared when a battle starts
};

}  // namespace zalmoa
