// What stays over a portrait after a deed: the hit marker and its parking, the opponent's hit
// pose timer, the floating numbers, SnakeHeart's one, and the upkeep walkers with their digits.
#include "battle_animations_fixture.h"

namespace zalmoa::testing {
namespace {

using P = BattlePhase;

using Markers = AnimationFixture;

// Step 7 of a battle frame: the turn's end and start, in their order.
void TurnEdges(GameState& game, Platform& p) {
  GameRuleEnv env(p, game.fx);
  Duel& g = game.duel;
  StepPlayerTurnEnd(g);
  StepTrojan(g, env, Side::Player);
  StepUpkeep(g, Side::Player);
  StepManaStone(g, env, Side::Player);
  StepOpponentTurnEnd(g);
  StepTrojan(g, env, Side::Opponent);
  StepUpkeep(g, Side::Opponent);
  StepManaStone(g, env, Side::Opponent);
}

TEST_F(Markers, HitMarkerOverTheDefenderUntilTheTurnMovesOn) {
  // The player's shot lands on the opponent.
  Player({{ShockWave}});
  Opponent({{GoronGoron}});
  b.selectedRow = 1;
  b.currentSkill = ShockWave;
  b.pendingPower = 2;
  b.pendingElement = Element::Wind;
  Enter(P::PlayerAttack);
  for (int n = 1; n <= 33; ++n) Frame({PlayerPhases()}, {Layer14()});
  EXPECT_TRUE(Pictures(Sheet::A).empty());
  const int slow = game.anim.step2Slow;
  Frame({PlayerPhases()}, {Layer14()});
  std::vector<Drawn> mark = Pictures(Sheet::A, 3 + slow);
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_EQ(mark[0].x, 520);
  EXPECT_EQ(mark[0].y, 190);

  // It stays through the opponent's first five frames of thinking.
  Enter(P::OpponentThinking);
  const auto thinking = [](GameState& g, Platform&) { StepOpponentThinking(g.duel); };
  for (int n = 1; n <= 5; ++n) {
    Frame({thinking}, {Layer14()});
    EXPECT_EQ(Pictures(Sheet::A).size(), 1u) << "frame " << n;
  }
  Frame({thinking}, {Layer14()});
  EXPECT_TRUE(Pictures(Sheet::A).empty());
  EXPECT_EQ(game.fx.hitMarkX, -100);

  // The opponent's shot lands on the player; the marker leaves on frame 11 of the pause after it.
  Opponent({{ShockWave}});
  b.opponentRow = 0;
  b.currentSkill = ShockWave;
  b.commandKind = CommandKind::Attack;
  Enter(P::OpponentCommand);
  ASSERT_EQ(b.phase, P::OpponentCommand);
  for (int n = 1; n <= 43; ++n) Frame({OpponentDispatch(), OpponentPhases()}, {Layer14()});
  ASSERT_EQ(b.phase, P::OpponentAfterHit);
  mark = Pictures(Sheet::A);
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_EQ(mark[0].x, 50);
  // The hit frame was the pause's first; frames 2..10 keep the marker.
  for (int n = 2; n <= 10; ++n) {
    Frame({OpponentPhases()}, {Layer14()});
    EXPECT_EQ(Pictures(Sheet::A).size(), 1u) << "frame " << n;
  }
  Frame({OpponentPhases()}, {Layer14()});
  EXPECT_TRUE(Pictures(Sheet::A).empty());
  EXPECT_EQ(game.fx.hitMarkX, -500);
}

// The hit pose shows while the timer runs 1..70 (the portraits read it before the marker layer),
// and gives way when the opponent acts.
TEST_F(Markers, OpponentHitPoseRunsSeventyFrames) {
  b.phase = P::PlayerAfterHit;
  game.fx.opponentHitTimer = 1;  // set by the hit this frame
  int shown = 0;
  while (game.fx.opponentHitTimer >= 1 && shown < 100) {
    ++shown;
    Frame({}, {Layer14()});
  }
  EXPECT_EQ(shown, 70);
  game.fx.opponentHitTimer = 30;
  b.phase = P::OpponentCommand;
  Frame({}, {Layer14()});
  EXPECT_EQ(game.fx.opponentHitTimer, 0);
}

// Each number is drawn where the rules anchored it, rises a pixel a frame and is parked 30
// frames later; tens only from 10, units 13 px right, below 0 shown as 0.
TEST_F(Markers, FloatingNumbersRiseAndPark) {
  struct Case {
    int BattleFx::*x;
    int BattleFx::*y;
    int& (*value)(GameState&);
    int amount;
    std::vector<int> tiles;  // tens (when drawn), units
  };
  const Case cases[] = {
      {&BattleFx::damageNumberX, &BattleFx::damageNumberY, [](GameState& g) -> int& { return g.duel.battle.hitDamage; }, 12, {1, 2}},
      {&BattleFx::damageNumberX, &BattleFx::damageNumberY, [](GameState& g) -> int& { return g.duel.battle.hitDamage; }, 7, {7}},
      {&BattleFx::damageNumberX, &BattleFx::damageNumberY, [](GameState& g) -> int& { return g.duel.battle.hitDamage; }, -3, {0}},
      {&BattleFx::damageNumber2X, &BattleFx::damageNumber2Y, [](GameState& g) -> int& { return g.duel.battle.secondDamage; }, 19, {1, 9}},
      {&BattleFx::healNumberX, &BattleFx::healNumberY, [](GameState& g) -> int& { return g.fx.healShown; }, 18, {41, 48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    game.fx.*c.x = 520;
    game.fx.*c.y = 190;
    c.value(game) = c.amount;
    for (int k = 0; k <= 30; ++k) {
      DrawOnly(Layer17());
      const std::vector<Drawn> digits = Pictures(Sheet::Suuji);
      ASSERT_EQ(digits.size(), c.tiles.size()) << "frame " << k;
      for (std::size_t i = 0; i < digits.size(); ++i) {
        EXPECT_EQ(digits[i].tile, c.tiles[i]);
        EXPECT_EQ(digits[i].x, 520 + (digits.size() == 2 && i == 0 ? 0 : 13));
        EXPECT_EQ(digits[i].y, 190 - k);
      }
    }
    DrawOnly(Layer17());
    EXPECT_TRUE(Pictures().empty());
    EXPECT_EQ(game.fx.*c.y, -100);
  }
}

TEST_F(Markers, NumbersStartedAFrameApartRiseOnePixelApart) {
  game.fx.damageNumberX = 50;
  game.fx.damageNumberY = 190;
  b.hitDamage = 5;
  DrawOnly(Layer17());
  game.fx.healNumberX = 50;
  game.fx.healNumberY = 190;
  game.fx.healShown = 3;
  for (int k = 1; k <= 29; ++k) {
    DrawOnly(Layer17());
    const std::vector<Drawn> damage = Pictures(Sheet::Suuji, 5), heal = Pictures(Sheet::Suuji, 43);
    ASSERT_EQ(damage.size(), 1u);
    ASSERT_EQ(heal.size(), 1u);
    EXPECT_EQ(heal[0].y, damage[0].y + 1);
  }
}

// SnakeHeart's heal comes 14 frames after its trigger; its one shows over the holder from then.
TEST_F(Markers, SnakeHeartOneShowsInTheFrameOfTheHeal) {
  for (const int life : {50, 0}) {
    SCOPED_TRACE(life);
    Opponent({{SnakeHeart}});
    game.duel.opponent.life = life;
    game.fx.snakeMarkY = {-100, -100};
    StartSnakeHeal(game.duel.opponent);
    const auto timers = [](GameState& g, Platform& p) { GameRuleEnv env(p, g.fx); StepSnakeHeartTimers(g.duel, env); };
    for (int n = 1; n <= 13; ++n) {
      Frame({timers}, {Layer17()});
      EXPECT_TRUE(Pictures(Sheet::Suuji).empty()) << "frame " << n;
    }
    Frame({timers}, {Layer17()});
    const std::vector<Drawn> one = Pictures(Sheet::Suuji, 41);
    if (life == 0) {
      EXPECT_TRUE(one.empty());
      EXPECT_EQ(game.duel.opponent.life, 0);
      continue;
    }
    EXPECT_EQ(game.duel.opponent.life, 51);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].x, 533);
    EXPECT_EQ(one[0].y, 190);
    Frame({timers}, {Layer17()});
    EXPECT_EQ(Pictures(Sheet::Suuji, 41).at(0).y, 189);
  }
}

// A walker comes in over 29 frames, does its deed on the 30th and walks back out; the
// TrojanHorse leaves its damage digit, ManaStone the heal number, and the opponent's walker
// takes the hit marker away when it is back at the edge.
TEST_F(Markers, UpkeepWalkersInAndOut) {
  struct Case {
    Side side;
    SkillId skill;
    int rows;
    bool sevenStars;
    BattlePhase start;
    int tile;
    int digit;  // suuji tile at the portrait
  };
  const Case cases[] = {
      {Side::Player, TrojanHorse, 1, false, P::PlayerTurnEnd, 6, 3},
      {Side::Opponent, TrojanHorse, 1, true, P::OpponentTurnEnd, 6, 7},
      {Side::Player, ManaStone, 1, false, P::PlayerUpkeep, 7, 41},
      {Side::Opponent, ManaStone, 2, false, P::OpponentUpkeep, 7, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << nameOf(c.skill) << (c.side == Side::Player ? " player" : " opponent"));
    std::vector<Row> rows(c.rows, Row{c.skill});
    if (c.sevenStars) rows.push_back({SevenStars});
    rows.push_back({GoronGoron});
    SetColumn(sideOf(duel, c.side), rows);
    SetColumn(sideOf(duel, otherSide(c.side)), std::vector<Row>{{GoronGoron}});
    TakeBattleCensus(duel);
    game.fx.hitMarkX = 300;
    game.fx.healNumberY = game.fx.trojanNumberY = -100;
    Enter(c.start);
    const bool player = c.side == Side::Player;
    for (int n = 1; n <= 29; ++n) {
      const int step2 = game.anim.step2;
      Frame({TurnEdges}, {Layer7(), Layer17()});
      const std::vector<Drawn> walker = Pictures(Sheet::D);
      ASSERT_EQ(walker.size(), 1u) << "frame " << n;
      EXPECT_EQ(walker[0].kind, player ? DrawKind::Tile : DrawKind::Mirrored);
      EXPECT_EQ(walker[0].tile, c.tile + step2);
      EXPECT_EQ(walker[0].x, player ? 2 * n - 69 : 579 - 2 * n);
      EXPECT_EQ(walker[0].y, 140);
      EXPECT_TRUE(Pictures(Sheet::Suuji).empty());
    }
    const int leaveSteps = player ? 33 : 20;
    for (int k = 0; k < leaveSteps; ++k) {
      Frame({TurnEdges}, {Layer7(), Layer17()});
      const std::vector<Drawn> walker = Pictures(Sheet::D);
      ASSERT_EQ(walker.size(), 1u) << "leaving " << k;
      EXPECT_EQ(walker[0].tile, c.tile);
      EXPECT_EQ(walker[0].x, player ? -1 - 3 * k : 521 + 3 * k);
      if (k <= 30) {
        const std::vector<Drawn> digit = Pictures(Sheet::Suuji, c.digit);
        ASSERT_EQ(digit.size(), 1u) << "leaving " << k;
        EXPECT_EQ(digit[0].x, portraitXOf(c.side) + 13);
        EXPECT_EQ(digit[0].y, 190 - k);
      }
      if (!player) {
        EXPECT_EQ(game.fx.hitMarkX == -500, k == leaveSteps - 1) << "leaving " << k;
      }
    }
    Frame({TurnEdges}, {Layer7(), Layer17()});
    EXPECT_TRUE(Pictures(Sheet::D).empty());
  }
}

}  // namespace
}  // namespace zalmoa::testing
