// The sky of the background: its fill and hazes, the stars and shooting stars, and the horizon.
#include "background/background_steps.h"

namespace zalmoa {
namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// Stars, on sheet suuji; a twinkle of 4 is the dark moment and shows nothing unless scorched.
constexpr int kSmallStarTile = 33;
constexpr int kLargeStarTile = 70;
constexpr int kEmberTile = 74;  // every star glows as an ember in a scorched sky
constexpr int kLastLitTwinkle = 3;

// The horizon's two rows, upper tile at y 128 and lower at y 172, by scene mode (-1: none).
struct HorizonRow {
  int upperTile, lowerTile;
};
constexpr HorizonRow kHorizonByMode[] = {
    {35, 45},  // normal
    {35, 45},  // rain
    {27, 37},  // snow
    {-1, -1},  // scorched
};

}  // namespace

// One pillar's glow and four stars' twinkles move on. The draws can land one past the last pillar
// or star; such a draw simply changes nothing.
void TwinkleLights(BattleBackground& bg, Platform& platform) {
  const int pillar = platform.CosmeticRandom(kPillarCount);
  if (pillar < kPillarCount) {
    int& light = bg.pillars[pillar].lightPhase;
    light += 10;
    if (light > 20) light = 0;
  }
  for (const int range : {100, 30, 20, 10}) {
    const int star = platform.CosmeticRandom(range);
    if (star >= kStarCount) continue;
    int& twinkle = bg.stars[star].twinkle;
    twinkle += 1;
    if (twinkle > 4) twinkle = 0;
  }
}

void FillSky(const BattleBackground& bg, Platform& platform) { platform.DrawBox(0, 0, kScreenWidth, kScreenHeight, bg.sky); }

// Stars are drawn by day too: they stay where the last night put them.
void DrawStars(const BattleBackground& bg, Platform& platform) {
  for (const Star& star : bg.stars) {
    if (bg.sceneMode == SceneMode::Scorched) {
      platform.DrawTile(star.x, star.y, Sheet::Suuji, kEmberTile + star.twinkle);
      continue;
    }
    if (bg.sceneMode != SceneMode::Normal || star.twinkle > kLastLitTwinkle) continue;
    if (star.kind == 0) platform.DrawTile(star.x, star.y, Sheet::Suuji, kSmallStarTile + star.twinkle);
    if (star.kind == 1) platform.DrawTile(star.x, star.y, Sheet::Suuji, kLargeStarTile + star.twinkle);
  }
}

// A night of shooting stars keeps the sky clear: one cloud at most, so it never rains. A star that
// has crossed the sky starts again from the top-left corner.
bool shootingStarsFly(const BattleBackground& bg) { return bg.sceneMode == SceneMode::Normal && bg.weather == 1; }

void KeepTheSkyClear(BattleBackground& bg) {
  if (shootingStarsFly(bg)) bg.cloudCount = 1;
}

void DrawShootingStars(const BackgroundView& view, Platform& platform) {
  if (!shootingStarsFly(view.bg)) return;
  const int tile = kSmallStarTile + (view.anim.blink == 0 ? 0 : 1);
  for (const ShootingStar& s : view.bg.shootingStars) platform.DrawTile(s.x, s.y, Sheet::Suuji, tile);
}

void MoveShootingStars(BattleBackground& bg) {
  if (!shootingStarsFly(bg)) return;
  for (ShootingStar& s : bg.shootingStars) {
    s.x += 4 + s.drift;
    s.y += 4;
    if (s.y > 300 || s.x > kScreenWidth) s.x = s.y = -50;
  }
}

void DrawHorizon(const BattleBackground& bg, Platform& platform) {
  const HorizonRow& row = kHorizonByMode[modeIndex(bg.sceneMode)];
  if (row.upperTile < 0) return;
  for (int i = 0; i < 10; ++i) {
    platform.DrawTile(64 * i, 128, Sheet::Haikei, row.upperTile);
    platform.DrawTile(64 * i, 172, Sheet::Haikei, row.lowerTile);
  }
}

// A veil of the sky's own colour over everything drawn so far.
void DrawHaze(const BattleBackground& bg, Platform& platform, int alpha) {
  platform.SetBlend(BlendMode::Alpha, alpha);
  platform.DrawBox(0, 0, kScreenWidth, kScreenHeight, bg.sky);
  platform.SetBlend(BlendMode::None, 0);
}

}  // namespace zalmoa
