// What the landscape shows: the scenery of each stage range, and the look of every scene mode
// (clear, rain, snow, scorched) on the horizon, ground, clouds, bolts and stars.
#include "background_fixture.h"

namespace zalmoa::testing {
namespace {

// Short names for the two tile sheets the cases use.
constexpr Sheet H = Sheet::Haikei;
constexpr Sheet A2 = Sheet::A2;

class BackgroundScenery : public BackgroundFixture {
 protected:
  // A tower at x 120, a type 2 ground prop at x 120 and a type 3 one at x 200; a five-stone pillar
  // at x 300 (stones from y 30) and a single stone at x 400; the rock columns at 100 ± 280.
  void Stage(int stage, SceneMode mode) {
    Begin(stage, 12);
    // A single cloud far off at -300, 300: with nothing to meet, no rain starts and its tiles stay
    // away from the spots checked.
    PlaceClouds({{-300, 300}});
    // Every prop is cleared to Prop{0, 0} before the three the comment above describes are set.
    for (Prop& prop : bg.props) prop = Prop{0, 0};
    bg.props[0] = Prop{1, 2};
    bg.props[1] = Prop{2, 3};
    bg.props[2] = Prop{3, 5};
    // Every pillar is cleared to type 0 first, so only the two set next are drawn as columns.
    for (Pillar& pillar : bg.pillars) pillar.type = 0;
    bg.pillars[0] = Pillar{300, 20, 1, 0, 0, 0};
    bg.pillars[1] = Pillar{400, 0, 2, 0, 0, 0};
    // A spread of 100 puts the rock columns at 380 and -180, the x values seen in the cases.
    bg.scenerySpread = 100;
    bg.sceneMode = mode;
    // step4 at 0 fixes which frame of a flickering tile shows; LateTowersFlickerWhenScorched sets
    // 20 to see the other.
    game.anim.step4 = 0;
    DrawOnce();
  }
};

// One stage and mode with tiles that must appear at the places Stage sets up and tiles that must
// not appear there.
struct StageCase {
  int stage;
  SceneMode mode;
  std::vector<TileDraw> drawn, notDrawn;
};

// The cases run through stage numbers 1 to 17 and every scene mode; Rain and Snow on stage 5 and
// 12 also show the rock column tiles swapping between 380 and -180.
TEST_F(BackgroundScenery, EachStageRangeHasItsTowersPropsPillarsAndRocks) {
  using M = SceneMode;
  const StageCase cases[] = {
      {1, M::Normal,
       {{H, 50, 120, 108}, {H, 60, 120, 172}, {H, 40, 120, 167}, {H, 41, 200, 167}, {H, 51, 300, 30},
        {H, 51, 300, 190}, {H, 52, 400, 160}, {H, 39, 100, 164}, {H, 19, 380, -28}, {H, 29, -180, 36}, {H, 9, 576, 0}},
       {{H, 19, 100, 36}}},
      {5, M::Snow,
       {{H, 56, 120, 108}, {H, 66, 120, 172}, {H, 46, 120, 167}, {H, 47, 200, 167}, {H, 57, 300, 30},
        {H, 67, 400, 160}, {H, 39, 100, 164}, {H, 29, 380, 100}, {H, 19, -180, 36}},
       {{H, 9, 0, 0}, {H, 19, 100, -28}}},
      {5, M::Scorched,
       {{H, 42, 120, 167}, {H, 43, 200, 167}, {H, 49, 400, 160}},
       {{H, 50, 120, 108}, {H, 56, 120, 108}, {H, 60, 120, 172}}},
      {6, M::Normal,
       {{H, 34, 120, 108}, {H, 44, 120, 172}, {A2, 50, 120, 120}, {A2, 60, 120, 170}, {A2, 70, 200, 170},
        {H, 51, 300, 30}},
       {{H, 39, 100, 164}, {H, 9, 0, 0}}},
      {7, M::Rain,
       {{H, 34, 120, 108}, {A2, 50, 120, 120}, {A2, 70, 200, 170}, {H, 9, 0, 0}, {H, 19, 100, -28}},
       {}},
      {9, M::Rain, {{H, 34, 120, 108}, {H, 52, 400, 160}}, {{H, 51, 300, 30}, {H, 53, 300, 30}}},
      {10, M::Scorched,
       {{H, 55, 120, 108}, {H, 65, 120, 172}, {A2, 52, 120, 120}, {A2, 62, 120, 170}, {A2, 72, 200, 170},
        {H, 49, 400, 160}},
       {}},
      {11, M::Normal,
       {{A2, 80, 120, 120}, {A2, 90, 120, 170}, {A2, 53, 120, 120}, {A2, 63, 120, 170}, {H, 40, 200, 170},
        {H, 53, 300, 30}, {H, 9, 0, 0}},
       {{H, 50, 120, 108}}},
      {12, M::Snow,
       {{A2, 80, 120, 120}, {A2, 90, 120, 170}, {A2, 54, 120, 120}, {A2, 64, 120, 170}, {H, 46, 200, 170},
        {H, 57, 300, 30}, {H, 39, 100, 164}, {H, 19, 100, 36}},
       {{H, 9, 0, 0}}},
      {13, M::Scorched,
       {{A2, 81, 120, 120}, {A2, 91, 120, 170}, {A2, 55, 120, 120}, {A2, 65, 120, 170}, {H, 42, 200, 170}},
       {{A2, 82, 120, 120}}},
      {14, M::Normal,
       {{A2, 80, 120, 120}, {A2, 90, 120, 170}, {A2, 73, 120, 170}, {A2, 83, 200, 170}, {H, 53, 300, 30}},
       {{A2, 53, 120, 120}, {H, 39, 100, 164}}},
      {17, M::Snow, {{A2, 80, 120, 120}, {A2, 74, 120, 170}, {A2, 74, 200, 170}}, {{A2, 83, 200, 170}}},
      {17, M::Scorched, {{A2, 81, 120, 120}, {A2, 91, 120, 170}, {A2, 75, 120, 170}, {A2, 75, 200, 170}}, {}},
  };
  for (const StageCase& c : cases) {
    // Stage sets the scene and draws one frame; the log then holds only that frame's draws.
    Stage(c.stage, c.mode);
    for (const TileDraw& d : c.drawn) {
      EXPECT_TRUE(Drew(d)) << "stage " << c.stage << " mode " << static_cast<int>(c.mode) << ": tile " << d.tile
                           << " at " << d.x << ", " << d.y;
    }
    // notDrawn checks only the exact sheet, tile and spot, so the same tile elsewhere still
    // passes.
    for (const TileDraw& d : c.notDrawn) {
      EXPECT_FALSE(Drew(d)) << "stage " << c.stage << " mode " << static_cast<int>(c.mode) << ": tile " << d.tile
                            << " at " << d.x << ", " << d.y;
    }
  }
}

TEST_F(BackgroundScenery, LateTowersFlickerWhenScorched) {
  Stage(15, SceneMode::Scorched);
  EXPECT_TRUE(Drew({A2, 81, 120, 120}));
  // A later animation step flips the tower to its other tile, 81 to 82, while its lower part stays
  // 91.
  game.anim.step4 = 20;
  DrawOnce();
  EXPECT_TRUE(Drew({A2, 82, 120, 120}));
  EXPECT_TRUE(Drew({A2, 91, 120, 170}));
}

// Scorched stone columns glow with their light phase and float: up 1 a frame, down 2, turning at
// the ends; sideways only from turn 10 on.
TEST_F(BackgroundScenery, ScorchedPillarsGlowAndFloat) {
  Stage(1, SceneMode::Scorched);
  // A scorched column's stones use tile 48 plus the pillar's light phase.
  const int glow = 48 + bg.pillars[0].lightPhase;
  // Both the top stone at y 30 and the lowest at y 190 carry the glow.
  EXPECT_TRUE(Drew({H, glow, 300, 30}) && Drew({H, glow, 300, 190}));
  // One frame in, the offset has gone from 20 to 19: scorched pillars rise first.
  EXPECT_EQ(bg.pillars[0].yOffset, 19);
  EXPECT_EQ(bg.pillars[0].x, 300);

  // From 1 the pillar rises to 0 and turns downward; the next frame moves it down 2, to 2.
  bg.pillars[0].yOffset = 1;
  DrawOnce();
  EXPECT_EQ(bg.pillars[0].verticalDirection, 1);
  DrawOnce();
  EXPECT_EQ(bg.pillars[0].yOffset, 2);

  // From turn 10 on, x moves 2 a frame: -4 to -6 and a turn, then back to -4.
  b.turn = 10;
  bg.pillars[0].x = -4;
  DrawOnce();
  EXPECT_EQ(bg.pillars[0].x, -6);
  EXPECT_EQ(bg.pillars[0].horizontalDirection, 1);
  DrawOnce();
  EXPECT_EQ(bg.pillars[0].x, -4);
  // Pillar 1 is the single stone, type 2, and does not drift sideways.
  EXPECT_EQ(bg.pillars[1].x, 400) << "a single stone stays where it is";

  // Back in a normal scene the offset stays at 50 through a whole frame.
  bg.sceneMode = SceneMode::Normal;
  bg.pillars[0].yOffset = 50;
  DrawOnce();
  EXPECT_EQ(bg.pillars[0].yOffset, 50) << "only scorched pillars float";
}

struct ModeLook {
  SceneMode mode;
  std::vector<TileDraw> drawn;
  // Haikei tiles that must appear nowhere in the frame, not just at one spot.
  std::vector<int> haikeiNotDrawn;
};

TEST_F(BackgroundScenery, EachSceneModeHasItsHorizonGroundAndClouds) {
  const ModeLook looks[] = {
      {SceneMode::Normal,
       {{H, 35, 0, 128}, {H, 45, 576, 172}, {H, 0, 0, 167}, {H, 10, 64, 231}, {H, 30, 576, 359}, {H, 24, 0, 423}},
       {27, 37, 61, 62, 63}},
      {SceneMode::Rain, {{H, 35, 64, 128}, {H, 45, 0, 172}, {H, 20, 0, 295}, {H, 24, 576, 423}}, {61, 62, 63}},
      {SceneMode::Snow,
       {{H, 27, 0, 128}, {H, 37, 576, 172}, {H, 6, 0, 167}, {H, 36, 576, 359}, {H, 24, 0, 423}},
       {35, 45, 0, 61}},
      {SceneMode::Scorched,
       {{H, 8, 0, 167}, {H, 18, 64, 231}, {H, 38, 576, 359}, {H, 24, 0, 423}, {H, 61, 200, 40}, {H, 62, 264, 40},
        {H, 63, 150, 90}},
       {35, 45, 27, 37, 0}},
  };
  for (const ModeLook& look : looks) {
    Stage(3, look.mode);
    // One cloud at 200, 40 with a bolt set by hand at 150, 90; with one cloud no collision can
    // change the mode.
    PlaceClouds({{200, 40}});
    bg.clouds[0].boltX = 150;
    bg.clouds[0].boltY = 90;
    DrawOnce();
    const int mode = static_cast<int>(look.mode);
    for (const TileDraw& d : look.drawn) {
      EXPECT_TRUE(Drew(d)) << "mode " << mode << ": tile " << d.tile << " at " << d.x << ", " << d.y;
    }
    for (const int tile : look.haikeiNotDrawn) EXPECT_EQ(DrawsOf(H, tile), 0) << "mode " << mode << ": tile " << tile;
    // A scorched sky draws its own tiles 61, 62 and 63 there, listed in its row; the other modes
    // draw the cloud as two tiles 64 apart and the bolt as 3 plus its variant.
    if (look.mode != SceneMode::Scorched) {
      const Cloud& c = bg.clouds[0];
      EXPECT_TRUE(Drew({H, 1 + c.variant, 200, 40}) && Drew({H, 2 + c.variant, 264, 40})) << "mode " << mode;
      EXPECT_TRUE(Drew({H, 3 + c.boltVariant, 150, 90})) << "mode " << mode;
    }
  }
}

// Stars show by day and night alike: small and large ones while lit in a clear sky, embers in a
// scorched one, none behind rain or snow.
TEST_F(BackgroundScenery, StarsByKindTwinkleAndMode) {
  for (const SceneMode mode : {SceneMode::Normal, SceneMode::Rain, SceneMode::Snow, SceneMode::Scorched}) {
    Begin(3, 12);
    PlaceClouds({{-300, 300}});
    bg.weather = 0;
    // Stars 6 apart on x, y 40..42, twinkle 0..4 and kind 0..2, so every twinkle meets every kind.
    for (int i = 0; i < kStarCount; ++i) bg.stars[i] = Star{i * 6, 40 + i % 3, i % 5, i % 3};
    bg.sceneMode = mode;
    DrawOnce();
    int shown = 0;
    for (const Star& star : bg.stars) {
      int tile = -1;
      // A scorched star is an ember, tile 74 plus twinkle; a lit clear-sky star is 33 plus twinkle
      // for kind 0 and 70 plus twinkle for kind 1, so kind 1 at twinkle 2 is 72.
      if (mode == SceneMode::Scorched) tile = 74 + star.twinkle;
      const bool lit = mode == SceneMode::Normal && star.twinkle <= 3 && star.kind < 2;
      if (lit) tile = (star.kind == 0 ? 33 : 70) + star.twinkle;
      // Every tile from 33 to 78 at the star's spot is checked: only the expected one may be
      // drawn, and none when tile is -1.
      for (int t = 33; t <= 78; ++t) {
        EXPECT_EQ(Drew({Sheet::Suuji, t, star.x, star.y}), t == tile)
            << "mode " << static_cast<int>(mode) << " star at " << star.x << " kind " << star.kind << " twinkle "
            << star.twinkle << " tile " << t;
      }
      shown += tile >= 0 ? 1 : 0;
    }
    if (mode == SceneMode::Normal) {
      // Twinkle 4 and kind 2 are never lit, so some clear-sky stars stay dark.
      EXPECT_GT(shown, 40);
    }
    if (mode == SceneMode::Scorched) {
      EXPECT_EQ(shown, kStarCount);
    }
  }
}

}  // namespace
}  // namespace zalmoa::testing
