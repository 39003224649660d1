// The command columns: name colours (white, spent grey, brown when a condition or a seal rules the
// skill out), AP placement, hidden rows, the middle column and MagesHeart's blue gain.
#include "battle_screen_log.h"

namespace zalmoa::testing {
namespace {

using P = BattlePhase;

// QuietFrame puts the battle into BattleOver before its one frame, so no rule changes the columns,
// lives or seals a case has set before they are drawn.
class ScreenColumns : public BattleFixture {
 public:
  void SetUp() override {
    BattleFixture::SetUp();
    b.stage = 1;
  }
  // A frame in which no rule moves: the battle is over but nobody is down.
  ScreenLog QuietFrame() {
    Enter(P::BattleOver);
    Frames(1);
    return ScreenLog(run.platform->frameLog());
  }
  // Unlike QuietFrame, this keeps the phase the test entered, so the rules of that phase run
  // during the frame.
  ScreenLog Frame() {
    Frames(1);
    return ScreenLog(run.platform->frameLog());
  }
};

TEST_F(ScreenColumns, NameColourFollowsApConditionsAndSeals) {
  const struct {
    const char* what;
    SkillId skill;
    int ap;
    bool opponentsColumn;
    int ownLife, otherLife, turn;
    bool fireSealed, iceSealed;
    Colour expected;
  } cases[] = {
      {"usable", GoronGoron, 9, false, 50, 50, 3, false, false, kWhiteText},
      {"spent", GoronGoron, 0, false, 50, 50, 3, false, false, kGreyText},
      {"crown on level lives", CoralCrown, 9, false, 50, 50, 3, false, false, kBrownText},
      {"crown ahead", CoralCrown, 9, false, 60, 50, 3, false, false, kWhiteText},
      {"opponent's crown ahead", CoralCrown, 9, true, 60, 50, 3, false, false, kWhiteText},
      {"opponent's crown behind", CoralCrown, 9, true, 40, 50, 3, false, false, kBrownText},
      {"sword on level lives", BlizzardSword, 9, false, 50, 50, 3, false, false, kBrownText},
      {"sword behind", ThunderSword, 9, false, 40, 50, 3, false, false, kWhiteText},
      {"opponent's sword ahead", ThunderSword, 9, true, 60, 50, 3, false, false, kBrownText},
      {"cloth on an even turn", WindGodCloth, 9, false, 50, 50, 2, false, false, kBrownText},
      {"cloth on an odd turn", WindGodCloth, 9, false, 50, 50, 3, false, false, kWhiteText},
      {"cloth before the first turn", WindGodCloth, 9, false, 50, 50, 0, false, false, kWhiteText},
      {"drum on an odd turn", ThunderGodDrum, 9, true, 50, 50, 3, false, false, kBrownText},
      {"drum on an even turn", ThunderGodDrum, 9, false, 50, 50, 4, false, false, kWhiteText},
      {"fire skill, fire-sealed", Inferno, 9, false, 50, 50, 3, true, false, kBrownText},
      {"spent fire skill, fire-sealed", FireBullet, 0, false, 50, 50, 3, true, false, kBrownText},
      {"ice skill, fire-sealed", IceBullet, 9, false, 50, 50, 3, true, false, kWhiteText},
      {"opponent's ice skill, ice-sealed", MonsterFish, 9, true, 50, 50, 3, false, true, kBrownText},
  };
  // Each case resets both columns and clears the other side's seals, so nothing carries over
  // between cases. The cases show how colour is chosen: CoralCrown is white only when its holder
  // is ahead, the swords only when behind, WindGodCloth is brown on even turns but white at turn
  // 0, and ThunderGodDrum the opposite. A fire seal makes even a spent FireBullet brown rather
  // than grey.
  for (const auto& c : cases) {
    Combatant& own = c.opponentsColumn ? game.duel.opponent : game.duel.player;
    Combatant& other = c.opponentsColumn ? game.duel.player : game.duel.opponent;
    SetColumn(own, {{c.skill, c.ap}});
    SetColumn(other, {});
    own.life = c.ownLife, other.life = c.otherLife;
    own.fireSealed = c.fireSealed, own.iceSealed = c.iceSealed;
    other.fireSealed = other.iceSealed = 0;
    b.turn = c.turn;
    const ScreenLog log = QuietFrame();
    // Row 1's name sits at x 25 in the player's column and 505 in the opponent's, at y 272.
    const int x = 25 + (c.opponentsColumn ? 480 : 0);
    const auto names = log.texts(nameOf(c.skill));
    ASSERT_EQ(names.size(), 1u) << c.what;
    EXPECT_EQ(names[0].x, x) << c.what;
    EXPECT_EQ(names[0].y, 272) << c.what;
    EXPECT_EQ(names[0].colour, c.expected) << c.what;
  }
}

// Rows step 20 down from y 272. A one-digit AP starts at x 130 and a two-digit one at 125, or 610
// and 605 in the opponent's column. An AP of 0 is drawn grey, while NullFire, ManaStone,
// SevenStars and empty rows draw no AP at all.
TEST_F(ScreenColumns, ApSitsFiveLeftFromTenAndAutoAbilitiesShowNone) {
  Player({{GoronGoron, 9}, {Shining, 12}, {NullFire, 9}, {NoSkill, 5}, {ManaStone, 9}});
  Opponent({{Tornado, 0}, {Poison, 99}, {SevenStars, 9}});
  const ScreenLog log = QuietFrame();
  EXPECT_TRUE(log.hasText(130, 272, "9"));
  EXPECT_TRUE(log.hasText(125, 292, "12"));
  EXPECT_TRUE(log.textsAt(130, 312).empty()) << "NullFire shows no AP";
  EXPECT_TRUE(log.textsAt(25, 332).empty()) << "an empty row draws nothing";
  EXPECT_TRUE(log.textsAt(130, 332).empty()) << "an empty row draws nothing";
  EXPECT_TRUE(log.textsAt(130, 352).empty()) << "ManaStone shows no AP";
  EXPECT_TRUE(log.hasText(610, 272, "0"));
  EXPECT_EQ(log.texts("0")[0].colour, kGreyText);
  EXPECT_TRUE(log.hasText(605, 292, "99"));
  EXPECT_TRUE(log.textsAt(610, 312).empty()) << "SevenStars shows no AP";
}

TEST_F(ScreenColumns, LanternHidesBothRowsTenAndRidesTheMiddleColumnOnItsStrip) {
  Player({{Lantern}, {Shining}, {Tornado}, {Poison}, {Thunder}, {Meteor}, {Shining}, {Tornado}, {Poison}, {GoronGoron}});
  Opponent({{Shining}, {Tornado}, {Poison}, {Thunder}, {Meteor}, {Shining}, {Tornado}, {Poison}, {Thunder}, {Salvage}});
  b.currentSkill = Lantern;
  b.selectedRow = 1;
  Enter(P::PlayerLantern);
  Frame();
  // the strips move with the phase, later in the frame than the columns and bands are drawn
  const int stripA = game.fx.stripAX, stripB = game.fx.stripBX;
  // The strip must have moved away from 0, since otherwise its copy of row 10 at 25 plus stripA
  // could not be told apart from the column's own name at x 25.
  ASSERT_GT(stripA, 0);
  const ScreenLog log = Frame();
  // both rows 10 are carried by the strips, so the columns leave them out
  EXPECT_FALSE(log.hasText(505, 452, nameOf(Salvage)));
  const auto hammers = log.texts(nameOf(GoronGoron));
  ASSERT_EQ(hammers.size(), 1u) << "only the strip's copy of the player's row 10";
  EXPECT_EQ(hammers[0].x, 25 + stripA);
  EXPECT_EQ(hammers[0].y, 452);
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 14, stripA, 430)) << "strip A's band";
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 14, stripB, 430)) << "strip B's band";
}

TEST_F(ScreenColumns, MiddleColumnShowsOnlyThePickedRowWhileMagesHeartActs) {
  Player({{MagesHeart}, {Shining, 7}, {Tornado}});
  b.selectedRow = 1;
  b.currentSkill = MagesHeart;
  b.targetRow = 2;
  Enter(P::PlayerCommand);
  ScreenLog log = Frame();
  // while choosing: every row of the mirror, in white, at the middle column's x
  EXPECT_TRUE(log.hasText(365, 272, nameOf(MagesHeart)));
  EXPECT_TRUE(log.hasText(365, 312, nameOf(Tornado)));
  const auto shining = log.texts(nameOf(Shining));
  ASSERT_EQ(shining.size(), 2u);
  EXPECT_EQ(shining[1].x, 365);
  EXPECT_EQ(shining[1].colour, kWhiteText);
  // the gain MagesHeart would add to the picked row: half of 7, in blue
  const Colour blue{45, 135, 255};
  ASSERT_TRUE(log.hasText(452, 292, "(+  )"));
  EXPECT_EQ(log.texts("(+  )")[0].colour, blue);
  // The gain is half the picked row's AP, rounded down: 7 gives 3, written at x 470 inside the
  // blue "(+  )" at 452.
  EXPECT_TRUE(log.hasText(470, 292, "3"));

  // Once the slot target is chosen, only the picked row stays in the sliding column: Tornado
  // appears once, from the player's column, and Shining twice, and the gain is no longer drawn.
  Enter(P::PlayerSlotTarget);
  log = Frame();
  EXPECT_EQ(log.texts(nameOf(Tornado)).size(), 1u) << "only the picked row rides the sliding column";
  EXPECT_EQ(log.texts(nameOf(Shining)).size(), 2u);
  EXPECT_TRUE(log.texts("(+  )").empty());
}

TEST_F(ScreenColumns, MagesHeartGainOfTwoDigitsStartsFiveFurtherLeft) {
  Player({{MagesHeart}, {Shining, 45}});
  b.selectedRow = 1;
  b.targetRow = 2;
  Enter(P::PlayerCommand);
  const ScreenLog log = Frame();
  // An AP of 45 gives a gain of 22, whose two digits start at 465, five left of a single digit's
  // 470.
  EXPECT_TRUE(log.hasText(465, 292, "22"));
}

}  // namespace
}  // namespace zalmoa::testing
