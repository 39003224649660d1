// The battle screen: the columns, portraits, card, read-outs, prompts and balloons drawn around the
// duel, layer by layer at their places in the battle frame. Drawing reads the battle state; the only
// state of its own is this small record of display leftovers, kept between frames and battles.
#pragma once

#include "battle/fx/battle_fx.h"
#include "battle/rules/duel.h"
#include "catalogue/language.h"
#include "game/anim_clock.h"
#include "platform/platform.h"

namespace zalmoa {

struct BattleScreen {
  // The skill-name balloon's anchor. Its translucent layer is drawn before the anchor moves and its
  // opaque layer after, so the shadow trails the balloon by one frame.
  int balloonX = 150, balloonY = 150;
  // TwilightOrb's swinging orb over the field: up 1° every second frame to 41°, down 24° a step
  // until below -40°, and again.
  int orbAngle = 0;
  int orbFalling = 0;
  int orbTick = 0;
  // The card slides right for the opponent's command and stays where it was in the after-hit pause.
  int cardShift = 0;
};

// What the screen reads. Its own leftovers move on in the Step functions of its layers.
struct ScreenView {
  const Duel& duel;
  const BattleFx& fx;
  const BattleScreen& screen;
  const AnimClock& anim;
  Language language;
  Colour blueColour;  // the forecast's colour, made at start-up
};

// The 50 × 50 portrait of the stage's opponent sits at the opponent's place of the battle screen on
// every screen: stage select, the intro and the battle.
inline constexpr int kRosterPortraitX = 520;
inline constexpr int kRosterPortraitY = 190;
void DrawOpponentPortrait(Platform& platform, int stage);

}  // namespace zalmoa
