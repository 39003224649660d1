// Field attacks, Shuffle and Dispel on screen: the two streams of Inferno and Tempest, the sign
// over a shuffled column, and Dispel's shimmer and fading card.
#include <algorithm>

#include "battle_animations_fixture.h"

namespace zalmoa::testing {
namespace {

using P = BattlePhase;
constexpr double kDeg = 3.14159265358979323846 / 180.0;

using ColumnEffects = AnimationFixture;

// One stream drifts left 8 px a frame, the other races right 14; both sink 10 a frame to 190.
TEST_F(ColumnEffects, FieldStreamsFollowTheirAnchorsUntilTheHits) {
  struct Case {
    BattlePhase phase;
    SkillId skill;
    Sheet sheet;
    int tile;  // with step2 at draw time added for Inferno
    bool burningField;
  };
  const Case cases[] = {
      {P::PlayerField, Inferno, Sheet::A, 60, false},
      {P::OpponentField, Tempest, Sheet::D, 36, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.skill));
    Player({{c.skill}});
    Opponent({{c.skill}});
    b.selectedRow = 1;
    b.opponentRow = 0;
    b.currentSkill = c.skill;
    b.pendingPower = c.phase == P::PlayerField ? 0 : 19;
    Enter(c.phase);
    for (int n = 1; n <= 29; ++n) {
      const int step2 = game.anim.step2, step4 = game.anim.step4, spin = game.anim.spin;
      Frame({SharedPhases()}, {Layer11()});
      const int tile = c.tile + (c.sheet == Sheet::A ? step2 : 0);
      const std::vector<Drawn> streams = Pictures(c.sheet, tile);
      ASSERT_EQ(streams.size(), 12u) << "frame " << n;
      const int y = std::min(140 + 10 * n, 190) + 25;
      for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(streams[i].x, 260 - 8 * n + 25 * i);
        EXPECT_EQ(streams[6 + i].x, 260 + 14 * n + 25 * i);
        for (const Drawn& d : {streams[i], streams[6 + i]}) {
          EXPECT_EQ(d.y, y);
          EXPECT_NEAR(d.angle, spin * kDeg + 12 * i, 1e-9);
          EXPECT_EQ(d.blend, BlendMode::Add);
          // The player's field attack was activated with power 0: every copy at 160.
          if (c.phase == P::PlayerField) EXPECT_EQ(d.level, 160);
          else EXPECT_TRUE(d.level >= 40 && d.level <= 240) << d.level;
        }
      }
      EXPECT_EQ(Pictures(Sheet::D, 0 + step4).size(), c.burningField ? 1u : 0u);
    }
    Frame({SharedPhases()}, {Layer11()});  // frame 30: the hits
    EXPECT_NE(b.phase, c.phase);
    EXPECT_TRUE(Pictures(c.sheet, c.tile).empty());
  }
}

TEST_F(ColumnEffects, ShuffleSignOverTheShuffledSide) {
  struct Case {
    BattlePhase phase;
    int x;
  };
  for (const Case c : {Case{P::PlayerShuffleOwn, 75}, Case{P::PlayerShuffleOpponent, 545}, Case{P::OpponentShuffle, 75}}) {
    game.anim.step2 = 10;
    game.anim.spin = 16;
    b.phase = c.phase;
    b.phaseTimer = 7;
    DrawOnly(Layer11());
    const std::vector<Drawn> sign = Pictures(Sheet::D);
    ASSERT_EQ(sign.size(), 1u);
    EXPECT_EQ(sign[0].kind, DrawKind::Rotated);
    EXPECT_EQ(sign[0].tile, 53);
    EXPECT_EQ(sign[0].x, c.x);
    EXPECT_EQ(sign[0].y, 145);
    EXPECT_EQ(sign[0].level, 180);
    EXPECT_DOUBLE_EQ(sign[0].angle, 0.01745 - 24.0 * 16);
  }
}

// The shimmer rises over the target in two passes, dimming from frame 40; the destroyed auto
// ability's card fades 4 a frame. A later Dispel that destroys nothing shows no card.
TEST_F(ColumnEffects, DispelShimmerAndTheCardOfWhatItDestroyed) {
  Player({{Dispel}, {Dispel}});
  Opponent({{NullFire}, {GoronGoron}});
  b.selectedRow = 1;
  b.currentSkill = Dispel;
  Enter(P::PlayerDispel);
  const auto shimmerYs = [&](int tile) {
    std::vector<int> ys;
    for (const Drawn& d : Pictures(Sheet::D, tile)) {
      EXPECT_EQ(d.x, 520 - 25);
      EXPECT_EQ(d.blend, BlendMode::Add);
      ys.push_back(d.y);
    }
    return ys;
  };
  for (int t = 1; t <= 50; ++t) {
    Frame({SharedPhases()}, {Layer11(), Layer17()});
    std::vector<int> expected = {190, 190 - t};
    if (t >= 15) expected.push_back(205 - t);
    if (t >= 30) expected.push_back(220 - t);
    EXPECT_EQ(shimmerYs(65), expected) << "frame " << t;
    EXPECT_EQ(shimmerYs(75), expected) << "frame " << t;
    for (const Drawn& d : Pictures(Sheet::D)) EXPECT_EQ(d.level, t < 40 ? 200 : 50);
    const std::vector<Drawn> card = Pictures(Sheet::B, NullFire);
    ASSERT_EQ(card.size(), 1u) << "frame " << t;
    EXPECT_EQ(card[0].x, 280);
    EXPECT_EQ(card[0].y, 120);
    EXPECT_EQ(card[0].blend, BlendMode::Alpha);
    EXPECT_EQ(card[0].level, 255 - 4 * t);
  }
  Frame({SharedPhases()}, {Layer11(), Layer17()});
  EXPECT_EQ(b.phase, P::PlayerTurnEnd);
  EXPECT_TRUE(Pictures().empty());

  // The opponent's Dispel on a player without auto abilities: shimmer over the player, no card.
  Enter(P::OpponentDispel);
  Frame({SharedPhases()}, {Layer11(), Layer17()});
  EXPECT_EQ(Pictures(Sheet::D, 65).size(), 2u);
  EXPECT_EQ(Pictures(Sheet::D, 65)[0].x, 50 - 25);
  EXPECT_TRUE(Pictures(Sheet::B).empty());
}

}  // namespace
}  // namespace zalmoa::testing
