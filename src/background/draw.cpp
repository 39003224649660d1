// One frame of the battle background, from the sky at the back to the last haze in front. Each
// step both moves what lives in it and draws it, so the order below is the order of the layers.
#include "background/background_steps.h"

namespace zalmoa {

void DrawBattleBackground(const BackgroundView& view, Platform& platform) {
  BattleBackground& bg = view.bg;
  ReactToBattle(view);
  TwinkleLights(bg, platform);
  FillSky(view, platform);
  DrawStars(bg, platform);
  DrawShootingStars(view, platform);
  DrawHorizon(bg, platform);
  CollideClouds(view);
  SpawnDrops(bg, platform);
  MoveClouds(bg, platform);
  DrawClouds(bg, platform);
  DrawHaze(view, platform, bg.haze);
  DrawFarScenery(view, platform);
  DrawPillars(view, platform);
  DrawTowers(view, platform);
  DrawBolts(bg, platform);
  DrawHaze(view, platform, bg.haze);
  DrawGround(bg, platform);
  DrawGroundProps(view, platform);
  DrawDrops(view, platform);
  DrawNearScenery(view, platform);
  DrawHaze(view, platform, 10);
}

}  // namespace zalmoa
