// One frame of the battle background, from the sky at the back to the last haze in front. The
// steps move what lives in it at the places of the frame where it used to move as it was drawn, so
// each layer is drawn as it was: the sky sees the scene as it was before the clouds met, the
// landscape as it is after; the shooting stars and the floating pillars move on from where they
// were drawn.
#include "background/background_steps.h"

namespace zalmoa {

void StepSky(const Duel& duel, BattleBackground& bg, Platform& platform) {
  ReactToBattle(duel, bg);
  TwinkleLights(bg, platform);
  KeepTheSkyClear(bg);
}

void DrawSky(const BackgroundView& view, Platform& platform) {
  const BattleBackground& bg = view.bg;
  FillSky(bg, platform);
  DrawStars(bg, platform);
  DrawShootingStars(view, platform);
  DrawHorizon(bg, platform);
}

void StepWeather(const Duel& duel, BattleBackground& bg, Platform& platform) {
  CollideClouds(duel, bg);
  SpawnDrops(bg, platform);
  MoveClouds(bg, platform);
  LimitClouds(bg);
  FallDrops(bg, platform);
}

void DrawLandscape(const BackgroundView& view, Platform& platform) {
  const BattleBackground& bg = view.bg;
  DrawClouds(bg, platform);
  DrawHaze(bg, platform, bg.haze);
  DrawFarScenery(view, platform);
  DrawPillars(view, platform);
  DrawTowers(view, platform);
  DrawBolts(bg, platform);
  DrawHaze(bg, platform, bg.haze);
  DrawGround(bg, platform);
  DrawGroundProps(view, platform);
  DrawDrops(view, platform);
  DrawNearScenery(view, platform);
  DrawHaze(bg, platform, 10);
}

void StepBackgroundAfterDrawing(const Duel& duel, BattleBackground& bg) {
  MoveShootingStars(bg);
  FloatPillars(duel, bg);
}

}  // namespace zalmoa
