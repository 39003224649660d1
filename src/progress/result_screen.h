// The result screen's own fields: the skills won and the pictures still spinning.
#pragma once

#include <array>

#include "catalogue/skill_catalogue.h"

namespace zalmoa {

inline constexpr int kRewardSlots = 5;

struct ResultState {
  std::array<SkillId, kRewardSlots> rewardSlots{};  // 0 in a slot the stage does not earn
  std::array<SkillId, kRewardSlots> rouletteIds{};  // what a slot shows while it still spins
};

// Slots 1..5 open from stages 1, 4, 7, 10 and 13.
int slotsEarned(int stage);

}  // namespace zalmoa
