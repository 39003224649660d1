// The portraits and what is drawn over them and the field object: the opponent's poses per stage,
// the player's action pose, rings and hover glows, cancel icons, and the field object per command.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/screen/screen_layers.h"
#include "battle_screen_log.h"

namespace zalmoa::testing {
namespace {

using P = BattlePhase;

// Maps stage, pose and blink clock to a tile. In these cases stages 1 to 6 use sheet A and stages
// 7 and up use A2. Blink 10 moves the stage-1 idle face from tile 1 to tile 11.
TEST(OpponentPortrait, PosesFollowTheStageTable) {
  const struct {
    int stage;
    Pose pose;
    int blink;
    Sheet sheet;
    int tile;
  } cases[] = {
      {1, Pose::Idle, 0, Sheet::A, 1},    {1, Pose::Idle, 10, Sheet::A, 11},  {2, Pose::Hit, 10, Sheet::A, 45},
      {6, Pose::Action, 0, Sheet::A, 29}, {7, Pose::Idle, 10, Sheet::A2, 10}, {12, Pose::Action, 0, Sheet::A2, 29},
      {16, Pose::Hit, 0, Sheet::A2, 45},  {17, Pose::Idle, 10, Sheet::A2, 69}, {17, Pose::Hit, 0, Sheet::A2, 99},
      {17, Pose::Action, 0, Sheet::A2, 79},
  };
  for (const auto& c : cases) {
    const PortraitTile tile = opponentPortraitOf(c.stage, c.pose, c.blink);
    // The sheet and tile are checked apart so a failure says which of them went wrong.
    EXPECT_EQ(tile.sheet, c.sheet) << "stage " << c.stage;
    EXPECT_EQ(tile.tile, c.tile) << "stage " << c.stage << " pose " << static_cast<int>(c.pose);
  }
}

// The battle shows each opponent's poses on the tiles the asset generator draws them on: the idle face
// the manifest places, the blink, action and hit poses whole rows below it.
TEST(OpponentPortrait, EveryPoseIsWhereTheManifestPutsIt) {
  constexpr int kBlinkShift = 10;  // the anim clock's blink while the eyes are shut
  for (const OpponentPortrait& o : kOpponentPortraits) {
    // One row down a sheet adds the layout's column count to the tile index, so a pose n rows
    // below the idle face is portraitTile + columns × n.
    const int row = layoutOf(o.portraitSheet).columns;
    const struct {
      Pose pose;
      int blink, rowsBelow;
    } poses[] = {{Pose::Idle, 0, 0},
                 {Pose::Idle, kBlinkShift, kPortraitBlinkRows},
                 {Pose::Action, kBlinkShift, kPortraitActionRows},
                 {Pose::Hit, kBlinkShift, kPortraitHitRows}};
    for (const auto& p : poses) {
      const PortraitTile tile = opponentPortraitOf(o.stage, p.pose, p.blink);
      EXPECT_EQ(tile.sheet, o.portraitSheet) << "stage " << o.stage;
      EXPECT_EQ(tile.tile, o.portraitTile + row * p.rowsBelow) << "stage " << o.stage << " pose " << static_cast<int>(p.pose);
    }
  }
}

class ScreenPortraits : public BattleFixture {
 public:
  // Stage 3 puts the opponent's idle face on tile 6 of sheet A.
  void SetUp() override {
    BattleFixture::SetUp();
    b.stage = 3;
    b.turn = 1;
  }
  ScreenLog Frame() {
    Frames(1);
    return ScreenLog(run.platform->frameLog());
  }
};

// The opponent is drawn at (520, 190): tile 6 idle, 46 while its hit timer runs, 26 while healing.
// The blink clock is zeroed before each frame, since Frame advances it and a blink would move the
// tile.
TEST_F(ScreenPortraits, TheOpponentStrikesItsPoseWhileActingAndWincesAfterAHit) {
  Opponent({{Sunshine}, {Shining}});
  game.anim.blink = 0;
  EXPECT_TRUE(Frame().hasTile(Sheet::A, 6, 520, 190)) << "idle, stage 3";
  game.fx.opponentHitTimer = 5;
  game.anim.blink = 0;
  EXPECT_TRUE(Frame().hasTile(Sheet::A, 46, 520, 190)) << "hit";
  b.opponentRow = 0;
  b.currentSkill = Sunshine;
  Enter(P::OpponentHeal);
  // step2 is read before the frame because the flash tile 63 + step2 uses the clock's value as the
  // frame is drawn.
  const int step2 = game.anim.step2;
  const ScreenLog log = Frame();
  EXPECT_TRUE(log.hasTile(Sheet::A, 26, 520, 190)) << "acting";
  const auto flash = log.tiles(Sheet::A, 63 + step2);
  ASSERT_FALSE(flash.empty()) << "the healing flash";
  EXPECT_EQ(flash[0].blend, BlendMode::Add);
  // The flash is added, not alpha-blended, at level 210.
  EXPECT_EQ(flash[0].level, 210);
}

// The player at (50, 190) changes from tile 0 to tile 20 only in his attack phase. The aura on
// tile 2 + step4 is drawn at level 140 over him.
TEST_F(ScreenPortraits, ThePlayerActsInHisActionPhasesOnly) {
  Player({{GoronGoron}});
  Opponent({{Shining}});
  EXPECT_TRUE(Frame().hasTile(Sheet::A, 0, 50, 190));
  b.currentSkill = GoronGoron;
  b.selectedRow = 1;
  Enter(P::PlayerAttack);
  const int aura = 2 + game.anim.step4;
  const ScreenLog log = Frame();
  EXPECT_TRUE(log.hasTile(Sheet::A, 20, 50, 190));
  EXPECT_FALSE(log.hasTile(Sheet::A, 0, 50, 190));
  ASSERT_TRUE(log.hasTile(Sheet::A, aura, 50, 190));
  EXPECT_EQ(log.tiles(Sheet::A, aura)[0].level, 140);
}

// Rings (tile 50) sit on the opponent at (545, 215), on the player at (75, 215) or on the field at
// (325, 125). A glow (tile 51) appears only where the pointer is on the ring and the case's glows
// flag is set. Salvage, Dispel and the MagesHeart case show a ring without one.
TEST_F(ScreenPortraits, RingsMarkTheAcceptingTargetsAndGlowUnderThePointer) {
  const struct {
    SkillId skill;
    int targetRow;
    int ringX, ringY;  // 0: no ring at all
    int pointerX, pointerY;
    bool glows;
  } cases[] = {
      {GoronGoron, 0, 545, 215, 545, 215, true},
      {GoronGoron, 0, 545, 215, 75, 215, false},
      {Sunshine, 0, 75, 215, 75, 215, true},
      {Inferno, 0, 325, 125, 325, 125, true},
      {Salvage, 0, 325, 125, 325, 125, false},  // the field object glows only for a field attack
      {Dispel, 0, 545, 215, 545, 215, false},
      {MagesHeart, 0, 0, 0, 75, 215, false},    // no row picked yet
      {MagesHeart, 2, 75, 215, 75, 215, false},
      {BulletOfOblivion, 2, 545, 215, 545, 215, true},
      {CoralCrown, 0, 0, 0, 75, 215, false},    // level lives
  };
  for (const auto& c : cases) {
    // The column is rebuilt for each case, so cases do not share rows. The frame before the logged
    // one lets the pointer and target row take effect.
    Player({{c.skill}, {Shining}, {Tornado}});
    Enter(P::PlayerCommand);
    b.selectedRow = 1;
    b.targetRow = c.targetRow;
    Pointer(c.pointerX, c.pointerY);
    Frames(1);
    const ScreenLog log = Frame();
    const auto rings = log.tiles(Sheet::A, 50);
    const auto glows = log.tiles(Sheet::A, 51);
    // A ring x of 0 marks a case with no ring drawn.
    if (c.ringX == 0) {
      EXPECT_TRUE(rings.empty()) << nameOf(c.skill);
    } else {
      ASSERT_EQ(rings.size(), 1u) << nameOf(c.skill);
      EXPECT_EQ(rings[0].x, c.ringX) << nameOf(c.skill);
      EXPECT_EQ(rings[0].y, c.ringY) << nameOf(c.skill);
      // π/180 radians is a tilt of one degree.
      EXPECT_NEAR(rings[0].angle, std::numbers::pi / 180, 1e-9);
    }
    EXPECT_EQ(glows.size(), c.glows ? 1u : 0u) << nameOf(c.skill) << " pointer " << c.pointerX;
    if (c.glows) {
      EXPECT_EQ(glows[0].x, c.ringX);
      EXPECT_EQ(glows[0].blend, BlendMode::Add);
      // The glow is drawn at the ring's x, added at level 80.
      EXPECT_EQ(glows[0].level, 80);
    }
  }
}

// NullFire's icon after a field attack is drawn the same way, over the cancelled hit's icon.
TEST_F(ScreenPortraits, CancelIconsShowTheElementAndFaceTheOpponentMirrored) {
  Player({{GoronGoron}});
  Opponent({{Shining}});
  // The cancel icon holds a pair of element values. fieldNullIcon holds plain values that the test
  // does not interpret.
  game.fx.cancelIcon = {static_cast<int>(Element::Ice), static_cast<int>(Element::Magic)};
  game.fx.fieldNullIcon = {0, 1};
  // BattleOver keeps command-phase draws out of the log, so only the icons sit over the portraits.
  Enter(P::BattleOver);
  const ScreenLog log = Frame();
  ASSERT_TRUE(log.hasTile(Sheet::A, 55, 50, 190));
  EXPECT_EQ(log.tiles(Sheet::A, 55)[0].kind, DrawKind::Tile);
  // The opponent's icon is mirrored, and so is the field icon drawn at its x of 520.
  ASSERT_TRUE(log.hasTile(Sheet::A, 42, 520, 190));
  EXPECT_EQ(log.tiles(Sheet::A, 42)[0].kind, DrawKind::Mirrored);
  const auto fieldIcons = log.tiles(Sheet::A, 54);
  ASSERT_EQ(fieldIcons.size(), 1u);
  EXPECT_EQ(fieldIcons[0].x, 520);
  EXPECT_EQ(fieldIcons[0].kind, DrawKind::Mirrored);
}

// The field object is drawn on sheet D at x 275: tile 0 for Inferno unless fire is sealed, 1 for
// Lantern, 33 for Salvage, 86 for Matryoshka. GoronGoron shows nothing.
TEST_F(ScreenPortraits, FieldObjectShowsTheTriggeredCommand) {
  const struct {
    SkillId skill;
    bool fireSealed;
    Sheet sheet;
    int tile;  // -1: nothing on the field
  } cases[] = {
      {Inferno, false, Sheet::D, 0},   {Inferno, true, Sheet::D, -1},  {Lantern, false, Sheet::D, 1},
      {Salvage, false, Sheet::D, 33},  {Matryoshka, false, Sheet::D, 86},
      {GoronGoron, false, Sheet::D, -1},
  };
  for (const auto& c : cases) {
    Player({{c.skill}, {Shining}});
    game.duel.player.fireSealed = c.fireSealed;
    Enter(P::PlayerCommand);
    b.selectedRow = 1;
    // Zeroing the Matryoshka stage and step4 pins the animated object to its first tile. step4 is
    // zeroed again after the settling frame because that frame advanced it.
    game.fx.matryoshkaStage = 0;
    game.anim.step4 = 0;
    Frames(1);
    game.anim.step4 = 0;
    const ScreenLog log = Frame();
    if (c.tile < 0) {
      // An empty case checks every tile the table uses, so a wrong object shows up too.
      for (const int t : {0, 1, 33, 86}) EXPECT_TRUE(log.tiles(Sheet::D, t).empty()) << nameOf(c.skill);
    } else {
      EXPECT_FALSE(log.tiles(c.sheet, c.tile).empty()) << nameOf(c.skill);
      EXPECT_EQ(log.tiles(c.sheet, c.tile)[0].x, 275) << nameOf(c.skill);
    }
  }
}

// Over 200 frames the orb (sheet B, tile 65) rises at most 1° a frame up to 41°. Its fall steps
// reach 24° at most.
TEST_F(ScreenPortraits, TwilightOrbSwingsUpSlowlyAndFallsBackFast) {
  Player({{TwilightOrb}, {Shining}});
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  game.screen.orbAngle = 0;
  game.screen.orbFalling = 0;
  int highest = 0, lowest = 0, previous = 0, biggestDrop = 0;
  for (int i = 0; i < 200; ++i) {
    const ScreenLog log = Frame();
    const auto orb = log.tiles(Sheet::B, 65);
    // The first frame is skipped, and previous stays 0 until the second frame's reading.
    if (i == 0) continue;  // the kind is known from the second frame
    ASSERT_EQ(orb.size(), 1u);
    // The angle is converted from radians to whole degrees so the limits compare exactly.
    const int degrees = static_cast<int>(std::lround(orb[0].angle * 180 / std::numbers::pi));
    highest = std::max(highest, degrees);
    lowest = std::min(lowest, degrees);
    biggestDrop = std::max(biggestDrop, previous - degrees);
    EXPECT_LE(degrees - previous, 1) << "rises at most 1° a frame";
    previous = degrees;
  }
  EXPECT_EQ(highest, 41);
  EXPECT_EQ(biggestDrop, 24);
  EXPECT_LT(lowest, -40);
  // -40 - 24 = -64: one fall step of at most 24° can pass -40 by no more than that.
  EXPECT_GE(lowest, -40 - 24);
}

}  // namespace
}  // namespace zalmoa::testing
