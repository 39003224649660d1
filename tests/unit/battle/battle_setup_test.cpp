// Starting and leaving a battle, and the per-frame upkeep: census, clamps and AP limits.
#include "battle_scene/battle.h"
#include "battle_fixture.h"

namespace zalmoa::testing {
namespace {

using BattleSetup = BattleFixture;

constexpr std::array<SkillId, 10> kDeck{GoronGoron, FireBullet, Thunder, Sunshine, Meteor,
                                        NullFire, Shining, Tornado, Poison, Salvage};

TEST_F(BattleSetup, StartBattleDealsShufflesAndResets) {
  game.arrangedColumn = {ShockWave, Sunshine};
  Player({{Lifeline, 0}, {Lifeline, 55}, {NoSkill, 3}});
  game.duel.player.life = 3;
  game.duel.opponent.maxLife = 40;
  game.duel.player.hitsTaken = 5;
  b.lastDestroyed = Lifeline;
  b.dispelOrder = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  b.fireActivations = 4;
  game.box.newMark[5] = Shining;
  // shuffle: rows 2..8 swap with rows 1, 3, 1, 9, 2, 1, 1 (index draws 0..8); threshold draw 25
  Randoms({0, 2, 0, 8, 1, 0, 0, 25});
  StartBattle(game, platform, 5, kDeck);

  EXPECT_EQ(game.scene, Scene::StageIntro);
  EXPECT_EQ(b.phase, BattlePhase::Opening);
  EXPECT_EQ(b.stage, 5);
  EXPECT_EQ(b.stageFought, 5);
  EXPECT_EQ(b.heartThreshold, 35);
  EXPECT_EQ(b.selectedRow, 1);
  EXPECT_EQ(b.lastDestroyed, NoSkill);
  EXPECT_EQ(b.fireActivations, 0);
  EXPECT_EQ(game.duel.player.hitsTaken, 0);
  EXPECT_EQ(b.dispelOrder[0], 0);
  EXPECT_EQ(b.dispelOrder[9], 9);
  for (const Combatant* side : {&game.duel.player, &game.duel.opponent}) {
    EXPECT_EQ(side->life, 100);
    EXPECT_EQ(side->maxLife, 100);
    for (const CommandSlot& slot : side->column) EXPECT_EQ(slot.ap, 9);
  }
  // The swaps worked out by hand; row 10 never moves.
  const std::array<SkillId, 10> shuffled{Tornado, NullFire, Thunder,  FireBullet, Poison,
                                         GoronGoron, Sunshine, Shining, Meteor, Salvage};
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(game.duel.opponent.row(r).skill, shuffled[r - 1]) << "row " << r;
  EXPECT_EQ(b.opponentDeck, kDeck);
  // The duel plays a copy of the arranged skills and keeps the column it started with.
  EXPECT_EQ(game.duel.player.row(1).skill, ShockWave);
  EXPECT_EQ(game.duel.player.row(2).skill, Sunshine);
  EXPECT_EQ(game.duel.player.row(3).skill, NoSkill);
  EXPECT_EQ(b.startingColumn[0], ShockWave);
  EXPECT_EQ(b.startingColumn[1], Sunshine);
  EXPECT_FALSE(run.platform->musicPlaying(Music::M1));
  EXPECT_EQ(game.box.newMark[5], 0);
}

TEST_F(BattleSetup, ShuffleLeavesRowOneOnlyWhenADrawGivesIndexZero) {
  Randoms({1, 2, 3, 4, 5, 6, 7, 0});  // every row swaps with itself
  StartBattle(game, platform, 1, kDeck);
  EXPECT_EQ(game.duel.opponent.row(1).skill, GoronGoron);
  EXPECT_EQ(game.duel.opponent.row(10).skill, Salvage);

  Randoms({0, 0, 0, 0, 0, 0, 0, 0});  // rows 2..8 in turn swap with row 1: row 8's skill ends there
  StartBattle(game, platform, 1, kDeck);
  EXPECT_EQ(game.duel.opponent.row(1).skill, Tornado);
  EXPECT_EQ(game.duel.opponent.row(2).skill, GoronGoron);
  EXPECT_EQ(game.duel.opponent.row(10).skill, Salvage);
}

// Outside a battle the duel's rows take the arranged skills again after every frame, but not their
// AP, and the arrangement itself is never written from the duel.
TEST_F(BattleSetup, LeavingTheBattleBringsBackTheArrangedSkillsButNotTheirAp) {
  game.arrangedColumn = {ShockWave, MagesHeart, Lifeline};
  Randoms({1, 2, 3, 4, 5, 6, 7, 0});
  StartBattle(game, platform, 1, kDeck);
  game.duel.player.row(1) = CommandSlot{EvilWorm, 4};
  game.duel.player.row(3) = CommandSlot{NoSkill, 0};
  CompactColumn(game.duel.player.column);
  game.scene = Scene::StageSelect;
  Frames(1);
  EXPECT_EQ(game.arrangedColumn, (ColumnSkills{ShockWave, MagesHeart, Lifeline}));
  EXPECT_EQ(game.duel.player.row(1).skill, ShockWave);
  EXPECT_EQ(game.duel.player.row(2).skill, MagesHeart);
  EXPECT_EQ(game.duel.player.row(3).skill, Lifeline);
  EXPECT_EQ(game.duel.player.row(4).skill, NoSkill);
  EXPECT_EQ(game.duel.player.row(1).ap, 4);
}

// The scene around the duel's end: a win goes on to the result, a loss or stalemate back to stage
// select, each with the player's column as arranged and the menu music playing again.
TEST_F(BattleSetup, ADecidedBattleLeavesWithTheMenuMusicAndTheArrangedColumn) {
  struct Case {
    int playerLife, opponentLife, frames;
    Scene then;
  };
  for (const Case& c : {Case{0, 50, 261, Scene::StageSelect}, Case{50, 0, 121, Scene::Result}}) {
    game.scene = Scene::Battle;
    platform.StopMusic(Music::M1);  // as a battle's start stops it
    Player({{GoronGoron}});
    Opponent({{GoronGoron}});
    game.arrangedColumn = {Shining, Thunder};
    game.duel.player.life = c.playerLife;
    game.duel.opponent.life = c.opponentLife;
    b.endTimer = 0;
    Enter(BattlePhase::PlayerAfterHit);
    Frames(c.frames - 1);
    EXPECT_EQ(game.scene, Scene::Battle) << c.frames;
    EXPECT_FALSE(run.platform->musicPlaying(Music::M1));
    Frames(1);
    EXPECT_EQ(game.scene, c.then) << c.frames;
    EXPECT_TRUE(run.platform->musicPlaying(Music::M1));
    EXPECT_EQ(game.duel.player.row(1).skill, Shining);
    EXPECT_EQ(game.duel.player.row(2).skill, Thunder);
  }
}

TEST_F(BattleSetup, UpkeepClampsLivesPassiveApAndOverflowingAp) {
  Player({{NullFire, 2}, {ShockWave, 150}, {TrojanHorse, 0}, {ManaStone, 3}, {NoSkill, 7}, {Sunshine, 99}});
  Opponent({{SevenStars, 1}, {NullMagic, 50}});
  game.duel.player.life = 120;
  game.duel.opponent.life = -4;
  game.duel.opponent.maxLife = -7;
  Enter(BattlePhase::PlayerCommand);
  Frames(1);
  EXPECT_EQ(game.duel.player.life, 100);
  EXPECT_EQ(game.duel.opponent.life, 0);
  EXPECT_EQ(game.duel.opponent.maxLife, 0);
  EXPECT_EQ(game.duel.player.row(1).ap, 9);   // a guarding auto ability always shows 9
  EXPECT_EQ(game.duel.player.row(2).ap, 99);
  EXPECT_EQ(game.duel.player.row(3).ap, 9);
  EXPECT_EQ(game.duel.player.row(4).ap, 3);   // ManaStone keeps what it has
  EXPECT_EQ(game.duel.opponent.row(1).ap, 1);  // so does SevenStars
  EXPECT_EQ(game.duel.opponent.row(2).ap, 9);
  EXPECT_EQ(b.playerFilledRows, 5);
}

TEST_F(BattleSetup, TargetRowIsForgottenWhenAnotherSkillIsShown) {
  Player({{MagesHeart}, {ShockWave}, {ElixirOfOblivion}});
  Enter(BattlePhase::PlayerCommand);
  b.selectedRow = 1;
  b.targetRow = 2;
  Frames(1);
  EXPECT_EQ(b.targetRow, 2);
  b.selectedRow = 3;
  Frames(1);
  EXPECT_EQ(b.targetRow, 2);
  b.selectedRow = 2;
  Frames(1);
  EXPECT_EQ(b.targetRow, 0);
}

TEST_F(BattleSetup, ChangedRowMarksLast26FramesFromTheFirst) {
  Enter(BattlePhase::PlayerCommand);
  Player({{ShockWave}});
  MarkRow(game.duel.player, 3);
  Frames(10);
  MarkRow(game.duel.opponent, 5);  // a later mark does not restart the count
  Frames(15);
  EXPECT_EQ(game.duel.player.changedRows[2], 3);
  Frames(1);
  EXPECT_EQ(game.duel.player.changedRows[2], 0);
  EXPECT_EQ(game.duel.opponent.changedRows[4], 0);
  EXPECT_EQ(b.changedRowsTimer, 0);
}

}  // namespace
}  // namespace zalmoa::testing
