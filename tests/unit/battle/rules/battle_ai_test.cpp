// The opponent's scores, its choice and its sacrifice.
#include "rules_fixture.h"

namespace zalmoa::testing {
namespace {

using BattleAi = RulesFixture;

// row counts from 1. setup runs after the loop's defaults, so each case overrides only what it
// names.
struct ScoreCase {
  const char* what;
  std::vector<Row> opponent;
  std::vector<Row> player;
  void (*setup)(Duel& duel);
  int row;
  int score;
};

// The setup for cases that keep every default.
void none(Duel&) {}

TEST_F(BattleAi, NotableScores) {
  // A single change in the player's column or lives can swing a score. Thunder AP 9 scores 63
  // against SevenStars alone and 2 once NullElectric joins. SoulSteal scores 50 at the player's
  // last life and 1 otherwise.
  const ScoreCase cases[] = {
      {"Thunder against SevenStars", {{Thunder, 9}}, {{SevenStars}}, none, 1, 63},
      {"Thunder against SevenStars and NullElectric", {{Thunder, 9}}, {{SevenStars}, {NullElectric}}, none, 1, 2},
      {"SoulSteal at the player's last life", {{SoulSteal}}, {{Shining}}, [](Duel& g) { g.player.life = 1; }, 1, 50},
      {"SoulSteal otherwise", {{SoulSteal}}, {{Shining}}, none, 1, 1},
      {"Lantern hands a TrojanHorse over", {{Lantern}, {TrojanHorse}}, {{Shining}},
       [](Duel& g) { std::swap(g.opponent.row(2), g.opponent.row(10)); }, 1, 41},
      {"MagesHeart scores the threshold while pumps stay under it", {{MagesHeart}, {ShockWave, 20}}, {{Shining}},
       [](Duel& g) { g.battle.heartThreshold = 25; }, 1, 25},
      {"MagesHeart once a pump outgrew the threshold", {{MagesHeart}, {ShockWave, 26}}, {{Shining}},
       [](Duel& g) { g.battle.heartThreshold = 25; }, 1, 0},
      {"MagesHeart near the end", {{MagesHeart}, {ShockWave, 26}}, {{Shining}},
       [](Duel& g) {
         // With the threshold already at 0 and the player at 19 life, MagesHeart scores 1.
         g.battle.heartThreshold = 0;
         g.player.life = 19;
       },
       1, 1},
      {"a fire seal zeroes Inferno", {{Inferno}, {NullFire}}, {{Shining}}, [](Duel& g) { g.opponent.fireSealed = 1; }, 1, 0},
      {"Inferno behind NullFire", {{Inferno}, {NullFire}}, {{Shining}}, none, 1, 19},
      {"a fire seal zeroes DragonBreath", {{DragonBreath}}, {{Shining}}, [](Duel& g) { g.opponent.fireSealed = 1; }, 1, 0},
      {"DragonBreath against SevenStars", {{DragonBreath}}, {{SevenStars}}, [](Duel& g) { g.opponent.life = 50; }, 1, 7},
      {"an ice seal zeroes MonsterFish", {{MonsterFish}}, {{FireBullet}}, [](Duel& g) { g.opponent.iceSealed = 1; }, 1, 0},
      {"MonsterFish counts the player's Fire rows", {{MonsterFish}}, {{FireBullet}, {Inferno}}, none, 1, 11},
      {"a row without AP", {{Shining, 0}}, {{Shining}}, none, 1, 0},
      {"Sunshine: AP - 1", {{Sunshine, 7}}, {{Shining}}, none, 1, 6},
      {"Elixir with Salvage behind it", {{ElixirOfOblivion}, {Salvage}}, {{Shining}}, [](Duel& g) { g.opponent.life = 73; }, 1, 18},
      {"Elixir with a TrojanHorse to lose", {{ElixirOfOblivion}, {TrojanHorse}, {Salvage}}, {{Shining}},
       [](Duel& g) { g.opponent.life = 70; }, 1, 25},
      {"Bullet with Salvage against NullMagic", {{BulletOfOblivion}, {Salvage}}, {{NullMagic}}, none, 1, 1},
      {"Bullet with a TrojanHorse", {{BulletOfOblivion}, {TrojanHorse}}, {{NullMagic}}, none, 1, 24},
      {"EvilWorm", {{EvilWorm}}, {{Shining}}, none, 1, 21},
      {"EvilWorm when row 1 is already dark", {{EvilWorm}}, {{PoisonSkull}}, none, 1, 6},
      {"Meteor against many low rows", {{Meteor}}, {{Shining, 1}, {GoronGoron, 0}, {Tornado, 1}, {Poison, 0}, {Sunshine, 1}, {Thunder, 0}},
       none, 1, 24},
      {"Meteor against the same behind NullFire", {{Meteor}}, {{NullFire}, {Shining, 1}, {GoronGoron, 0}, {Tornado, 1}, {Poison, 0}, {Sunshine, 1}, {Thunder, 0}},
       none, 1, 1},
      {"TwilightOrb against high AP", {{TwilightOrb}}, {{Shining, 40}, {GoronGoron, 16}, {Moonlight, 15}}, none, 1, 66},
      {"FlashBeat against two Electric rows", {{FlashBeat}}, {{Thunder}, {Catfish}}, none, 1, 16},
      {"Matryoshka when every attack is blocked", {{Matryoshka}, {Shining}}, {{NullLight}}, none, 1, 27},
      {"Dispel against SevenStars", {{Dispel}, {Shining}}, {{SevenStars}}, none, 1, 22},
      {"WindGodCloth on an even turn", {{WindGodCloth}}, {{Shining}}, [](Duel& g) { g.battle.turn = 2; }, 1, 0},
      {"ThunderGodDrum on an even turn", {{ThunderGodDrum}}, {{Shining}}, [](Duel& g) { g.battle.turn = 2; }, 1, 12},
      {"MegatonHammer with something in row 10", {{MegatonHammer}}, {{Shining}},
       [](Duel& g) { g.player.row(10).skill = Lifeline; }, 1, 18},
      {"CoralCrown ahead", {{CoralCrown}}, {{Shining}}, [](Duel& g) { g.player.life = 60; g.opponent.life = 70; }, 1, 14},
      {"StarPiece late and low", {{StarPiece, 5}}, {{Shining}},
       [](Duel& g) {
         g.opponent.life = 30;
         g.battle.turn = 6;
       },
       1, 15},
  };
  // Cases share one duel. Lives, maxima, seals, turn and threshold are reset before each case's
  // setup, so no case inherits another's values.
  for (const ScoreCase& c : cases) {
    SetColumn(duel.opponent, c.opponent);
    SetColumn(duel.player, c.player);
    duel.player.life = duel.opponent.life = 100;
    duel.player.maxLife = duel.opponent.maxLife = 100;
    duel.opponent.fireSealed = duel.opponent.iceSealed = 0;
    b.turn = 1;
    b.heartThreshold = 30;
    c.setup(duel);
    // The census is taken after setup and before scoring, from the columns and lives just written.
    TakeBattleCensus(duel);
    std::array<int, kRowCount> scores{};
    ScoreOpponentRows(duel, scores);
    EXPECT_EQ(scores[c.row - 1], c.score) << c.what;
  }
}

// Scoring has a side effect. A pump row at 26 against a threshold of 25 drops the threshold to 0,
// and it stays there: after the pump falls to 3, MagesHeart still scores 0.
TEST_F(BattleAi, ThresholdDropsForTheRestOfTheBattle) {
  Opponent({{MagesHeart}, {Catfish, 26}});
  Player({{Shining}});
  b.heartThreshold = 25;
  std::array<int, kRowCount> scores{};
  ScoreOpponentRows(duel, scores);
  EXPECT_EQ(b.heartThreshold, 0);
  duel.opponent.row(2).ap = 3;
  ScoreOpponentRows(duel, scores);
  EXPECT_EQ(scores[0], 0);
}

TEST_F(BattleAi, BestScoreWinsLowestRowBreaksTiesZeroPasses) {
  Opponent({{Shining}, {GoronGoron}, {Tornado}, {Shining}});
  Player({{GoronGoron}});
  EXPECT_EQ(ChooseOpponentCommand(duel), 4);  // Shining 16 twice: row 4

  // None of these rows scores above zero, so the choice is kPass rather than any row.
  Opponent({{NullFire}, {Shining, 0}, {ManaStone}, {CoralCrown}});
  EXPECT_EQ(ChooseOpponentCommand(duel), kPass);
}

TEST_F(BattleAi, OpponentWithNothingToUsePassesItsTurn) {
  Opponent({{Shining, 0}, {TrojanHorse}});
  Player({{GoronGoron}});
  b.currentSkill = NoSkill;
  Enter(BattlePhase::OpponentThinking);
  // The 50 frames of thinking pass with no change of phase. On the 51st frame the turn ends with
  // no command used.
  Frames(50);
  EXPECT_EQ(b.phase, BattlePhase::OpponentThinking);
  Frames(1);
  EXPECT_EQ(b.phase, BattlePhase::OpponentTurnEnd);
  // Passing pays nothing: the Shining row stays at AP 0.
  EXPECT_EQ(duel.opponent.row(1).ap, 0);
}

// randomRow counts from 1 and is fed to Randoms as a 0-based draw. chosen 0 means no row was
// picked.
struct SacrificeCase {
  const char* what;
  std::vector<Row> opponent;
  std::vector<Row> player;
  int randomRow;
  int chosen;
};

TEST_F(BattleAi, SacrificeStepsReplaceEachOther) {
  // Each step replaces the previous pick. With rows 2 and 4 both exhausted, row 4 wins over random
  // row 3. A pick that lands on Salvage or on an empty row 9 falls back to the oblivion row. A
  // column with no such row returns 0.
  const SacrificeCase cases[] = {
      {"the random row", {{ElixirOfOblivion}, {Tornado}, {Tornado}}, {{Shining}}, 3, 3},
      {"an exhausted row beats the random one", {{ElixirOfOblivion}, {Shining, 0}, {Tornado}, {Poison, 0}}, {{Shining}}, 3, 4},
      {"an idle Null beats an exhausted row", {{ElixirOfOblivion}, {NullIce}, {Poison, 0}}, {{Shining}}, 1, 2},
      {"a Null the player can use is kept", {{ElixirOfOblivion}, {NullLight}, {Poison, 0}}, {{Shining}}, 1, 3},
      {"SoulSteal goes unless the player holds Tempest", {{ElixirOfOblivion}, {SoulSteal}, {NullIce}}, {{Shining}}, 1, 2},
      {"SoulSteal stays against Tempest", {{ElixirOfOblivion}, {SoulSteal}, {NullIce}}, {{Tempest}}, 1, 3},
      {"TrojanHorse and SevenStars go last and win", {{ElixirOfOblivion}, {TrojanHorse}, {NullIce}, {SevenStars}}, {{Shining}}, 1, 4},
      {"a precious pick falls back to the oblivion row", {{Shining}, {BulletOfOblivion}, {Salvage}}, {{Shining}}, 3, 2},
      {"an empty pick falls back too", {{Shining}, {ElixirOfOblivion}}, {{Shining}}, 9, 2},
      {"nothing to fall back on", {{Shining}, {DragonBreath}}, {{Shining}}, 1, 0},
  };
  for (const SacrificeCase& c : cases) {
    SetColumn(duel.opponent, c.opponent);
    SetColumn(duel.player, c.player);
    TakeBattleCensus(duel);
    Randoms({c.randomRow - 1});
    EXPECT_EQ(ChooseSacrifice(duel, env), c.chosen) << c.what;
  }
}

TEST_F(BattleAi, OpponentBulletSpendsOneApForSacrificeAndShot) {
  Opponent({{BulletOfOblivion}, {Shining}, {TrojanHorse}});
  Player({{GoronGoron}});
  Enter(BattlePhase::OpponentThinking);
  // A timer of 50 makes the next frame the one that acts, as in the passing test above.
  b.phaseTimer = 50;
  Randoms({0});  // the sacrifice's random row
  Frames(1);
  EXPECT_EQ(b.phase, BattlePhase::OpponentBullet);
  ASSERT_TRUE(RunUntil(BattlePhase::OpponentAfterHit));
  // A single AP pays for both the sacrifice and the shot, and the player loses 15 life.
  EXPECT_EQ(duel.opponent.row(1).ap, 8);
  EXPECT_EQ(duel.opponent.row(3).skill, NoSkill);  // the TrojanHorse went
  EXPECT_EQ(duel.player.life, 85);
}

}  // namespace
}  // namespace zalmoa::testing
