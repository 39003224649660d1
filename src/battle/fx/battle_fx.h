// The moving effects of a battle, each drawn at its layer of the battle screen. They read the duel
// and never change it. What they keep of their own lives in BattleFx: the markers and numbers the
// rules leave at a portrait (ShowMark) and that the effects move on, the walkers on their way out,
// and cosmetic leftovers (sparkle drift, the statue's last angle).
#pragma once

#include <array>

#include "battle/rules/duel.h"
#include "battle/rules/rule_env.h"
#include "game/anim_clock.h"
#include "platform/platform.h"

namespace zalmoa {

struct BattleFx {
  // The marker over the portrait that was hit; at or left of -50 it is parked off screen.
  int hitMarkX = -50, hitMarkY = 0;
  // Floating numbers rise from where the rules anchored them; y -100 is parked.
  int damageNumberX = 0, damageNumberY = -100;
  int damageNumber2X = 0, damageNumber2Y = -100;
  int healNumberX = 0, healNumberY = -100;
  int healShown = 0;
  // The opponent's hit pose: runs from 1 to 70 after a damaging hit on it, 0 idle.
  int opponentHitTimer = 0;
  // The auto ability Dispel destroyed, whose card fades out; 0 none.
  int dispelShown = 0;
  // The walkers after their deed: -1 / 1 start the player's / opponent's way out, 0 gone.
  int trojanLeaveX = 0, manaLeaveX = 0;

  // The heal sparkle's drift, level and blend as the last copy left them; the next burst starts there.
  int sparkleDx = 0, sparkleDy = 0, sparkleLevel = 130;
  BlendMode sparkleMode = BlendMode::Add;
  // The thrown statue's angle in the last frame: its dark shadow lags one frame behind.
  double statueAngle = 0.01745;
  // SnakeHeart's floating one, per side (player, opponent), and what the timers showed last frame:
  // a timer at 15 heals as the next frame begins.
  std::array<int, 2> snakeMarkX{0, 0}, snakeMarkY{-100, -100};
  std::array<int, 2> snakeTimerSeen{0, 0}, snakeLifeSeen{0, 0};
  // TrojanHorse's floating damage digit.
  int trojanNumberX = 0, trojanNumberY = -100;
  // The icons over the portraits (player, opponent): the Element a Null ability cancelled on a hit,
  // 0 none, until the striker's next turn begins; and 1 while NullFire's icon shows that a field
  // attack spared the side, until the next turn begins.
  std::array<int, 2> cancelIcon{0, 0};
  std::array<int, 2> fieldNullIcon{0, 0};
};

// What the effects read and keep. The duel is read only; the anim clock is shared with the rest of
// the screen (a trail holds step2 at 0 for whatever is drawn after it).
struct FxView {
  const Duel& duel;
  BattleFx& fx;
  AnimClock& anim;
};

// A mark the rules leave, taken at the moment they leave it.
void ShowMark(BattleFx& fx, Mark mark, Side side, int value);
// A new battle parks the hit marker and takes the icons off the portraits.
void ResetFxForBattle(BattleFx& fx);

// Layer 7: the TrojanHorse and ManaStone walkers of the turn upkeep. Drawn where they are; then
// those on their way out move on.
void DrawUpkeepWalkers(const FxView& view, Platform& platform);
void StepUpkeepWalkers(const FxView& view);
// Layer 11: projectiles with their trails and chains, companions, heal sparkles, drains, the
// radiating quartet, field attacks, Shuffle and the first pass of the Dispel shimmer.
void DrawPhaseAnimations(const FxView& view, Platform& platform);
// Layer 14: the hit marker over the portrait that was hit, parked first once the action is over.
// Then the opponent's hit pose runs out; the portraits have read it before.
void StepHitMarker(const FxView& view);
void DrawHitMarker(const FxView& view, Platform& platform);
void StepOpponentHitPose(const FxView& view);
// Layer 17: floating damage and heal numbers, the Dispel's fading card and second shimmer pass.
// The numbers are drawn where they are, then StepFloatingNumbers moves them one pixel up.
void NoticeSnakeHeals(const FxView& view);
void DrawFloatingNumbers(const FxView& view, Platform& platform);
void StepFloatingNumbers(const FxView& view);
// Layer 20: the falling Lifeline with its sparkles.
void DrawLifelineSprite(const FxView& view, Platform& platform);

}  // namespace zalmoa
