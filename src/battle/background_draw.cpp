// One frame of the battle background, from the sky at the back to the last haze in front. Each
// step both moves what lives in it and draws it, so the order below is the order of the layers.
#include "battle/background_steps.h"

namespace zalmoa {

void DrawBattleBackground(GameState& game, Platform& platform) {
  BattleBackground& bg = game.bg;
  ReactToBattle(game);
  TwinkleLights(bg, platform);
  FillSky(game, platform);
  DrawStars(bg, platform);
  DrawShootingStars(game, platform);
  DrawHorizon(bg, platform);
  CollideClouds(game);
  SpawnDrops(bg, platform);
  MoveClouds(bg, platform);
  DrawClouds(bg, platform);
  DrawHaze(game, platform, bg.haze);
  DrawFarScenery(game, platform);
  DrawPillars(game, platform);
  DrawTowers(game, platform);
  DrawBolts(bg, platform);
  DrawHaze(game, platform, bg.haze);
  DrawGround(bg, platform);
  DrawGroundProps(game, platform);
  DrawDrops(game, platform);
  DrawNearScenery(game, platform);
  DrawHaze(game, platform, 10);
}

}  // namespace zalmoa
