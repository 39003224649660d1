// Heals on screen: the sparkle burst following the heal and drain sprites the rules move, the
// ElixirOfOblivion crosses, the radiating quartets and the falling Lifeline.
#include "battle_animations_fixture.h"

namespace zalmoa::testing {
namespace {

using P = BattlePhase;
constexpr double kDeg = 3.14159265358979323846 / 180.0;

class Heals : public AnimationFixture {
 public:
  // The sparkles of the last frame: six copies spreading from the anchor, copy i at most 5·i away.
  void ExpectBurstAt(int x, int y, int step2) {
    const std::vector<Drawn> burst = Pictures(Sheet::A, 66 + step2);
    ASSERT_EQ(burst.size(), 6u);
    EXPECT_EQ(burst[0].x, x);
    EXPECT_EQ(burst[0].y, y);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(burst[i].kind, DrawKind::Tile);
      EXPECT_LE(std::abs(burst[i].x - x), 5 * i);
      EXPECT_LE(std::abs(burst[i].y - y), 5 * i);
      EXPECT_TRUE(burst[i].blend == BlendMode::Alpha || burst[i].blend == BlendMode::Add);
      EXPECT_TRUE(burst[i].level >= 10 && burst[i].level <= 250) << burst[i].level;
    }
    EXPECT_TRUE(BlendEndsNormal());
  }
};

TEST_F(Heals, SparklesRiseWithThePlayersHealUntilItEnds) {
  Player({{Sunshine, 7}});
  game.duel.player.life = 50;
  b.selectedRow = 1;
  b.currentSkill = Sunshine;
  Enter(P::PlayerHeal);
  for (int n = 1; n <= 28; ++n) {
    const int step2 = game.anim.step2;
    Frame({PlayerPhases()}, {Layer11()});
    SCOPED_TRACE(n);
    ExpectBurstAt(50, 190 - 5 * n, step2);
  }
  Frame({PlayerPhases()}, {Layer11()});
  EXPECT_EQ(b.phase, P::PlayerTurnEnd);
  EXPECT_TRUE(Pictures().empty());
}

// A burst's first copy takes the level and blend the previous frame's last copy left behind.
TEST_F(Heals, BurstCarriesItsLastValuesIntoTheNextFrame) {
  b.phase = P::OpponentHeal;
  b.shotY = 150;
  game.anim.step2 = 0;
  DrawOnly(Layer11());
  const BattleFx left = game.fx;
  b.shotY = 145;
  DrawOnly(Layer11());
  const std::vector<Drawn> burst = Pictures(Sheet::A, 66);
  ASSERT_EQ(burst.size(), 6u);
  EXPECT_EQ(burst[0].x, 520);
  EXPECT_EQ(burst[0].y, 145);
  EXPECT_EQ(burst[0].blend, left.sparkleMode);
  EXPECT_EQ(burst[0].level, left.sparkleLevel);
}

TEST_F(Heals, OpponentsStarPieceRisesFourTimesFaster) {
  Opponent({{StarPiece, 1}});
  b.opponentRow = 0;
  b.currentSkill = StarPiece;
  Enter(P::OpponentHeal);
  for (int n = 1; n <= 4; ++n) {
    const int step2 = game.anim.step2;
    Frame({OpponentPhases()}, {Layer11()});
    SCOPED_TRACE(n);
    ExpectBurstAt(520, 190 - 20 * n, step2);
  }
  Frame({OpponentPhases()}, {Layer11()});  // frame 5: the heal lands at y 90
  EXPECT_EQ(b.phase, P::OpponentAfterHit);
  EXPECT_TRUE(Pictures().empty());
}

TEST_F(Heals, DrainFliesBackToTheDrainer) {
  Player({{LifeDrain}});
  b.selectedRow = 1;
  b.currentSkill = LifeDrain;
  Enter(P::PlayerDrain);
  for (int n = 1; n <= 33; ++n) {
    const int step2 = game.anim.step2;
    Frame({PlayerPhases()}, {Layer11()});
    SCOPED_TRACE(n);
    ExpectBurstAt(520 - 14 * n, 190, step2);
  }
  Frame({PlayerPhases()}, {Layer11()});
  EXPECT_EQ(b.phase, P::PlayerHeal);
}

TEST_F(Heals, ElixirHealSpreadsFourCrossesInsteadOfSparkles) {
  Player({{GoronGoron}, {ElixirOfOblivion}});
  b.selectedRow = 2;
  b.currentSkill = ElixirOfOblivion;
  Enter(P::PlayerHeal);
  for (int t = 1; t <= 5; ++t) {
    const int step2 = game.anim.step2, spin = game.anim.spin;
    Frame({PlayerPhases()}, {Layer11()});
    const std::vector<Drawn> crosses = Pictures(Sheet::A);
    ASSERT_EQ(crosses.size(), 4u);
    int corners = 0;
    for (const Drawn& d : crosses) {
      EXPECT_EQ(d.kind, DrawKind::Rotated);
      EXPECT_EQ(d.tile, 76 + step2);
      EXPECT_EQ(d.level, 112 + 8 * t);
      EXPECT_NEAR(d.angle, spin * kDeg, 1e-9);
      EXPECT_EQ(std::abs(d.x - 75), t);
      EXPECT_EQ(std::abs(d.y - 215), t);
      corners |= 1 << ((d.x > 75 ? 2 : 0) + (d.y > 215 ? 1 : 0));
    }
    EXPECT_EQ(corners, 0b1111);
  }
}

// Four copies spread diagonally from the portrait centre, brightening 8 a frame.
TEST_F(Heals, RadiatingQuartetsByPhase) {
  struct Case {
    BattlePhase phase;
    SkillId skill;
    int middleColumnX;
    int centreX;
    int tile;  // step2 10, step4 30
    bool shown;
  };
  const Case cases[] = {
      {P::PlayerMoonlight, Moonlight, -500, 75, 77, true},
      {P::OpponentMoonlight, Moonlight, -500, 545, 77, true},
      {P::PlayerSlotTarget, MagesHeart, 100, 75, 75, false},  // the middle column still slides
      {P::PlayerSlotTarget, MagesHeart, 0, 75, 75, true},
      {P::OpponentMagesHeart, MagesHeart, -500, 545, 75, true},
      {P::OpponentElixir, ElixirOfOblivion, -500, 545, 96, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    game.anim.step2 = 10;
    game.anim.step4 = 30;
    b.phase = c.phase;
    b.phaseTimer = 12;
    b.currentSkill = c.skill;
    b.middleColumnX = c.middleColumnX;
    DrawOnly(Layer11());
    const std::vector<Drawn> quartet = Pictures(Sheet::A, c.tile);
    ASSERT_EQ(quartet.size(), c.shown ? 4u : 0u);
    for (const Drawn& d : quartet) {
      EXPECT_EQ(std::abs(d.x - c.centreX), 12);
      EXPECT_EQ(std::abs(d.y - 215), 12);
      EXPECT_EQ(d.blend, BlendMode::Add);
      EXPECT_EQ(d.level, 96);
    }
  }
}

// The Lifeline falls 5 px a frame at the portrait's x less 5, additive 200, with sparkles on it;
// the frame it passes y 190 it is gone and the side has 1 life.
TEST_F(Heals, LifelineFallsOntoTheKnockedOutSide) {
  for (const Side side : {Side::Opponent, Side::Player}) {
    SCOPED_TRACE(static_cast<int>(side));
    Combatant& s = sideOf(duel, side);
    SetColumn(s, {{Lifeline}, {GoronGoron}});
    TakeBattleCensus(duel);
    s.life = 0;
    const auto revival = [](GameState& g, Platform& p) { GameRuleEnv env(p, g.fx); StepLifelineRevival(g.duel, env); };
    for (int n = 1; n <= 38; ++n) {
      const int step2 = game.anim.step2;
      Frame({revival}, {Layer20()});
      const std::vector<Drawn> line = Pictures(Sheet::C, 58);
      ASSERT_EQ(line.size(), 1u) << "frame " << n;
      EXPECT_EQ(line[0].x, portraitXOf(side) - 5);
      EXPECT_EQ(line[0].y, 5 * n);
      EXPECT_EQ(line[0].blend, BlendMode::Add);
      EXPECT_EQ(line[0].level, 200);
      ExpectBurstAt(portraitXOf(side) - 5, 5 * n, step2);
      EXPECT_EQ(s.life, 0);
    }
    Frame({revival}, {Layer20()});
    EXPECT_EQ(s.life, 1);
    EXPECT_TRUE(Pictures().empty());
  }
}

}  // namespace
}  // namespace zalmoa::testing
