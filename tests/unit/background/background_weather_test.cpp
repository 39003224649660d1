// The sky during a battle: colliding clouds bring rain, ice attacks turn it to snow, Ice and Wind
// hits gather clouds, field attacks scorch the scene, and the drops and shooting stars move.
#include "background_fixture.h"

namespace zalmoa::testing {
namespace {

using BackgroundWeather = BackgroundFixture;
using P = BattlePhase;

// Clouds given as x, y pairs and the scene mode expected after one frame.
struct CollisionCase {
  const char* what;
  std::vector<std::pair<int, int>> clouds;
  SceneMode after;
};

// Clouds overlap when under 110 apart across and under 50 apart up or down: 0, 50 and 100 give
// three pairs and rain; 0, 100 and 200 give only two, as 0 and 200 are too far apart; a heap of
// four gives six.
TEST_F(BackgroundWeather, ThreeCollidingPairsBringRainTwoNever) {
  const CollisionCase cases[] = {
      {"three clouds all overlapping", {{0, 20}, {50, 20}, {100, 20}}, SceneMode::Rain},
      {"overlapping within 49 vertically", {{0, 20}, {10, 69}, {20, 40}}, SceneMode::Rain},
      {"a chain of two pairs", {{0, 20}, {100, 20}, {200, 20}}, SceneMode::Normal},
      {"110 apart does not overlap", {{0, 20}, {55, 20}, {110, 20}}, SceneMode::Normal},
      {"50 apart vertically does not overlap", {{0, 20}, {0, 70}, {0, 120}}, SceneMode::Normal},
      {"two separate pairs", {{0, 20}, {60, 20}, {300, 20}, {360, 20}}, SceneMode::Normal},
      {"four clouds in a heap", {{0, 20}, {5, 20}, {10, 20}, {15, 20}}, SceneMode::Rain},
  };
  for (const CollisionCase& c : cases) {
    Begin(1, 12);
    PlaceClouds(c.clouds);
    DrawOnce();
    EXPECT_EQ(bg.sceneMode, c.after) << c.what;
  }
}

TEST_F(BackgroundWeather, AMeetingPutsTheBoltOnTheCloudAndKeepsItThere) {
  Begin(1, 12);
  // Clouds 0 and 1 are 60 apart across and 20 apart up or down, so they meet; cloud 2 is 240 from
  // cloud 1 and meets nobody.
  PlaceClouds({{200, 40}, {260, 60}, {500, 100}});
  DrawOnce();
  // The bolt sits 10 left of and 8 above its cloud: 200, 40 gives 190, 32.
  EXPECT_EQ(bg.clouds[0].boltX, 190);
  EXPECT_EQ(bg.clouds[0].boltY, 32);
  EXPECT_EQ(bg.clouds[1].boltX, 250);
  EXPECT_EQ(bg.clouds[1].boltY, 52);
  EXPECT_EQ(bg.clouds[2].boltX, 800) << "a cloud that met nobody keeps its bolt parked";
  EXPECT_TRUE(Drew({Sheet::Haikei, 3 + bg.clouds[1].boltVariant, 250, 52}));
  EXPECT_EQ(bg.sceneMode, SceneMode::Normal);

  // Moving the cloud away must leave the bolt where it was set.
  bg.clouds[1].x = 620;
  DrawOnce();
  EXPECT_EQ(bg.clouds[1].boltX, 250) << "the bolt stays where the clouds met";
}

// A night of shooting stars holds the clouds at one, so even a heap of them never rains.
TEST_F(BackgroundWeather, ShootingStarsKeepOneCloudAndNoRain) {
  // 2:00 is deep night; weather 1 is the night that shows shooting stars.
  Begin(1, 2);
  bg.weather = 1;
  PlaceClouds({{0, 20}, {5, 20}, {10, 20}, {15, 20}});
  DrawOnce();
  EXPECT_EQ(bg.cloudCount, 1);
  EXPECT_EQ(bg.sceneMode, SceneMode::Normal);
  // Only the single cloud left shows.
  EXPECT_EQ(DrawsOf(Sheet::Haikei, 1 + bg.clouds[0].variant), 1);

  // Weather 2 lifts the hold: three heaped clouds stay and bring rain.
  bg.weather = 2;  // the value that shows nothing
  PlaceClouds({{0, 20}, {5, 20}, {10, 20}});
  DrawOnce();
  EXPECT_EQ(bg.cloudCount, 3);
  EXPECT_EQ(bg.sceneMode, SceneMode::Rain);
}

TEST_F(BackgroundWeather, ShootingStarsFlyDownRightAndStartAgainFromTheCorner) {
  Begin(1, 2);
  bg.weather = 1;
  // The rest are parked above the screen, away from the spots checked.
  for (ShootingStar& s : bg.shootingStars) s = ShootingStar{100, -300, 0};
  bg.shootingStars[0] = ShootingStar{100, 100, 2};
  bg.shootingStars[1] = ShootingStar{600, 298, 5};  // passes 300 this frame
  bg.shootingStars[2] = ShootingStar{636, 0, 1};    // passes 640 this frame
  // Blink 10 shows a shooting star as tile 34, blink 0 as tile 33.
  game.anim.blink = 10;
  DrawOnce();
  EXPECT_TRUE(Drew({Sheet::Suuji, 34, 100, 100}));
  // The star at 100, 100 is drawn there and then moves to 106, 104.
  EXPECT_EQ(bg.shootingStars[0].x, 106);
  EXPECT_EQ(bg.shootingStars[0].y, 104);
  for (const int i : {1, 2}) {
    EXPECT_EQ(bg.shootingStars[i].x, -50) << i;
    EXPECT_EQ(bg.shootingStars[i].y, -50) << i;
  }
  game.anim.blink = 0;
  DrawOnce();
  EXPECT_TRUE(Drew({Sheet::Suuji, 33, 106, 104}));

  bg.sceneMode = SceneMode::Rain;  // only a clear sky shows them
  DrawOnce();
  EXPECT_FALSE(Drew({Sheet::Suuji, 33, 112, 108}));
}

// The scene mode before, the ice attacks counted so far, and the mode expected after one frame.
struct SnowCase {
  SceneMode before;
  int iceActivations;
  SceneMode after;
};

TEST_F(BackgroundWeather, RainTurnsToSnowAfterSevenIceAttacks) {
  // Six attacks leave rain and seven turn it to snow; a clear or scorched scene never changes.
  const SnowCase cases[] = {
      {SceneMode::Rain, 6, SceneMode::Rain},
      {SceneMode::Rain, 7, SceneMode::Snow},
      {SceneMode::Rain, 12, SceneMode::Snow},
      {SceneMode::Normal, 7, SceneMode::Normal},
      {SceneMode::Scorched, 9, SceneMode::Scorched},
  };
  for (const SnowCase& c : cases) {
    Begin(1, 12);
    PlaceClouds({{0, 20}});
    bg.sceneMode = c.before;
    b.iceActivations = c.iceActivations;
    DrawOnce();
    EXPECT_EQ(bg.sceneMode, c.after) << "from mode " << static_cast<int>(c.before) << " with " << c.iceActivations;
  }
}

// New drops are of the scene's kind and start just under a visible cloud (or the next hidden slot).
TEST_F(BackgroundWeather, DropsFallFromTheCloudsAsRainOrSnow) {
  for (const SceneMode mode : {SceneMode::Rain, SceneMode::Snow}) {
    Begin(1, 12);
    PlaceClouds({{200, 40}});
    // Slot 1 is hidden, since the count is 1, and sits at -100, 20 for drops that start from the
    // next hidden slot.
    bg.clouds[1] = Cloud{-100, 20};
    bg.sceneMode = mode;
    const DropState kind = mode == SceneMode::Rain ? DropState::Rain : DropState::Snow;
    int spawned = 0;
    for (int frame = 0; frame < 30; ++frame) {
      const auto before = bg.drops;
      // Resetting the timer every frame keeps the clouds still, so the spawn areas stay known.
      bg.cloudTimer = 10;  // the clouds stay put
      DrawOnce();
      for (int i = 0; i < kDropCount; ++i) {
        // Only a drop that was None before this frame and is set after it counts as new.
        if (before[i].state != DropState::None || bg.drops[i].state == DropState::None) continue;
        ++spawned;
        const Drop& d = bg.drops[i];
        EXPECT_EQ(d.state, kind);
        // A cloud at 200, 40 starts drops at x 201..277 and y 77..84.
        const bool underFirst = d.x >= 200 + 5 - 4 && d.x <= 200 + 75 + 2 && d.y >= 80 - 3 && d.y <= 84;
        const bool underSecond = d.x >= -100 + 5 - 4 && d.x <= -100 + 75 + 2 && d.y >= 60 - 3 && d.y <= 64;
        EXPECT_TRUE(underFirst || underSecond) << "drop at " << d.x << ", " << d.y;
      }
    }
    EXPECT_GT(spawned, 0);
    // rain starts a drop in one of 81 chances, snow in one of 201
    EXPECT_TRUE(mode == SceneMode::Rain ? spawned > 15 : spawned < 40) << spawned << " drops";
  }
}

TEST_F(BackgroundWeather, DropsFallAndVanishBelowTheHorizon) {
  Begin(1, 12);
  bg.sceneMode = SceneMode::Snow;  // spawns only one in 201: the first drops stay the test's own
  // Every drop is cleared first so the test knows them all.
  for (Drop& d : bg.drops) d = Drop{0, 600, DropState::None};
  bg.drops[0] = Drop{300, 100, DropState::Rain};
  bg.drops[1] = Drop{300, 208, DropState::Rain};
  bg.drops[2] = Drop{400, 100, DropState::Snow};
  game.anim.blink = 10;
  DrawOnce();
  // Rain falls 4 a frame, 100 to 104, and may shift 1 left.
  EXPECT_EQ(bg.drops[0].y, 104);
  EXPECT_TRUE(bg.drops[0].x == 300 || bg.drops[0].x == 299);
  EXPECT_TRUE(Drew({Sheet::Haikei, 14, bg.drops[0].x, 104}));
  // The drop at 208 passes 210 and is cleared.
  EXPECT_EQ(bg.drops[1].state, DropState::None);
  EXPECT_EQ(DrawsOf(Sheet::Haikei, 14), 1) << "a drop past 210 is not drawn";
  const Drop& snow = bg.drops[2];
  // Snow either moves 4 sideways and falls 2, or stays on its x and moves to y 99, 100 or 102.
  const bool fluttered = (snow.x == 396 && snow.y == 102) || (snow.x == 402 && snow.y == 102) ||
                         (snow.x == 400 && (snow.y == 99 || snow.y == 100 || snow.y == 102));
  EXPECT_TRUE(fluttered) << "snow at " << snow.x << ", " << snow.y;
  EXPECT_TRUE(Drew({Sheet::Haikei, 15, snow.x, snow.y}));
}

// Through the real battle: an attack's hit lands, and the next frame's sky answers it.
struct HitCase {
  SkillId skill;
  Side attacker;
  // How many clouds the hit should add and how far it should change the cloud interval.
  int cloudsAdded, intervalChange;
};

TEST_F(BackgroundWeather, IceAndWindHitsGatherCloudsAndWindHurriesThem) {
  // Tornado takes 4 off the interval, 60 to 56; Fire Bullet and Shining add no cloud.
  const HitCase cases[] = {
      {IceBullet, Side::Player, 1, 0},   {Tornado, Side::Player, 1, -4},  {FireBullet, Side::Player, 0, 0},
      {Tornado, Side::Opponent, 1, -4},  {BubbleAttack, Side::Opponent, 1, 0}, {Shining, Side::Opponent, 0, 0},
  };
  for (const HitCase& c : cases) {
    Begin(1, 12);
    bg.weather = 0;
    PlaceClouds({{0, 20}, {300, 120}});
    // The defender is chosen first so the loop below can wait for its first hit.
    Combatant& defender = c.attacker == Side::Player ? game.duel.opponent : game.duel.player;
    if (c.attacker == Side::Player) {
      // The player attacks from row 1 with power 1 and the skill's own element.
      Player({{c.skill, 1}});
      Opponent({{Sunshine}});
      b.selectedRow = 1;
      b.currentSkill = c.skill;
      b.pendingPower = 1;
      b.pendingElement = elementOf(c.skill);
      Enter(P::PlayerAttack);
    } else {
      Opponent({{c.skill, 1}});
      Player({{Sunshine}});
      b.opponentRow = 0;
      b.currentSkill = c.skill;
      Enter(P::OpponentCommand);
    }
    int frames = 0;
    while (defender.hitsTaken == 0 && frames++ < 200) Frames(1);
    ASSERT_EQ(defender.hitsTaken, 1) << nameOf(c.skill);
    // The sky answers on the frame after the hit.
    Frames(1);
    EXPECT_EQ(bg.cloudCount, 2 + c.cloudsAdded) << nameOf(c.skill);
    EXPECT_EQ(bg.cloudInterval, 60 + c.intervalChange) << nameOf(c.skill);
    // Sixty frames later the count is unchanged: a hit adds one cloud, not one per frame.
    Frames(60);
    EXPECT_EQ(bg.cloudCount, 2 + c.cloudsAdded) << nameOf(c.skill) << ": one hit, one cloud";
  }
}

TEST_F(BackgroundWeather, CloudsStopAtNineteenAndWindAtEveryFifthFrame) {
  Begin(1, 12);
  PlaceClouds({{0, 20}, {200, 60}});
  // Thirty Wind gathers would take 120 off the interval of 60, yet it must end at 4, and the count
  // stops at kMaxVisibleClouds.
  for (int i = 0; i < 30; ++i) GatherCloudsAfterHit(bg, Element::Wind);
  EXPECT_EQ(bg.cloudCount, kMaxVisibleClouds);
  // With the timer at 0 and an interval of 4, the clouds move every fifth frame: four times in
  // twenty frames.
  bg.cloudTimer = 0;
  int moves = 0;
  for (int frame = 0; frame < 20; ++frame) {
    const int x = bg.clouds[1].x;  // cloud 1 moves 1..3 pixels whenever the clouds move
    DrawOnce();
    moves += bg.clouds[1].x != x ? 1 : 0;
  }
  EXPECT_EQ(bg.cloudInterval, 4);
  EXPECT_EQ(moves, 4);
  // The last visible slot must be drawn, so a full sky shows every cloud.
  const Cloud& last = bg.clouds[kMaxVisibleClouds - 1];
  EXPECT_TRUE(Drew({Sheet::Haikei, 1 + last.variant, last.x, last.y})) << "the nineteenth cloud is drawn";
}

// Inferno or Tempest, cast by either side: the sky darkens for the rest of the battle and a clear
// scene is scorched; rain or snow stays as it was.
TEST_F(BackgroundWeather, AFieldAttackScorchesTheSceneForTheRestOfTheBattle) {
  // The field skill, the phase it is cast from, and the mode before and after.
  struct FieldCase {
    SkillId skill;
    P phase;
    SceneMode before, after;
  };
  const FieldCase cases[] = {
      {Inferno, P::PlayerField, SceneMode::Normal, SceneMode::Scorched},
      {Tempest, P::OpponentField, SceneMode::Normal, SceneMode::Scorched},
      {Inferno, P::OpponentField, SceneMode::Rain, SceneMode::Rain},
      {Tempest, P::PlayerField, SceneMode::Snow, SceneMode::Snow},
  };
  for (const FieldCase& c : cases) {
    Begin(1, 12);
    Player({{c.skill}, {Sunshine}});
    Opponent({{c.skill}, {Sunshine}});
    bg.weather = 0;
    bg.sceneMode = c.before;
    b.currentSkill = c.skill;
    b.opponentRow = 0;
    Enter(c.phase);
    Frames(1);
    Frames(1);
    // Two frames into the field attack the sky is already 20, 20, 20 and the haze 30.
    EXPECT_EQ(game.bg.sky, (Colour{20, 20, 20})) << nameOf(c.skill);
    EXPECT_EQ(bg.haze, 30);
    EXPECT_EQ(bg.sceneMode, c.after);
    // The battle runs back to the player's command, up to 600 frames, and 30 frames more, and the
    // dark sky stays.
    ASSERT_TRUE(RunUntil(P::PlayerCommand, 600)) << nameOf(c.skill);
    Frames(30);
    EXPECT_EQ(game.bg.sky, (Colour{20, 20, 20})) << nameOf(c.skill) << ": still dark after the attack";
    EXPECT_EQ(bg.sceneMode, c.after);
  }
}

// The hook: a battle frame begins with the sky fill in the sky colour.
TEST_F(BackgroundWeather, EveryBattleFrameBeginsWithTheSky) {
  Begin(3, 12);
  // Unlike DrawOnce, this runs a full battle frame, so the sky must come first among all its
  // draws.
  Frames(1);
  const DrawOp& first = log().op(0);
  EXPECT_EQ(first.kind, DrawKind::Box);
  EXPECT_EQ(first.colour, game.bg.sky);
}

}  // namespace
}  // namespace zalmoa::testing
