// The title card between stage select and the duel.
#pragma once

#include "battle/rules/duel.h"
#include "game/look.h"
#include "platform/platform.h"

namespace zalmoa {

// The intro's clock t runs 5, 10, 15 …, one letter every second
// frame; the battle begins once t has passed 400, so the intro lasts 81 frames counted from the
// frame the stage was clicked, and the battle's first frame is the one after.
inline constexpr int kIntroTimeStep = 5;
inline constexpr int kIntroLastTime = 400;

// The intro's clock one frame on from what it kept: this frame's time, and whether the battle takes
// over now (the clock then starts again at 0, for the battle's phases). What the intro scene runs
// on, and all a host without pictures needs of the intro.
struct IntroTick {
  int t;
  bool handsOver;
  int kept() const { return handsOver ? 0 : t; }
};
constexpr IntroTick TickIntro(int clock) {
  const int t = clock + kIntroTimeStep;
  return {t, t > kIntroLastTime};
}

// The intro is the only screen that writes at sizes other than 12: its phrase and the stage labels
// are made ready at start-up at every size it uses, so that no intro frame has to rasterise a glyph.

// The intro's own record: its clock, 0 until its first frame and again once it has handed over.
struct StageIntroState {
  int timer = 0;
};

// One frame of the intro for the duel just set up (whose stage it shows). True in the frame it
// hands over: the battle's first frame is the next.
bool StageIntroStep(StageIntroState& intro, const BattleState& battle, Look& look, Platform& platform);

}  // namespace zalmoa
