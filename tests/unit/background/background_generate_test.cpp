// A new battle's background: the sky and haze of the hour, the night's stars and shooting stars,
// and where clouds, pillars and props start.
#include <set>

#include "background_fixture.h"

namespace zalmoa::testing {
namespace {

using BackgroundGenerate = BackgroundFixture;

// One row of the sky table: the clock, the exact red and blue the sky must have, the range its
// green may fall in, and the lowest haze, which may be up to 15 higher.
struct SkyCase {
  int hour, minute;
  int r, greenLow, greenHigh, b;
  int baseHaze;
};

// Pairs such as 4:59 and 5:00, 16:29 and 16:30, or 17:29 and 17:30 sit on either side of a change,
// so each band's first and last minute are both checked.
TEST_F(BackgroundGenerate, SkyAndHazeFollowTheClock) {
  const SkyCase cases[] = {
      {12, 0, 120, 170, 180, 250, 0},  {13, 59, 120, 170, 180, 250, 0}, {3, 0, 20, 22, 32, 25, 70},
      {0, 0, 20, 22, 32, 25, 70},      {4, 59, 20, 22, 32, 25, 70},     {5, 0, 60, 80, 90, 110, 60},
      {6, 10, 220, 220, 230, 250, 40}, {9, 0, 160, 190, 200, 250, 15},  {10, 30, 140, 180, 180, 250, 10},
      {11, 59, 140, 180, 180, 250, 10}, {15, 0, 150, 170, 180, 220, 10}, {16, 29, 170, 170, 180, 190, 20},
      {16, 30, 190, 170, 180, 170, 30}, {17, 29, 210, 170, 180, 110, 30}, {17, 30, 120, 170, 180, 160, 40},
      {18, 0, 60, 70, 80, 80, 50},     {19, 0, 30, 40, 50, 50, 60},     {23, 59, 30, 40, 50, 50, 60},
  };
  for (const SkyCase& c : cases) {
    // Eight battles per time, because green and haze are drawn at random and one start could hit a
    // lucky value.
    for (int battle = 0; battle < 8; ++battle) {
      Begin(1, c.hour, c.minute);
      // The sky is read through game.bg and the haze through bg, the fixture's reference to that
      // same background.
      const Colour sky = game.bg.sky;
      SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute << " sky " << int(sky.r) << " " << int(sky.g)
                                      << " " << int(sky.b) << " haze " << bg.haze);
      EXPECT_EQ(sky.r, c.r);
      EXPECT_GE(sky.g, c.greenLow);
      EXPECT_LE(sky.g, c.greenHigh);
      EXPECT_EQ(sky.b, c.b);
      EXPECT_GE(bg.haze, c.baseHaze);
      // Haze lies from the base to base + 15: at noon 0..15, at 3:00 70..85.
      EXPECT_LE(bg.haze, c.baseHaze + 15);
    }
  }
}

// The random parts really vary: a fixed green or haze would pass the ranges above.
TEST_F(BackgroundGenerate, GreenAndHazeVaryFromBattleToBattle) {
  // Sets keep only distinct values, so their sizes count how many different greens and hazes
  // appeared.
  std::set<int> greens, hazes;
  for (int battle = 0; battle < 40; ++battle) {
    Begin(1, 12);
    greens.insert(game.bg.sky.g);
    hazes.insert(bg.haze);
  }
  EXPECT_GE(greens.size(), 5u);
  EXPECT_GE(hazes.size(), 5u);
}

// The sky fill, then two hazes at the battle's level and a last one at 10, all in the sky colour.
TEST_F(BackgroundGenerate, TheFrameFillsTheSkyAndHazesItThreeTimes) {
  // Noon has base haze 0 and 3:00 has 70, so both a day and a night frame are checked.
  for (const int hour : {12, 3}) {
    Begin(1, hour);
    DrawOnce();
    // ScreenBoxes gives each full-screen box the alpha of the last Blend op before it, or 255 when
    // that op is not alpha blending.
    const std::vector<ScreenBox> boxes = ScreenBoxes();
    ASSERT_EQ(boxes.size(), 4u) << "at " << hour << ":00";
    EXPECT_EQ(boxes[0].alpha, 255);
    EXPECT_EQ(boxes[1].alpha, bg.haze);
    EXPECT_EQ(boxes[2].alpha, bg.haze);
    // The last haze stays at 10 whatever the battle's haze is.
    EXPECT_EQ(boxes[3].alpha, 10);
    for (const ScreenBox& box : boxes) EXPECT_EQ(box.colour, game.bg.sky);
    // DrawOnce clears the log before drawing, so op 0 is the frame's first draw.
    EXPECT_EQ(log().op(0).kind, DrawKind::Box) << "the sky comes first";
  }
}

TEST_F(BackgroundGenerate, NightScattersTheStarsAndDayKeepsThem) {
  // Every star and shooting star is set to -999 first, so a value still there after Begin shows it
  // was not written.
  const auto markStars = [&] {
    for (Star& star : bg.stars) star = Star{-999, -999, 0, 0};
    for (ShootingStar& s : bg.shootingStars) s = ShootingStar{-999, -999, 0};
  };
  // Day hours: the first star, star 99 and shooting star 19 must all still hold the mark.
  for (const int hour : {6, 12, 17}) {
    markStars();
    Begin(1, hour);
    EXPECT_EQ(bg.stars[0].x, -999) << hour << ":00";
    EXPECT_EQ(bg.stars[99].y, -999) << hour << ":00";
    EXPECT_EQ(bg.shootingStars[19].x, -999) << hour << ":00";
  }
  // 18:00 and 5:00 are the edges of the night span and are checked with 23:00 and midnight.
  for (const int hour : {18, 23, 0, 5}) {
    markStars();
    Begin(1, hour);
    std::set<int> xs;
    for (const Star& star : bg.stars) {
      xs.insert(star.x);
      EXPECT_TRUE(star.x >= 0 && star.x <= 620 && star.y >= -20 && star.y <= 105) << hour << ":00";
      EXPECT_TRUE(star.twinkle >= 0 && star.twinkle <= 2 && star.kind >= 0 && star.kind <= 2) << hour << ":00";
    }
    // At least 50 distinct x values, so stars placed all in one column would fail.
    EXPECT_GE(xs.size(), 50u) << hour << ":00";
    for (const ShootingStar& s : bg.shootingStars) {
      // Shooting stars begin above the screen, y from -400 to 0.
      EXPECT_TRUE(s.x >= 0 && s.x <= 620 && s.y >= -400 && s.y <= 0 && s.drift >= 0 && s.drift <= 5) << hour << ":00";
    }
  }
}

// Shooting stars come one night in eight, and only from 19:00 to 04:59.
TEST_F(BackgroundGenerate, ShootingStarsOnlyInTheDeepNight) {
  std::set<int> deepNight;
  for (int battle = 0; battle < 80; ++battle) {
    // Battles alternate 19:00 and 4:00, the two ends of the deep night.
    Begin(1, battle % 2 == 0 ? 19 : 4);
    deepNight.insert(bg.weather);
    // After each deep-night start, these hours start a new battle and must give weather 0, so a
    // value is never carried over from the last battle.
    for (const int hour : {18, 5, 12}) {
      Begin(1, hour);
      EXPECT_EQ(bg.weather, 0) << hour << ":00";
    }
  }
  // All three values 0, 1 and 2 must turn up over the 80 deep-night battles.
  EXPECT_EQ(deepNight, (std::set<int>{0, 1, 2}));
}

TEST_F(BackgroundGenerate, CloudsPillarsPropsAndDropsStartInTheirPlaces) {
  // Leftovers as if from a finished battle: a snow drop, a scorched scene, a pillar glow and a
  // short cloud interval; all but the glow must be reset.
  bg.drops[7] = Drop{100, 100, DropState::Snow};
  bg.sceneMode = SceneMode::Scorched;
  bg.pillars[3].lightPhase = 20;
  bg.cloudInterval = 4;
  std::set<int> counts;
  for (int battle = 0; battle < 30; ++battle) {
    Begin(1, 12);
    counts.insert(bg.cloudCount);
    // Any count from 1 to 5 is allowed; the set then has to hold all five by the end.
    ASSERT_TRUE(bg.cloudCount >= 1 && bg.cloudCount <= 5);
    // Visible slot i may start from x 10i-60 to 10i+540, so slot 2 lies in -40..560; hidden odd
    // slots wait at y -60 and hidden even slots at x -100.
    for (int i = 0; i < kCloudSlots; ++i) {
      const Cloud& c = bg.clouds[i];
      SCOPED_TRACE(::testing::Message() << "cloud " << i << " at " << c.x << ", " << c.y);
      // Every slot, visible or not, starts with its bolt parked at x 800.
      EXPECT_EQ(c.boltX, 800);
      if (i < bg.cloudCount) {
        EXPECT_TRUE(c.x >= 10 * i - 60 && c.x <= 10 * i + 540 && c.y >= 5 && c.y <= 45);
      } else if (i % 2 == 1) {
        EXPECT_TRUE(c.y == -60 && c.x >= 0 && c.x <= 620);
      } else {
        EXPECT_TRUE(c.x == -100 && c.y >= 10 && c.y <= 30);
      }
    }
    for (int i = 0; i < kPillarCount; ++i) {
      const Pillar& p = bg.pillars[i];
      // Pillar i starts from x 40i-170 to 40i-160: pillar 0 in -170..-160, pillar 5 in 30..40.
      EXPECT_TRUE(p.x >= 40 * i - 170 && p.x <= 40 * i - 160 && p.yOffset >= 0 && p.yOffset <= 120) << "pillar " << i;
      EXPECT_TRUE(p.type >= 0 && p.type <= 2 && p.verticalDirection >= 0 && p.verticalDirection <= 1 &&
                  p.horizontalDirection >= 0 && p.horizontalDirection <= 1)
          << "pillar " << i;
    }
    for (const Prop& prop : bg.props) {
      EXPECT_TRUE(prop.type >= 0 && prop.type <= 3 && prop.slot >= 0 && prop.slot <= 10);
    }
    EXPECT_TRUE(bg.scenerySpread >= -200 && bg.scenerySpread <= 480);
  }
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(bg.cloudInterval, 60);
  EXPECT_EQ(bg.sceneMode, SceneMode::Normal);
  for (const Drop& drop : bg.drops) EXPECT_TRUE(drop.state == DropState::None && drop.y == 600);
  EXPECT_EQ(bg.pillars[3].lightPhase, 20) << "the glow carries over from the last battle";
}

// The background draws only from the cosmetic stream: a replay's rule draws are the same whatever
// the clock says.
TEST_F(BackgroundGenerate, TheRulesDrawTheSameNumbersWhateverTheSky) {
  // A second game whose clock is set to a different hour, so one battle is set up by night and the
  // other by day.
  HeadlessGame other{7};
  ASSERT_TRUE(other.Start());
  game.clock = DateTime{2026, 1, 1, 3, 0, 0};
  other.game->clock = DateTime{2026, 1, 1, 14, 0, 0};
  StartBattle(game, platform, 1, kDeck);
  StartBattle(*other.game, *other.platform, 1, kDeck);
  // The opponent's shuffled rows and heart threshold must agree, and the next draw from each
  // platform too, which fails if either sky used up a different number of these draws.
  for (int r = 1; r <= kRowCount; ++r) EXPECT_EQ(game.duel.opponent.row(r).skill, other.game->duel.opponent.row(r).skill);
  EXPECT_EQ(game.duel.battle.heartThreshold, other.game->duel.battle.heartThreshold);
  EXPECT_EQ(platform.Random(1000000), other.platform->Random(1000000));
}

}  // namespace
}  // namespace zalmoa::testing
