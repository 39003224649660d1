// The records of a duel. For now only what the shell touches; the battle rules fill them in.
#pragma once

#include <array>

#include "catalogue/skill_catalogue.h"

namespace zalmoa {

struct CommandSlot {
  SkillId skill = 0;
  int ap = 0;
};

using CommandColumn = std::array<CommandSlot, 10>;

struct Combatant {
  int life = 100;
  int maxLife = 100;
  CommandColumn column{};
};

struct BattleState {
  int phase = 101;
  int phaseTimer = 0;
  int turn = 1;
  int turnOdd = 1;
  int stage = 0;
  int stageFought = 0;
  std::array<SkillId, 10> mirrorColumn{};
};

}  // namespace zalmoa
