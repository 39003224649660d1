// The read-outs along the top: the turn counter's digit places, life digits and bars, who moves
// first, and the banner of a lost battle.
#include <algorithm>

#include "battle_screen_log.h"

namespace zalmoa::testing {
namespace {

using P = BattlePhase;

class ScreenReadouts : public BattleFixture {
 public:
  void SetUp() override {
    BattleFixture::SetUp();
    b.stage = 1;
    Player({{GoronGoron}});
    Opponent({{Shining}});
  }
  ScreenLog QuietFrame() {
    Enter(P::BattleOver);
    Frames(1);
    return ScreenLog(run.platform->frameLog());
  }
  // The suuji digits drawn on the counter's line, as (x, digit) pairs.
  static std::vector<std::pair<int, int>> CounterDigits(const ScreenLog& log) {
    std::vector<std::pair<int, int>> digits;
    for (int d = 0; d <= 9; ++d)
      for (const DrawnTile& t : log.tiles(Sheet::Suuji, d))
        if (t.y == 10 && t.x >= 140 && t.x <= 160) digits.emplace_back(t.x, d);
    std::sort(digits.begin(), digits.end());
    return digits;
  }
};

TEST_F(ScreenReadouts, TurnCounterMovesLeftAsItGrowsATensDigit) {
  using Digits = std::vector<std::pair<int, int>>;
  const struct {
    int turn;
    Digits digits;
  } cases[] = {
      {0, {}}, {1, {{150, 1}}}, {9, {{150, 9}}}, {10, {{145, 1}, {155, 0}}}, {19, {{145, 1}, {155, 9}}},
      {20, {{142, 2}, {156, 0}}}, {37, {{142, 3}, {156, 7}}},
  };
  for (const auto& c : cases) {
    b.turn = c.turn;
    EXPECT_EQ(CounterDigits(QuietFrame()), c.digits) << "turn " << c.turn;
  }
}

TEST_F(ScreenReadouts, LifeDigitsAndBars) {
  game.duel.player.life = 100;
  game.duel.opponent.life = 7;
  game.duel.opponent.maxLife = 84;
  const ScreenLog log = QuietFrame();
  // 100: hundreds, tens and units
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 1, 60, 30));
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 0, 75, 30));
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 0, 90, 30));
  // 7: the units place only
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 7, 590, 30));
  for (int d = 0; d <= 9; ++d) {
    EXPECT_FALSE(log.hasTile(Sheet::Suuji, d, 560, 30)) << d;
    EXPECT_FALSE(log.hasTile(Sheet::Suuji, d, 575, 30)) << d;
  }
  EXPECT_TRUE(log.hasText(605, 40, "/"));
  EXPECT_TRUE(log.hasText(612, 40, "84"));
  EXPECT_TRUE(log.hasText(112, 40, "100"));

  // The bars are stamped one pixel column per point: back to maxLife, front to life, front on top.
  const auto stampsOf = [&](int tile, int base) {
    std::vector<int> xs;
    for (const DrawnTile& t : log.tiles(Sheet::Suuji, tile))
      if (t.y == 45 && t.x > base && t.x <= base + 100) xs.push_back(t.x - base);
    return xs;
  };
  const auto back = stampsOf(31, 520), front = stampsOf(21, 520);
  ASSERT_EQ(back.size(), 84u);
  EXPECT_EQ(back.front(), 1);
  EXPECT_EQ(back.back(), 84);
  ASSERT_EQ(front.size(), 7u);
  EXPECT_EQ(front.back(), 7);
  EXPECT_EQ(stampsOf(21, 20).size(), 100u);
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 20, 520, 45)) << "the bar's cap";
  EXPECT_LT(log.tiles(Sheet::Suuji, 31).back().index, log.tiles(Sheet::Suuji, 21).back().index);
}

TEST_F(ScreenReadouts, MoveOrderLabelsAppearFromTheFirstTurnOverTheFirstMover) {
  b.turn = 0;
  ScreenLog log = QuietFrame();
  EXPECT_TRUE(log.texts("先手").empty());
  b.turn = 1;
  b.opponentFirst = 0;
  log = QuietFrame();
  EXPECT_TRUE(log.hasText(100, 10, "先手"));
  EXPECT_TRUE(log.hasText(600, 10, "後手"));
  b.opponentFirst = 1;
  log = QuietFrame();
  EXPECT_TRUE(log.hasText(600, 10, "先手"));
  EXPECT_TRUE(log.hasText(100, 10, "後手"));
}

TEST_F(ScreenReadouts, DefeatBannerOnlyForALossOrAStalemate) {
  const auto bannerShown = [](const ScreenLog& log) {
    return log.hasTile(Sheet::Suuji, 50, 226, 130) && log.hasTile(Sheet::Suuji, 57, 386, 130);
  };
  EXPECT_FALSE(bannerShown(QuietFrame()));
  game.duel.player.life = 0;
  EXPECT_TRUE(bannerShown(QuietFrame())) << "knocked out";
  // a Lifeline about to revive him holds the banner back
  Player({{GoronGoron}, {Lifeline}});
  game.duel.player.life = 0;
  EXPECT_FALSE(bannerShown(QuietFrame()));
  EXPECT_EQ(game.duel.player.lifelineFalling, 1);
  // the opponent's knock-out is a win: no banner
  game.duel.player.lifelineFalling = 0;
  game.duel.player.lifelineY = 800;
  Player({{GoronGoron}});
  game.duel.player.life = 50;
  game.duel.opponent.life = 0;
  EXPECT_FALSE(bannerShown(QuietFrame()));
  game.duel.opponent.life = 50;
  b.stuckCount = 10;
  EXPECT_TRUE(bannerShown(QuietFrame())) << "stalemate";
}

}  // namespace
}  // namespace zalmoa::testing
