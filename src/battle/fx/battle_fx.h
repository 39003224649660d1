// The moving effects of a battle, each moved by its Step function and drawn at its layer of the
// battle screen. They read the duel and never change it, and their draws read only: what they keep
// of their own lives in BattleFx (the markers and numbers the rules leave at a portrait (ShowMark)
// and that the effects move on, the walkers on their way out, and cosmetic leftovers: sparkle drift,
// the statue's angles), changed only by the steps.
#pragma once

#include <array>

#include "battle/rules/battle_log.h"
#include "battle/rules/duel.h"
#include "battle/rules/rule_env.h"
#include "game/anim_clock.h"
#include "platform/platform.h"

namespace zalmoa {

// One sparkle of a burst: its step from the anchor (copy i lies i steps away), level and blend.
struct Sparkle {
  int dx = 0, dy = 0, level = 0;
  BlendMode mode = BlendMode::Add;
};
inline constexpr int kSparkleCopies = 6;
using SparkleBurst = std::array<Sparkle, kSparkleCopies>;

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
  // The copies of this frame's bursts: the heal's (layer 11) and each side's falling Lifeline's
  // (layer 20, player then opponent).
  SparkleBurst healBurst{};
  std::array<SparkleBurst, 2> lifelineBursts{};
  // The thrown statue's angle in this frame and in the last: its dark shadow lags one frame behind.
  double statueAngle = 0.01745;
  double statueShadowAngle = 0.01745;
  // SnakeHeart's floating one, per side (player, opponent), and what the timers showed last frame:
  // a timer at 15 heals as the next frame begins.
  std::array<int, 2> snakeMarkX{0, 0}, snakeMarkY{-100, -100};
  std::array<int, 2> snakeTimerSeen{0, 0}, snakeLifeSeen{0, 0};
  // The action's moving pictures, which the rules start and step by their marks: the rock falling
  // onto the target and the creature running along the shot, a field attack's second stream, the
  // Lantern's two strips and the Matryoshka picture's stage and lid. Script paths name them
  // "battle.…", as they were named when the duel kept them.
  int rockX = 0, rockY = 0, companionX = 0;
  int shotX2 = kOffScreenX;
  int stripAX = -200, stripBX = -200;
  int matryoshkaStage = 0, matryoshkaLid = 0;
  // TrojanHorse's floating damage digit.
  int trojanNumberX = 0, trojanNumberY = -100;
  // The icons over the portraits (player, opponent): the Element a Null ability cancelled on a hit,
  // 0 none, until the striker's next turn begins; and 1 while NullFire's icon shows that a field
  // attack spared the side, until the next turn begins.
  std::array<int, 2> cancelIcon{0, 0};
  std::array<int, 2> fieldNullIcon{0, 0};
  // The battle's deeds as the rules told them, for the battle log; emptied when a battle starts.
  BattleLog log;
};

// What the effects' draws read: the duel, their own record and the shared clocks, none of which a
// draw may change.
struct FxView {
  const Duel& duel;
  const BattleFx& fx;
  const AnimClock& anim;
};

// A mark the rules leave, taken at the moment they leave it.
void ShowMark(BattleFx& fx, Mark mark, Side side, int value);
// A new battle parks the hit marker, takes the icons off the portraits and empties the log.
void ResetFxForBattle(BattleFx& fx);

// Layer 7: the TrojanHorse and ManaStone walkers of the turn upkeep. Drawn where they are; then
// those on their way out move on.
void DrawUpkeepWalkers(const FxView& view, Platform& platform);
void StepUpkeepWalkers(BattleFx& fx);
// Layer 11: projectiles with their trails and chains, companions, heal sparkles, drains, the
// radiating quartet, field attacks, Shuffle and the first pass of the Dispel shimmer. The step
// comes first: the heal's sparkles are scattered, the thrown statue turns, and a flying trail of
// some skills holds the shared step2 clock at 0, for whatever is drawn after it in this frame and
// for the clocks' own advance at its end.
void StepPhaseAnimations(const Duel& duel, BattleFx& fx, AnimClock& anim, Platform& platform);
void DrawPhaseAnimations(const FxView& view, Platform& platform);
// Layer 14: the hit marker over the portrait that was hit, parked first once the action is over.
// Then the opponent's hit pose runs out; the portraits have read it before.
void StepHitMarker(const Duel& duel, BattleFx& fx);
void DrawHitMarker(const FxView& view, Platform& platform);
void StepOpponentHitPose(const Duel& duel, BattleFx& fx);
// Layer 17: floating damage and heal numbers, the Dispel's fading card and second shimmer pass.
// The numbers are drawn where they are, then StepFloatingNumbers moves them one pixel up.
void NoticeSnakeHeals(const Duel& duel, BattleFx& fx);
void DrawFloatingNumbers(const FxView& view, Platform& platform);
void StepFloatingNumbers(const Duel& duel, BattleFx& fx);
// Layer 20: the falling Lifeline with its sparkles, scattered by the step first.
void StepLifelineSparkles(const Duel& duel, BattleFx& fx, Platform& platform);
void DrawLifelineSprite(const FxView& view, Platform& platform);

}  // namespace zalmoa
