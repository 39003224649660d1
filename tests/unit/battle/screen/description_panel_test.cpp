// The description on the card: the fixed lines, and rows 9 and 10 for skills of every kind, in the
// player's command phase (P), the opponent's (O) and the opponent's after-hit, heal and Moonlight
// phases (A), where the side's own numbers stay as the opponent's command left them.
#include "battle_screen_log.h"

namespace zalmoa::testing {
namespace {

using P = BattlePhase;

// Panel rows are 20 px apart from y 275, so row 9 is at 275 + 8 × 20 = 435 and row 10 at 455.
constexpr int kRow9 = 435, kRow10 = 455;
constexpr const char* kDamage = "予定ダメージ";
constexpr const char* kHeal = "予定回復量";
constexpr const char* kNotMet = "条件を満たしていない為、発動不可";

class Panel : public BattleFixture {
 public:
  // Both sides hold a GoronGoron column on stage 1, turn 1, so every test starts from a known
  // board.
  void SetUp() override {
    BattleFixture::SetUp();
    b.stage = 1;
    b.turn = 1;
    Player({{GoronGoron}});
    Opponent({{GoronGoron}});
  }
  // The player's command phase with this column, row 1 selected.
  ScreenLog PlayerPanel(std::initializer_list<Row> rows) {
    Player(rows);
    Enter(P::PlayerCommand);
    b.selectedRow = 1;
    Frames(1);
    return ScreenLog(run.platform->frameLog());
  }
  // The opponent's command phase with row 1 of this column chosen.
  ScreenLog OpponentPanel(std::initializer_list<Row> rows) {
    Opponent(rows);
    b.opponentRow = 0;
    // The current skill is read from the column itself, so it matches the row the opponent chose.
    b.currentSkill = game.duel.opponent.row(1).skill;
    Enter(P::OpponentCommand);
    Frames(1);
    return ScreenLog(run.platform->frameLog());
  }
  // Every text of the two computed rows, as "x:text" in drawing order.
  static std::vector<std::string> BottomRows(const ScreenLog& log, int x0) {
    std::vector<std::string> found;
    for (const int y : {kRow9, kRow10})
      for (const int dx : {0, 150, 155, 160})
        for (const std::string& text : log.textsAt(x0 + dx, y)) found.push_back(std::to_string(dx) + ":" + text);
    return found;
  }
  using Rows = std::vector<std::string>;
};

TEST_F(Panel, NothingWithoutASkillAndTheFixedLinesOnTop) {
  Player({{GoronGoron}});
  Enter(P::PlayerCommand);
  b.selectedRow = kNoRow;
  // With no row selected the card is still drawn, but rows 1 to 10 hold no text.
  Frames(1);
  ScreenLog log(run.platform->frameLog());
  EXPECT_TRUE(log.hasTile(Sheet::Karuta, 0, 145, 250));
  // y runs 275, 295, …, 455: all ten rows.
  for (int y = 275; y <= kRow10; y += 20) EXPECT_TRUE(log.textsAt(152, y).empty()) << y;

  log = PlayerPanel({{GoronGoron}});
  const auto lines = panelLinesOf(GoronGoron);
  ASSERT_FALSE(lines.empty());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Line i of panelLinesOf is drawn at 275 + 20 × i.
    EXPECT_TRUE(log.hasText(152, 275 + 20 * static_cast<int>(i), lines[i])) << i;
  }
}

TEST_F(Panel, RowsNineAndTenInThePlayersCommand) {
  // These values show up in the rows. Three fire activations, two ice activations and turn 5
  // appear as 3, 2 and 5. Opponent life 4 gives PoisonSkull a damage of 0. Turn 5 makes
  // WindGodCloth usable.
  b.fireActivations = 3;
  b.iceActivations = 2;
  b.turn = 5;
  game.duel.opponent.life = 4;
  const struct {
    SkillId skill;
    int ap;
    Rows rows;
  } cases[] = {
      {ShockWave, 9, {"0:衝撃波のAP値", "160:9", "0:予定ダメージ", "160:9"}},
      {FireBullet, 9, {"0:火炎スキルの発動回数", "160:3", "0:予定ダメージ", "160:10"}},
      {IceBullet, 9, {"0:氷結スキルの発動回数", "160:2", "0:予定ダメージ", "160:4"}},
      {Ichimokuren, 9, {"0:経過ターン", "160:5", "0:予定ダメージ", "160:5"}},
      {Sunshine, 7, {"0:サンシャインのAP値", "160:7", "0:予定回復量", "160:7"}},
      {Thunder, 9, {"0:予定ダメージ", "155:1～3"}},
      {PetalStorm, 9, {"0:予定ダメージ", "155:7～10"}},
      {WindGodCloth, 9, {"0:予定ダメージ", "155:11～13"}},  // turn 5 is odd
      {ThunderGodDrum, 9, {"0:" + std::string(kNotMet)}},
      {FireBlast, 9, {"0:予定ダメージ", "160:9"}},
      {MonsterFish, 9, {"0:予定ダメージ", "155:7"}},
      {PoisonSkull, 9, {"0:予定ダメージ", "160:0"}},  // against 4 life
      {NullFire, 9, {"0:【オート･アビリティ】"}},
      {TrojanHorse, 9, {"0:【オート･アビリティ】"}},
      {Moonlight, 9, {}},
      {Shining, 9, {}},
  };
  // Row 2 holds Shining so the column has more than the tested skill.
  for (const auto& c : cases) {
    const ScreenLog log = PlayerPanel({{c.skill, c.ap}, {Shining}});
    EXPECT_EQ(BottomRows(log, 152), c.rows) << nameOf(c.skill);
  }
}

// CoralCrown needs the player ahead (60 vs 50). Both swords need him behind (40 vs 50). On turn 2
// ThunderGodDrum is usable and WindGodCloth is not, the reverse of turn 5 above.
TEST_F(Panel, ConditionsOfLivesAndTurnsSayWhenTheSkillCannotBeUsed) {
  const struct {
    SkillId skill;
    int playerLife, opponentLife, turn;
    Rows rows;
  } cases[] = {
      {CoralCrown, 50, 50, 1, {"0:" + std::string(kNotMet)}},
      {BlizzardSword, 50, 50, 1, {"0:" + std::string(kNotMet)}},
      {ThunderSword, 50, 50, 1, {"0:" + std::string(kNotMet)}},
      {CoralCrown, 60, 50, 1, {"0:予定回復量", "150:13～16"}},
      {BlizzardSword, 40, 50, 1, {"0:予定ダメージ", "160:13"}},
      {ThunderSword, 40, 50, 1, {"0:予定ダメージ", "160:14"}},
      {WindGodCloth, 50, 50, 2, {"0:" + std::string(kNotMet)}},
      {ThunderGodDrum, 50, 50, 2, {"0:予定ダメージ", "160:12"}},
  };
  for (const auto& c : cases) {
    game.duel.player.life = c.playerLife;
    game.duel.opponent.life = c.opponentLife;
    b.turn = c.turn;
    const ScreenLog log = PlayerPanel({{c.skill}, {Shining}});
    EXPECT_EQ(BottomRows(log, 152), c.rows) << nameOf(c.skill) << " " << c.playerLife << "/" << c.opponentLife;
  }
}

// An ice seal makes the command kind Sealed, but the panel shows the same 13 damage as unsealed.
TEST_F(Panel, ASealDoesNotChangeTheText) {
  game.duel.player.iceSealed = 1;
  game.duel.player.life = 40;
  game.duel.opponent.life = 50;
  const ScreenLog log = PlayerPanel({{BlizzardSword}, {Shining}});
  EXPECT_EQ(b.commandKind, CommandKind::Sealed);
  EXPECT_EQ(BottomRows(log, 152), (Rows{"0:予定ダメージ", "160:13"}));
}

TEST_F(Panel, TheOpponentsNumbersAreItsOwnAndStayThroughItsAfterHitPause) {
  // Salamander counts the user's Fire skills: the opponent's, not the player's.
  Player({{FireBullet}, {Meteor}});
  // The count of 3 comes from the opponent's four-row column; the player's own two fire skills do
  // not add to it.
  ScreenLog log = OpponentPanel({{Salamander}, {FireBullet}, {Inferno}, {Shining}});
  EXPECT_EQ(BottomRows(log, 292), (Rows{"0:火炎スキルの数", "160:3", "0:予定ダメージ", "160:9"}));
  // In A the count has no number, but the damage of the last O frame stays.
  Opponent({{Salamander}, {Shining}});
  Enter(P::OpponentAfterHit);
  Frames(1);
  log = ScreenLog(run.platform->frameLog());
  EXPECT_EQ(BottomRows(log, 292), (Rows{"0:火炎スキルの数", "0:予定ダメージ", "160:9"}));
}

TEST_F(Panel, ShockWaveShowsTheApItWasUsedWith) {
  OpponentPanel({{ShockWave, 4}, {Shining}});
  // Lowering the AP after the command frame checks that the after-hit panel keeps the 4 it was
  // used with.
  game.duel.opponent.row(1).ap = 3;  // paid as the hit landed
  b.opponentHitLanded = 1;
  Enter(P::OpponentAfterHit);
  Frames(1);
  const ScreenLog log(run.platform->frameLog());
  EXPECT_EQ(BottomRows(log, 292), (Rows{"0:衝撃波のAP値", "160:4", "0:予定ダメージ", "160:4"}));
}

TEST_F(Panel, OpponentsSwordAndCrownFollowItsOwnLivesAndItsLandedHit) {
  game.duel.player.life = 50;
  game.duel.opponent.life = 60;
  ScreenLog log = OpponentPanel({{BlizzardSword}, {Shining}});
  EXPECT_EQ(BottomRows(log, 292), (Rows{"0:" + std::string(kNotMet)}));
  // Once the opponent's hit has landed, the sword shows damage even though the opponent is ahead
  // on life.
  b.opponentHitLanded = 1;
  log = OpponentPanel({{BlizzardSword}, {Shining}});
  EXPECT_EQ(BottomRows(log, 292), (Rows{"0:予定ダメージ", "160:13"}));
  b.opponentHitLanded = 0;
  log = OpponentPanel({{CoralCrown}, {Shining}});
  EXPECT_EQ(BottomRows(log, 292), (Rows{"0:予定回復量", "150:13～16"}));
  // The heal phase draws neither row, though the command frame showed the crown's range.
  Enter(P::OpponentHeal);
  Frames(1);
  EXPECT_TRUE(BottomRows(ScreenLog(run.platform->frameLog()), 292).empty()) << "nothing in A";
}

TEST_F(Panel, SunshineCountsTheApBeforeItWasPaid) {
  // The heal phase shows the column's AP of 6. After the hit the rows show 7.
  Opponent({{Sunshine, 6}, {Shining}});
  b.opponentRow = 0;
  b.currentSkill = Sunshine;
  Enter(P::OpponentHeal);
  Frames(1);
  EXPECT_EQ(BottomRows(ScreenLog(run.platform->frameLog()), 292),
            (Rows{"0:サンシャインのAP値", "160:6", "0:予定回復量", "160:6"}));
  Enter(P::OpponentAfterHit);
  Frames(1);
  EXPECT_EQ(BottomRows(ScreenLog(run.platform->frameLog()), 292),
            (Rows{"0:サンシャインのAP値", "160:7", "0:予定回復量", "160:7"}));
}

TEST_F(Panel, SalvageNamesTheLastDestroyedSkill) {
  const struct {
    SkillId destroyed;
    const char* shown;
  } cases[] = {{NoSkill, "無し"}, {SnakeHeart, "蛇の心"}, {EvilWorm, "イブル・ワーム"}, {Inferno, "インフェルノ"}};
  // NoSkill has its own fixed text. Each destroyed skill is named by its own text, on the same x
  // as the fixed line above it.
  for (const auto& c : cases) {
    b.lastDestroyed = c.destroyed;
    const ScreenLog log = PlayerPanel({{Salvage}, {Shining}});
    EXPECT_EQ(BottomRows(log, 152), (Rows{"0:↓最後に破壊されたスキル", std::string("0:") + c.shown}));
  }
}

}  // namespace
}  // namespace zalmoa::testing
