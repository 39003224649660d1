// The steps of a background frame, shared by the files that hold them: the sky, the clouds and
// their weather, and the scenery of the stage. DrawBattleBackground calls them in order.
#pragma once

#include "app/game_state.h"
#include "battle/background.h"
#include "platform/platform.h"

namespace zalmoa {

// sky (background_sky.cpp)
void TwinkleLights(BattleBackground& bg, Platform& platform);
void FillSky(const GameState& game, Platform& platform);
void DrawStars(const BattleBackground& bg, Platform& platform);
void DrawShootingStars(GameState& game, Platform& platform);
void DrawHorizon(const BattleBackground& bg, Platform& platform);
void DrawHaze(const GameState& game, Platform& platform, int alpha);

// clouds and weather (background_weather.cpp)
void ReactToBattle(GameState& game);
void CollideClouds(GameState& game);
void SpawnDrops(BattleBackground& bg, Platform& platform);
void MoveClouds(BattleBackground& bg, Platform& platform);
void DrawClouds(BattleBackground& bg, Platform& platform);
void DrawBolts(const BattleBackground& bg, Platform& platform);
void DrawDrops(GameState& game, Platform& platform);

// scenery (background_scenery.cpp)
void DrawFarScenery(const GameState& game, Platform& platform);
void DrawPillars(GameState& game, Platform& platform);
void DrawTowers(const GameState& game, Platform& platform);
void DrawGround(const BattleBackground& bg, Platform& platform);
void DrawGroundProps(const GameState& game, Platform& platform);
void DrawNearScenery(const GameState& game, Platform& platform);

// The per-mode tables are indexed by the scene mode's number; a mode out of range reads as normal.
constexpr int modeIndex(SceneMode mode) {
  const int m = static_cast<int>(mode);
  return m >= 0 && m <= 3 ? m : 0;
}

}  // namespace zalmoa
