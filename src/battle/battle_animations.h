// The moving effects of a battle, each drawn at its layer of the battle screen. They read the state
// and draw; what they keep of their own is cosmetic (sparkle drift, the statue's last angle, the
// anchors of the SnakeHeart and TrojanHorse digits) and lives in BattleAnimations below. They also
// move on the markers and numbers the rules leave at a portrait, and the walkers on their way out.
#pragma once

#include <array>

#include "platform/platform.h"

namespace zalmoa {

struct GameState;

struct BattleAnimations {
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
};

// Layer 7: the TrojanHorse and ManaStone walkers of the turn upkeep.
void DrawUpkeepWalkers(GameState& game, Platform& platform);
// Layer 11: projectiles with their trails and chains, companions, heal sparkles, drains, the
// radiating quartet, field attacks, Shuffle and the first pass of the Dispel shimmer.
void DrawPhaseAnimations(GameState& game, Platform& platform);
// Layer 14: the hit marker over the portrait that was hit; the opponent's hit pose runs out here.
void DrawHitMarker(GameState& game, Platform& platform);
// Layer 17: floating damage and heal numbers, the Dispel's fading card and second shimmer pass.
void DrawFloatingNumbers(GameState& game, Platform& platform);
// Layer 20: the falling Lifeline with its sparkles.
void DrawLifelineSprite(GameState& game, Platform& platform);

}  // namespace zalmoa
