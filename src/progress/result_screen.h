// The result screen's own fields: the skills won and the pictures still spinning.
#pragma once

#include <array>

#include "battle/rules/duel.h"
#include "box/skill_box.h"
#include "catalogue/skill_catalogue.h"
#include "game/anim_clock.h"
#include "game/look.h"
#include "platform/platform.h"
#include "progress/stage_select.h"

namespace zalmoa {

inline constexpr int kRewardSlots = 5;

struct ResultState {
  std::array<SkillId, kRewardSlots> rewardSlots{};  // 0 in a slot the stage does not earn
  std::array<SkillId, kRewardSlots> rouletteIds{};  // what a slot shows while it still spins
  int timer = 0;  // the screen's clock: 0 as it opens, 1 in the frame the rewards are drawn
};

// Slots 1..5 open from stages 1, 4, 7, 10 and 13.
int slotsEarned(int stage);

// What the result screen works on: its slots and clock, the box the rewards go into, the battle
// whose stage earned them and the title letters it shares with stage select.
struct ResultRecords {
  ResultState& result;
  SkillBox& box;
  const BattleState& battle;
  StageSelectState& select;
};

// What one frame of the result screen did besides drawing.
struct ResultFrame {
  bool rewardsCounted = false;  // the rewards went into the box: save now, lest a quit lose them
  bool done = false;            // back to stage select
};
ResultFrame ResultStep(const ResultRecords& records, const AnimClock& anim, Language language, Platform& platform);

}  // namespace zalmoa
