// The prompts of the player's command phase, the seal notices, the stalemate message and the
// skill-name balloon with its shadow that trails one frame behind.
#include <algorithm>

#include "battle_screen_log.h"

namespace zalmoa::testing {
namespace {

using P = BattlePhase;

constexpr const char* kChoose = "コマンドスキルを選択";
constexpr const char* kTarget = "ターゲット選択";
constexpr const char* kTrigger = "発動トリガー";
constexpr const char* kSacrifice = "生贄に捧げるスキルを選択";
constexpr const char* kTargetSkill = "対象のスキルを選択";

class ScreenBalloons : public BattleFixture {
 public:
  // Stage 1 and turn 1 hold for every test unless it sets them again; a turn above 0 matters
  // because the skill-name balloon is not written before the first turn, as
  // SkillNameWaitsForTheFirstTurn shows.
  void SetUp() override {
    BattleFixture::SetUp();
    b.stage = 1;
    b.turn = 1;
  }
  // Runs one frame and returns what that frame drew; a bare Frames(1) moves the battle on without
  // capturing the log.
  ScreenLog Frame() {
    Frames(1);
    return ScreenLog(run.platform->frameLog());
  }
  // Every prompt text drawn in the frame with its place, sorted for comparison.
  static std::vector<std::tuple<std::string, int, int>> Prompts(const ScreenLog& log) {
    // Only the five prompt texts above are collected, and sorting the (text, x, y) tuples makes
    // the comparison ignore draw order; a prompt drawn twice would show up twice and fail against
    // a single expected entry.
    std::vector<std::tuple<std::string, int, int>> found;
    for (const char* text : {kChoose, kTarget, kTrigger, kSacrifice, kTargetSkill})
      for (const DrawnText& t : log.texts(text)) found.emplace_back(text, t.x, t.y);
    std::sort(found.begin(), found.end());
    return found;
  }
};

TEST_F(ScreenBalloons, EachCommandKindAsksForItsOwnTarget) {
  using Prompt = std::tuple<std::string, int, int>;
  const Prompt opponentTarget{kTarget, 480, 150}, ownTarget{kTarget, 50, 150}, trigger{kTrigger, 255, 60};
  const Prompt choose{kChoose, 30, 240}, sacrifice{kSacrifice, 360, 240}, targetSkill{kTargetSkill, 360, 240};
  const struct {
    SkillId skill;
    int targetRow;
    std::vector<Prompt> prompts;
  } cases[] = {
      {GoronGoron, 0, {opponentTarget}},
      {Sunshine, 0, {ownTarget}},
      {Moonlight, 0, {ownTarget}},
      {Shuffle, 0, {ownTarget, opponentTarget}},
      {Dispel, 0, {opponentTarget}},
      {Tempest, 0, {trigger}},
      {Lantern, 0, {trigger}},
      {Salvage, 0, {trigger}},
      {SpiritStone, 0, {trigger}},
      {MagesHeart, 0, {targetSkill}},
      {MagesHeart, 2, {ownTarget, targetSkill}},
      {ElixirOfOblivion, 0, {sacrifice}},
      {ElixirOfOblivion, 2, {ownTarget, sacrifice}},
      {BulletOfOblivion, 2, {opponentTarget, sacrifice}},
      {NullFire, 0, {}},
      {ManaStone, 0, {}},
      {CoralCrown, 0, {}},  // level lives: not now
  };
  // Rows 2 and 3 are always filled so a target row of 2 exists; with it, MagesHeart and
  // ElixirOfOblivion add the own-column target prompt to their second prompt, and BulletOfOblivion
  // adds the opponent's.
  for (const auto& c : cases) {
    Player({{c.skill}, {Shining}, {Tornado}});
    Enter(P::PlayerCommand);
    b.selectedRow = 1;
    b.targetRow = c.targetRow;
    Frames(1);  // the forecast sets the kind after the balloons of the frame before
    std::vector<Prompt> expected = c.prompts;
    std::sort(expected.begin(), expected.end());
    // This is the second frame, so its prompts follow the kind that the first frame forecast.
    EXPECT_EQ(Prompts(Frame()), expected) << nameOf(c.skill) << " target row " << c.targetRow;
  }
}

TEST_F(ScreenBalloons, NoRowChosenAsksForACommandAndDrawsNoBandNoMarkNoRing) {
  Player({{GoronGoron}, {Shining}});
  // A changed-row entry is set so that the missing changed-row marks below show they are held back
  // while no row is chosen, not merely absent.
  game.duel.player.changedRows[1] = 2;
  Enter(P::PlayerCommand);
  b.selectedRow = kNoRow;
  Frames(1);
  const ScreenLog log = Frame();
  EXPECT_TRUE(log.hasText(30, 240, kChoose));
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 84, 30, 235)) << "the balloon's peak";
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 83, 30, 255)) << "its tail";
  EXPECT_TRUE(log.tiles(Sheet::Suuji, 15).empty()) << "no selected-row band";
  EXPECT_TRUE(log.tiles(Sheet::Suuji, 13).empty()) << "no changed-row marks";
  EXPECT_TRUE(log.tiles(Sheet::A, 50).empty()) << "no ring";
  EXPECT_TRUE(log.hasTile(Sheet::Karuta, 0, 145, 250)) << "the card";
  EXPECT_TRUE(log.hasTile(Sheet::B, 0, 152, 332)) << "the empty picture";
}

// Row 1 has AP 0, so its name turns grey and the spent notice takes the ring's place; choosing row
// 2, which keeps its AP, brings back exactly one ring at 545,215.
TEST_F(ScreenBalloons, SpentRowSaysSoAndHasNoRing) {
  Player({{GoronGoron, 0}, {Shining}});
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  Frames(1);
  ScreenLog log = Frame();
  EXPECT_TRUE(log.hasText(30, 150, "APの残量切れ"));
  EXPECT_TRUE(log.tiles(Sheet::A, 50).empty());
  EXPECT_EQ(log.texts(nameOf(GoronGoron))[0].colour, kGreyText);
  b.selectedRow = 2;
  Frames(1);
  log = Frame();
  EXPECT_TRUE(log.texts("APの残量切れ").empty());
  const auto rings = log.tiles(Sheet::A, 50);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0].kind, DrawKind::Rotated);
  EXPECT_EQ(rings[0].x, 545);
  EXPECT_EQ(rings[0].y, 215);
  EXPECT_EQ(rings[0].blend, BlendMode::Alpha);
  EXPECT_EQ(rings[0].level, 120);
}

TEST_F(ScreenBalloons, SealNoticesWriteBothWordsOnOneSpot) {
  Player({{GoronGoron}});
  Opponent({{Shining}});
  game.duel.player.fireSealed = 1;
  game.duel.player.iceSealed = 1;
  game.duel.opponent.iceSealed = 1;
  // BattleOver keeps the rules still for the frame, but the seal notices draw anyway: the player's
  // two share the spot at 50,80 in fire-then-ice order, and the opponent's single one sits at
  // 520,80.
  Enter(P::BattleOver);
  const ScreenLog log = Frame();
  EXPECT_EQ(log.textsAt(50, 80), (std::vector<std::string>{"火炎封印", "氷結封印"}));
  EXPECT_EQ(log.textsAt(520, 80), (std::vector<std::string>{"氷結封印"}));
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 85, 30, 75));
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 82, 560, 75));
}

// Setting stuckCount to 10 alone brings up the message, even with the battle already over; the
// balloon spans pieces at x 80 and 400.
TEST_F(ScreenBalloons, StalemateMessageShowsInAnyPhase) {
  Player({{NullFire}});
  b.stuckCount = 10;
  Enter(P::BattleOver);
  const ScreenLog log = Frame();
  EXPECT_TRUE(log.hasText(100, 110, "使用できるスキルを全て失い、手詰まり状態になりました"));
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 80, 80, 105));
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 82, 400, 105));
  EXPECT_TRUE(log.tiles(Sheet::Suuji, 83).empty()) << "no tail";
}

TEST_F(ScreenBalloons, SkillNameShadowTrailsTheBalloonByOneFrame) {
  Player({{EvilWorm}, {Shining}});
  // Starting from 150,150, the shadow is drawn at 130,145, which is 20 left and 5 up of where the
  // balloon stood before the frame, while the outline has already moved to 30,95 for text at
  // 50,100; one frame later the shadow reaches 30,95.
  game.screen.balloonX = 150, game.screen.balloonY = 150;
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  ScreenLog log = Frame();
  // the shadow is still where the balloon was; the outline and the name have moved to the player
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 95, 130, 145));
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 97, 230, 145));
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 80, 30, 95));
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 82, 130, 95));
  EXPECT_TRUE(log.hasText(50, 100, "イビル・ワーム")) << "the balloon writes the full-width dot";
  log = Frame();
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 95, 30, 95));

  // thinking parks it off screen; the opponent's action brings it over the opponent
  b.currentSkill = EvilWorm;
  Enter(P::OpponentThinking);
  Frame();
  EXPECT_EQ(game.screen.balloonY, -100);
  // The shadow at 500,-105 shows that the thinking frame parked the balloon at x 520, y -100, and
  // that the heal frame writes the name at 520,100.
  Enter(P::OpponentHeal);
  b.currentSkill = Sunshine;
  log = Frame();
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 95, 500, -105));
  EXPECT_TRUE(log.hasText(520, 100, nameOf(Sunshine)));
}

TEST_F(ScreenBalloons, SkillNameWaitsForTheFirstTurn) {
  Player({{GoronGoron}});
  // On turn 0 the balloon outline at 30,95 is still drawn, but no skill name is written into it.
  b.turn = 0;
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  const ScreenLog log = Frame();
  EXPECT_TRUE(log.hasTile(Sheet::Suuji, 80, 30, 95));
  EXPECT_FALSE(log.hasText(50, 100, nameOf(GoronGoron)));
}

}  // namespace
}  // namespace zalmoa::testing
