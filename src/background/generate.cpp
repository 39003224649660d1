// The landscape of a new battle: the sky of the hour, night stars, the chance of shooting stars,
// pillars, props and the first clouds.
#include "background/background.h"

namespace zalmoa {
namespace {

// One row of the sky by the clock: the hours (and, in the late afternoon, the half hour) it covers,
// the colour, whether a random 0..10 is added to its green, and the haze before its random part.
struct SkyRow {
  int firstHour, lastHour;
  int firstMinute, lastMinute;
  int r, g, b;
  int greenVaries;
  int baseHaze;
};

constexpr SkyRow kSkyByHour[] = {
    // hours  minutes   r    g    b    +g  haze
    {0, 4,    0, 59,    20,  22,  25,  1,  70},
    {5, 5,    0, 59,    60,  80, 110,  1,  60},
    {6, 6,    0, 59,   220, 220, 250,  1,  40},
    {7, 7,    0, 59,   200, 210, 250,  1,  30},
    {8, 8,    0, 59,   180, 200, 250,  1,  25},
    {9, 9,    0, 59,   160, 190, 250,  1,  15},
    {10, 11,  0, 59,   140, 180, 250,  0,  10},
    {12, 13,  0, 59,   120, 170, 250,  1,   0},
    {14, 15,  0, 59,   150, 170, 220,  1,  10},
    {16, 16,  0, 29,   170, 170, 190,  1,  20},
    {16, 16, 30, 59,   190, 170, 170,  1,  30},
    {17, 17,  0, 29,   210, 170, 110,  1,  30},
    {17, 17, 30, 59,   120, 170, 160,  1,  40},
    {18, 18,  0, 59,    60,  70,  80,  1,  50},
    {19, 23,  0, 59,    30,  40,  50,  1,  60},
};

// A clock outside the day's range gets the sky of midnight.
const SkyRow& skyRowAt(int hour, int minute) {
  for (const SkyRow& row : kSkyByHour) {
    if (hour >= row.firstHour && hour <= row.lastHour && minute >= row.firstMinute && minute <= row.lastMinute) {
      return row;
    }
  }
  return kSkyByHour[0];
}

bool isNight(int hour) { return hour >= 18 || hour < 6; }
bool isShootingStarHour(int hour) { return hour >= 19 || hour < 5; }

// One night in eight brings shooting stars; 5..7 leave a weather value that shows nothing.
void ChooseWeather(BattleBackground& bg, Platform& platform, int hour) {
  bg.weather = 0;
  if (!isShootingStarHour(hour)) return;
  const int r = platform.CosmeticRandom(7);
  if (r == 0) bg.weather = 1;
  if (r >= 5) bg.weather = 2;
}

void ChooseSky(BattleBackground& bg, Platform& platform, int hour, int minute) {
  bg.scenerySpread = platform.CosmeticRandom(680) - 200;
  const int g = platform.CosmeticRandom(10);
  const int k = platform.CosmeticRandom(15);
  const SkyRow& row = skyRowAt(hour, minute);
  bg.sky = Colour{static_cast<std::uint8_t>(row.r), static_cast<std::uint8_t>(row.g + row.greenVaries * g),
                  static_cast<std::uint8_t>(row.b)};
  bg.haze = row.baseHaze + k;
}

// Day battles keep the stars where the last night left them.
void ScatterNightSky(BattleBackground& bg, Platform& platform) {
  for (Star& star : bg.stars) {
    star.x = platform.CosmeticRandom(620);
    star.y = platform.CosmeticRandom(125) - 20;
    star.twinkle = platform.CosmeticRandom(2);
    star.kind = platform.CosmeticRandom(2);
  }
  for (ShootingStar& s : bg.shootingStars) {
    s.x = platform.CosmeticRandom(620);
    s.y = -platform.CosmeticRandom(400);
    s.drift = platform.CosmeticRandom(5);
  }
}

// The light phase carries over from the last battle.
void RaisePillars(BattleBackground& bg, Platform& platform) {
  for (int i = 0; i < kPillarCount; ++i) {
    Pillar& p = bg.pillars[i];
    p.x = 40 * i + platform.CosmeticRandom(10) - 170;
    p.yOffset = platform.CosmeticRandom(120);
    p.type = platform.CosmeticRandom(2);
    p.verticalDirection = platform.CosmeticRandom(1);
    p.horizontalDirection = platform.CosmeticRandom(1);
  }
}

void PlaceProps(BattleBackground& bg, Platform& platform) {
  for (Prop& prop : bg.props) {
    prop.type = platform.CosmeticRandom(3);
    prop.slot = platform.CosmeticRandom(10);
  }
}

void ClearWeather(BattleBackground& bg) {
  bg.sceneMode = SceneMode::Normal;
  for (Drop& drop : bg.drops) {
    drop.state = DropState::None;
    drop.y = 600;
  }
}

// Hidden slots wait off screen, the odd ones above it and the even ones to its left, so that a
// gathered cloud drifts in; bolts are parked until two clouds meet.
void GatherFirstClouds(BattleBackground& bg, Platform& platform) {
  for (int i = 0; i < kCloudSlots; ++i) {
    Cloud& cloud = bg.clouds[i];
    cloud.boltX = 800;
    if (i % 2 == 1) {
      cloud.y = -60;
      cloud.x = platform.CosmeticRandom(620);
    } else {
      cloud.y = platform.CosmeticRandom(20) + 10;
      cloud.x = -100;
    }
  }
  bg.cloudCount = platform.CosmeticRandom(4) + 1;
  bg.cloudInterval = 60;
  for (int i = 0; i < bg.cloudCount; ++i) {
    bg.clouds[i].x = 10 * i + platform.CosmeticRandom(600) - 60;
    bg.clouds[i].y = platform.CosmeticRandom(40) + 5;
  }
}

}  // namespace

void GenerateBattleBackground(BattleBackground& bg, const Duel& duel, const DateTime& clock, Platform& platform) {
  const int hour = clock.hour;
  ChooseWeather(bg, platform, hour);
  ChooseSky(bg, platform, hour, clock.minute);
  if (isNight(hour)) ScatterNightSky(bg, platform);
  RaisePillars(bg, platform);
  PlaceProps(bg, platform);
  ClearWeather(bg);
  GatherFirstClouds(bg, platform);
  bg.collisions = 0;
  bg.hitsSeen = duel.player.hitsTaken + duel.opponent.hitsTaken;
}

}  // namespace zalmoa
