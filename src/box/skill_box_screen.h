// The skill box screen, where the player fills the ten rows of the command column from the skills
// owned. The frame loop drives it through SkillBoxPress and SkillBoxStep.
#pragma once

#include "battle/rules/duel.h"
#include "box/skill_box.h"
#include "game/anim_clock.h"
#include "game/look.h"
#include "game/press.h"
#include "platform/platform.h"

namespace zalmoa {

// What the box works on: the owned and free copies, its cursors, the column it arranges, and the
// duel whose command cursor it puts back to row 1 and whose timers it holds still.
struct BoxRecords {
  SkillBox& box;
  SkillBoxScreen& screen;
  ColumnSkills& column;
  Duel& duel;
};

// Stage select's box button: selects row 1, frees every owned copy for the first count and plays
// the click sound. Row picks wait until the opening press is released.
void OpenSkillBox(const BoxRecords& box, Press& press, Platform& platform);

// Every frame the button is held in the box. True when it pressed the return button: the box is
// left and the arrangement is to be saved.
bool SkillBoxPress(const BoxRecords& box, Press& press, Platform& platform);

// One frame of the box: the free counts taken again, the column held to the copies owned, and
// everything drawn.
void SkillBoxStep(const BoxRecords& box, const Press& press, const AnimClock& anim, const Look& look, Platform& platform);

}  // namespace zalmoa
