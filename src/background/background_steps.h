// The pieces of a background frame, shared by the files that hold them: the sky, the clouds and
// their weather, and the scenery of the stage. The steps and draws of draw.cpp call them in order.
#pragma once

#include "background/background.h"
#include "platform/platform.h"

namespace zalmoa {

// sky (sky.cpp)
void TwinkleLights(BattleBackground& bg, Platform& platform);
void FillSky(const BattleBackground& bg, Platform& platform);
void DrawStars(const BattleBackground& bg, Platform& platform);
bool shootingStarsFly(const BattleBackground& bg);
void KeepTheSkyClear(BattleBackground& bg);
void DrawShootingStars(const BackgroundView& view, Platform& platform);
void MoveShootingStars(BattleBackground& bg);
void DrawHorizon(const BattleBackground& bg, Platform& platform);
void DrawHaze(const BattleBackground& bg, Platform& platform, int alpha);

// clouds and weather (weather.cpp)
void ReactToBattle(const Duel& duel, BattleBackground& bg);
void CollideClouds(const Duel& duel, BattleBackground& bg);
void SpawnDrops(BattleBackground& bg, Platform& platform);
void MoveClouds(BattleBackground& bg, Platform& platform);
void LimitClouds(BattleBackground& bg);
void DrawClouds(const BattleBackground& bg, Platform& platform);
void DrawBolts(const BattleBackground& bg, Platform& platform);
void FallDrops(BattleBackground& bg, Platform& platform);
void DrawDrops(const BackgroundView& view, Platform& platform);

// scenery (scenery.cpp)
void DrawFarScenery(const BackgroundView& view, Platform& platform);
void DrawPillars(const BackgroundView& view, Platform& platform);
void FloatPillars(const Duel& duel, BattleBackground& bg);
void DrawTowers(const BackgroundView& view, Platform& platform);
void DrawGround(const BattleBackground& bg, Platform& platform);
void DrawGroundProps(const BackgroundView& view, Platform& platform);
void DrawNearScenery(const BackgroundView& view, Platform& platform);

// The per-mode tables are indexed by the scene mode's number; a mode out of range reads as normal.
constexpr int modeIndex(SceneMode mode) {
  const int m = static_cast<int>(mode);
  return m >= 0 && m <= 3 ? m : 0;
}

}  // namespace zalmoa
