// A side's column written as rows from the top, for the battle tests: the rest empty with AP 0,
// and the side's census taken again.
#pragma once

#include <initializer_list>
#include <vector>

#include "battle/rules/rules.h"

namespace zalmoa::testing {

struct Row {
  SkillId skill;
  int ap = 9;
};

inline void SetColumn(Combatant& side, const std::vector<Row>& rows) {
  int i = 0;
  for (const Row& row : rows) side.column[i++] = CommandSlot{row.skill, row.ap};
  for (; i < kRowCount; ++i) side.column[i] = CommandSlot{NoSkill, 0};
  TakeCensus(side);
}
inline void SetColumn(Combatant& side, std::initializer_list<Row> rows) { SetColumn(side, std::vector<Row>(rows)); }

}  // namespace zalmoa::testing
