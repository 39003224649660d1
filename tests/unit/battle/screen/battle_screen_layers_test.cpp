// The order the battle screen's layers are stacked in within one frame, and the card's place for
// each side's command.
#include "battle_screen_log.h"

namespace zalmoa::testing {
namespace {

using P = BattlePhase;

// Every test here starts on stage 1, turn 1, and reads single frames through Frame.
class ScreenLayers : public BattleFixture {
 public:
  void SetUp() override {
    BattleFixture::SetUp();
    b.stage = 1;
    b.turn = 1;
  }
  // Advances one frame and wraps that frame's draw log. Keep the returned ScreenLog, because the
  // next frame replaces the platform's log.
  ScreenLog Frame() {
    Frames(1);
    return ScreenLog(run.platform->frameLog());
  }
};

TEST_F(ScreenLayers, LayersStackInTheirListedOrder) {
  Player({{ShockWave}, {Shining}});
  Opponent({{Tornado}});
  // A changed mark on row 1 and an ice seal give the changed-row marks and the seal notice
  // something to draw, so both layers appear in the checked frame.
  game.duel.player.changedRows[1] = 2;
  game.duel.opponent.fireSealed = 0;
  game.duel.player.iceSealed = 1;  // a seal notice, drawn with the balloons
  Enter(P::PlayerCommand);
  // The frame after selecting row 1 settles the command screen, and the frame after it is the one
  // whose order is checked.
  b.selectedRow = 1;
  Frames(1);
  // The pulse is read before the logged frame because the row bands must be drawn at this value of
  // the clock.
  const int pulse = game.anim.pulse;
  const ScreenLog log = Frame();
  // Each layer's draw index is the position of its first draw in the frame log, and a negative
  // index means it was not found. The balloon is looked up at one position only.
  const struct {
    const char* layer;
    int index;
  } layers[] = {
      {"name plate", log.firstTile(Sheet::Karuta3, 0)},
      {"column window", log.firstTile(Sheet::Suuji, 17)},
      {"names", log.firstText("アルベルト")},
      {"life read-out", log.firstTile(Sheet::Suuji, 10)},
      {"card", log.firstTile(Sheet::Karuta, 0)},
      {"column texts", log.firstText(nameOf(ShockWave))},
      {"panel", log.firstText("予定ダメージ")},
      {"row highlights", log.firstTile(Sheet::Suuji, 15)},
      {"changed-row marks", log.firstTile(Sheet::Suuji, 13)},
      {"portraits", log.firstTile(Sheet::A, 0)},
      {"rings", log.firstTile(Sheet::A, 50)},
      {"move-order labels", log.firstText("先手")},
      {"prompts", log.firstText("ターゲット選択")},
      {"seal notice", log.firstText("氷結封印")},
      {"skill-name balloon", log.indexOfText(50, 100, balloonNameOf(ShockWave))},
      {"turn word", log.firstText("ターン")},
  };
  // Comparing each layer with the one before it proves the whole list rises strictly. The ASSERT
  // stops at the first layer that is missing, so later comparisons never use a negative index.
  for (std::size_t i = 0; i < std::size(layers); ++i) {
    ASSERT_GE(layers[i].index, 0) << layers[i].layer << " was not drawn";
    if (i > 0) {
      EXPECT_LT(layers[i - 1].index, layers[i].index) << layers[i - 1].layer << " before " << layers[i].layer;
    }
  }
  // The row bands pulse at the clock's alpha.
  const auto band = log.tiles(Sheet::Suuji, 15);
  // The bands use the same tile as the row highlights, drawn blended at the clock's level.
  EXPECT_EQ(band[0].blend, BlendMode::Alpha);
  EXPECT_EQ(band[0].level, pulse);
}

// The card sits at x 145 in the player's command and at x 285 in the opponent's, both at y 250. It
// stays through the after-hit phase and is gone in the thinking phase.
TEST_F(ScreenLayers, CardMovesRightForTheOpponentAndStaysThroughItsAfterHitPause) {
  Player({{ShockWave}});
  Opponent({{ShockWave, 4}});
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  EXPECT_TRUE(Frame().hasTile(Sheet::Karuta, 0, 145, 250));
  // The opponent's row and skill are set before its phase is entered, so that phase draws the card
  // and the skill's picture for ShockWave.
  b.opponentRow = 0;
  b.currentSkill = ShockWave;
  Enter(P::OpponentCommand);
  ScreenLog log = Frame();
  EXPECT_TRUE(log.hasTile(Sheet::Karuta, 0, 285, 250));
  // Sheet B is indexed by the skill id itself.
  EXPECT_TRUE(log.hasTile(Sheet::B, ShockWave, 292, 332));
  Enter(P::OpponentAfterHit);
  log = Frame();
  EXPECT_TRUE(log.hasTile(Sheet::Karuta, 0, 285, 250));
  Enter(P::OpponentThinking);
  EXPECT_TRUE(Frame().tiles(Sheet::Karuta, 0).empty());
}

}  // namespace
}  // namespace zalmoa::testing
