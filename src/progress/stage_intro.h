// The title card between stage select and the duel.
#pragma once

#include "battle/rules/duel.h"
#include "game/look.h"
#include "platform/platform.h"

namespace zalmoa {

// The intro's clock t runs 5, 10, 15 … (in the battle's phaseTimer), one letter every second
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

// One frame of the intro, its clock kept in the battle's phase timer. True in the frame it hands
// over: the battle's first frame is the next.
bool StageIntroStep(BattleState& battle, Look& look, Platform& platform);

}  // namespace zalmoa
