// The steps of a background frame, shared by the files that hold them: the sky, the clouds and
// their weather, and the scenery of the stage. DrawBattleBackground calls them in order.
#pragma once

#include "background/background.h"
#include "platform/platform.h"

namespace zalmoa {

// sky (background_sky.cpp)
void TwinkleLights(BattleBackground& bg, Platform& platform);
void FillSky(const BackgroundView& view, Platform& platform);
void DrawStars(const BattleBackground& bg, Platform& platform);
void DrawShootingStars(const BackgroundView& view, Platform& platform);
void DrawHorizon(const BattleBackground& bg, Platform& platform);
void DrawHaze(const BackgroundView& view, Platform& platform, int alpha);

// clouds and weather (background_weather.cpp)
void ReactToBattle(const BackgroundView& view);
void CollideClouds(const BackgroundView& view);
void SpawnDrops(BattleBackground& bg, Platform& platform);
void MoveClouds(BattleBackground& bg, Platform& platform);
void DrawClouds(BattleBackground& bg, Platform& platform);
void DrawBolts(const BattleBackground& bg, Platform& platform);
void DrawDrops(const BackgroundView& view, Platform& platform);

// scenery (background_scenery.cpp)
void DrawFarScenery(const BackgroundView& view, Platform& platform);
void DrawPillars(const BackgroundView& view, Platform& platform);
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
