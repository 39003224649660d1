// The hub screen's own fields: where each icon lies, what the pointer is over, what was clicked and
// the flicker of the title letters.
#pragma once

#include <array>

#include "battle/rules/duel.h"
#include "catalogue/language.h"
#include "game/press.h"
#include "platform/platform.h"

namespace zalmoa {

// Place 0 is the picture under the box button, 1..17 the stage icons, 18 is never visible, 19 the
// box button and 20 has neither picture nor effect.
inline constexpr int kPlaceCount = 21;
inline constexpr int kBoxPlace = 19;
inline constexpr int kTitleLetters = 10;
inline constexpr int kIconSize = 64;
inline constexpr int kOffScreen = -500;

struct StageSelectState {
  // Top-left of each 64 × 64 place, rewritten by every frame of the screen; until its first frame
  // the places lie off screen, so nothing can be picked before the icons have been drawn once.
  std::array<int, kPlaceCount> iconX = [] {
    std::array<int, kPlaceCount> x{};
    x.fill(kOffScreen);
    x[18] = 20;
    x[20] = 0;
    return x;
  }();
  std::array<int, kPlaceCount> iconY = [] {
    std::array<int, kPlaceCount> y{};
    y.fill(kOffScreen);
    y[18] = -360;
    y[20] = 0;
    return y;
  }();
  int hoverIcon = 0;    // place under the pointer this frame, 0 none
  // The place pointed at last (19 for the box, which has no portrait), 0 until the pointer has found
  // one since a duel began: the portrait then shows the duel's stage.
  int pointedStage = 0;
  int clickedIcon = 0;  // place clicked this frame, 0 none
  // Flicker offset of each title letter (0, 10 or -40); entry 10 is drawn by lot but never shown.
  std::array<int, kTitleLetters + 1> letterState{};
};

// Where stage select puts icon `place` (0 the box's place, 1..17 the stages, 19 the box button) for
// the player's progress; a stage not yet open lies off screen.
void PlaceIcon(StageSelectState& select, int place, int progress);

// What stage select does to the duel in each of its frames: nothing of the last battle lingers into
// the next one (the cancel marks, the timers, the changed rows) and the command cursor is back on
// row 1.
void ClearLastBattle(Duel& duel);

// Only the first frame of a press picks: the place under the pointer becomes the clicked one.
void StageSelectPress(StageSelectState& select, const Press& press);

// One frame of the hub: the last battle's marks cleared, the icons placed for progress and drawn,
// the title letters flickering (the last two in Latin letters in a translation) and the portrait of
// the stage pointed at last.
void StageSelectStep(StageSelectState& select, Duel& duel, int progress, const Press& press, Language language,
                     Platform& platform);

// What this frame's click asks for, taken once: a stage to fight (1..17), the box, or nothing.
struct StageChoice {
  int stage = 0;
  bool box = false;
};
StageChoice TakeStageChoice(StageSelectState& select);

}  // namespace zalmoa
