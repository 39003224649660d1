// The turn flow: coin toss, turn counter, ManaStone, TrojanHorse, compaction, seals, stalemate,
// Lifeline and the end of the battle.
#include "rules_fixture.h"

namespace zalmoa::testing {
namespace {

using BattleTurn = RulesFixture;
using P = BattlePhase;

TEST_F(BattleTurn, CoinTossOnTheEleventhFrameAndTurnCountsCycles) {
  Player({{GoronGoron}});
  Opponent({{NullWind}});  // the opponent has nothing to use and passes every turn
  b.phase = P::Opening;
  b.openingTimer = 0;
  b.turn = 7;
  Randoms({1});  // the player moves first
  Frames(10);
  EXPECT_EQ(b.phase, P::Opening);
  Frames(1);
  EXPECT_EQ(b.phase, P::PlayerUpkeep);
  EXPECT_EQ(b.opponentFirst, 0);
  EXPECT_EQ(b.turn, 0);
  Frames(1);  // upkeep, no ManaStone: the turn starts at once
  EXPECT_EQ(b.turn, 1);
  EXPECT_EQ(b.phase, P::PlayerStalemateCheck);
  Frames(1);
  EXPECT_EQ(b.phase, P::PlayerCommand);
  Enter(P::PlayerTurnEnd);
  ASSERT_TRUE(RunUntil(P::OpponentThinking));
  EXPECT_EQ(b.turn, 1);  // the second mover's first turn is still turn 1
  ASSERT_TRUE(RunUntil(P::PlayerCommand));
  EXPECT_EQ(b.turn, 2);
}

TEST_F(BattleTurn, OpponentFirstCountsOnItsTurnStart) {
  Opponent({{NullWind}});
  Player({{GoronGoron}});
  b.phase = P::Opening;
  b.openingTimer = 10;
  Randoms({0});
  Frames(1);
  EXPECT_EQ(b.opponentFirst, 1);
  EXPECT_EQ(b.phase, P::OpponentUpkeep);
  Frames(1);  // upkeep, ManaStone and the turn start follow each other in one frame
  EXPECT_EQ(b.turn, 1);
  EXPECT_EQ(b.phase, P::OpponentThinking);
}

TEST_F(BattleTurn, ManaStoneHealsOnTheThirtiethFrameOnePerRow) {
  Player({{ManaStone}, {GoronGoron}, {ManaStone}});
  duel.player.life = 50;
  b.opponentFirst = 1;
  b.turn = 3;
  Enter(P::PlayerUpkeep);
  EXPECT_EQ(Frames(29, Cue::Heal), 0);
  EXPECT_EQ(duel.player.life, 50);
  EXPECT_EQ(Frames(1, Cue::Heal), 1);
  EXPECT_EQ(duel.player.life, 52);
  EXPECT_EQ(LastMark(Mark::HealNumber), 2);
  EXPECT_EQ(b.phase, P::PlayerManaStone);
  Frames(1);
  EXPECT_EQ(b.phase, P::PlayerStalemateCheck);
  EXPECT_EQ(b.turn, 3);  // the opponent moved first
}

TEST_F(BattleTurn, TrojanHorseCostsItsHolderAtTurnEndAndFeedsTheOtherSnakeHeart) {
  Player({{TrojanHorse}, {SevenStars}, {GoronGoron}});
  Opponent({{SnakeHeart}, {NullWind}});
  duel.opponent.life = 40;
  Enter(P::PlayerTurnEnd);
  EXPECT_EQ(Frames(29, Cue::Strike), 0);
  EXPECT_EQ(duel.player.life, 100);
  EXPECT_EQ(Frames(1, Cue::Strike), 1);
  EXPECT_EQ(duel.player.life, 93);  // 7 with SevenStars
  EXPECT_EQ(duel.player.hitsTaken, 0);  // not a hit
  Frames(14);
  EXPECT_EQ(duel.opponent.life, 41);

  // the opponent's own TrojanHorse, without SevenStars
  Opponent({{TrojanHorse}});
  Enter(P::OpponentTurnEnd);
  Frames(30);
  EXPECT_EQ(duel.opponent.life, 38);
  Frames(1);
  EXPECT_EQ(b.phase, P::PlayerUpkeep);
}

TEST_F(BattleTurn, CompactionKeepsOrderAndGathersEmptyRowsAtTheBottom) {
  CommandColumn column{};
  for (int i = 0; i < kRowCount; ++i) column[i] = CommandSlot{i + 1, i + 10};
  column[1].skill = NoSkill;
  column[4].skill = NoSkill;
  column[9].skill = NoSkill;
  CompactColumn(column);
  const int expected[] = {1, 3, 4, 6, 7, 8, 9};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(column[i].skill, expected[i]) << "row " << i + 1;
    EXPECT_EQ(column[i].ap, expected[i] + 9) << "a skill takes its AP along";
  }
  for (int i = 7; i < kRowCount; ++i) EXPECT_EQ(column[i].skill, NoSkill);
  EXPECT_EQ(column[9].ap, 0);
}

TEST_F(BattleTurn, SealsLastThroughTheSealedSidesNextTurn) {
  Player({{FireBullet}, {BlizzardSword}});
  Opponent({{NullWind}});
  duel.player.fireSealed = 1;
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  Pointer(540, 210);
  Button(true);
  Frames(2);
  EXPECT_EQ(b.commandKind, CommandKind::Sealed);
  EXPECT_EQ(b.phase, P::PlayerCommand);
  EXPECT_EQ(duel.player.row(1).ap, 9);
  Button(false);
  duel.opponent.iceSealed = 1;
  Frames(1);
  EXPECT_EQ(duel.opponent.iceSealed, 0);  // the opponent's seal ends in the player's command phase
  Enter(P::OpponentThinking);
  Frames(1);
  EXPECT_EQ(duel.player.fireSealed, 0);
}

TEST_F(BattleTurn, StalemateIsALossAfter261Frames) {
  Player({{NullFire}, {ShockWave, 0}, {SevenStars}});
  Opponent({{GoronGoron}});
  b.startingColumn = {Shining, Thunder};
  Enter(P::PlayerStalemateCheck);
  Frames(1);
  EXPECT_EQ(b.stuckCount, 10);
  EXPECT_EQ(b.phase, P::BattleOver);
  Frames(259);
  EXPECT_EQ(decided(), DuelOutcome::Undecided);
  Frames(1);
  EXPECT_EQ(decided(), DuelOutcome::Lost);
  EXPECT_EQ(duel.outcome, DuelOutcome::Undecided);  // the battle has left
  EXPECT_EQ(duel.player.row(1).skill, NullFire);     // as the battle left it: the rules give nothing back
}

TEST_F(BattleTurn, LifelineRevivesAfter39FramesAndIsUsedUp) {
  Opponent({{Lifeline}, {GoronGoron}, {Lifeline}});
  Player({{GoronGoron}});
  duel.opponent.life = 0;
  Enter(P::PlayerCommand);
  Frames(1);
  EXPECT_EQ(duel.opponent.row(1).skill, NoSkill);
  EXPECT_EQ(duel.opponent.row(3).skill, NoSkill);
  EXPECT_EQ(duel.opponent.changedRows[2], 3);
  EXPECT_EQ(Frames(37, Cue::Gear), 0);
  EXPECT_EQ(duel.opponent.life, 0);
  EXPECT_NE(b.phase, P::BattleOver);
  EXPECT_EQ(Frames(1, Cue::Gear), 1);
  EXPECT_EQ(duel.opponent.life, 1);
  // a second knock-out is final
  duel.opponent.life = 0;
  Frames(1);
  EXPECT_EQ(b.phase, P::BattleOver);
}

TEST_F(BattleTurn, VictoryAfter121FramesDefeatAfter261DoubleKnockOutWinsAfter61) {
  struct Case {
    int playerLife, opponentLife, frames;
    DuelOutcome then;
  };
  for (const Case& c : {Case{50, 0, 121, DuelOutcome::Won}, Case{0, 50, 261, DuelOutcome::Lost},
                        Case{0, 0, 61, DuelOutcome::Won}}) {
    BackInBattle();
    Player({{GoronGoron}});
    Opponent({{GoronGoron}});
    duel.player.life = c.playerLife;
    duel.opponent.life = c.opponentLife;
    b.endTimer = 0;
    Enter(P::PlayerAfterHit);
    EXPECT_EQ(Frames(1, Cue::BattleMusicStops), 1);  // once, as the battle is over
    EXPECT_EQ(Frames(c.frames - 2, Cue::BattleMusicStops), 0);
    EXPECT_EQ(decided(), DuelOutcome::Undecided) << c.frames;
    EXPECT_EQ(b.phase, P::BattleOver);
    Frames(1);
    EXPECT_EQ(decided(), c.then) << c.frames;
  }
}

// Every usable row blocked by its condition: the turn passes after a pause instead of waiting forever.
TEST_F(BattleTurn, BlockedPlayerPassesAfterAPause) {
  Player({{BlizzardSword}, {ThunderSword}, {CoralCrown}});
  Opponent({{NullWind}});
  duel.player.life = 80;
  duel.opponent.life = 80;  // equal lives: all three are NotNow
  Enter(P::PlayerStalemateCheck);
  Frames(1);
  EXPECT_EQ(b.phase, P::PlayerCommand);
  EXPECT_EQ(b.stuckCount, 7);  // only the empty rows count for the stalemate
  Frames(49);
  EXPECT_EQ(b.phase, P::PlayerCommand);
  Frames(1);
  EXPECT_EQ(b.phase, P::PlayerTurnEnd);
  EXPECT_EQ(duel.player.row(1).ap, 9);

  // a usable row keeps the player waiting as long as he likes
  Player({{BlizzardSword}, {GoronGoron}});
  Enter(P::PlayerCommand);
  Frames(200);
  EXPECT_EQ(b.phase, P::PlayerCommand);
}

}  // namespace
}  // namespace zalmoa::testing
