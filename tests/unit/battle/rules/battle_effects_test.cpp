// Heals, AP effects, column effects, field effects and the auto abilities.
#include "rules_fixture.h"

namespace zalmoa::testing {
namespace {

using BattleEffects = RulesFixture;
using P = BattlePhase;

// AP 8 is halved to a boost of 4 before the one-AP cost is paid. The row shows 7 until frame 29
// and then 7 + 4 = 11.
TEST_F(BattleEffects, MagesHeartOnItsOwnRowHalvesTheApBeforePaying) {
  Player({{ShockWave, 30}, {MagesHeart, 8}});
  Enter(P::PlayerCommand);
  b.selectedRow = 2;
  b.targetRow = 2;
  Pointer(70, 210);
  Button(true);
  Frames(1);
  Button(false);
  EXPECT_EQ(b.phase, P::PlayerSlotTarget);
  EXPECT_EQ(duel.player.row(2).ap, 7);
  Frames(27);
  EXPECT_EQ(duel.player.row(2).ap, 7);
  // Exactly one heal cue, on frame 29 and not before.
  EXPECT_EQ(Frames(1, Cue::Heal), 1);  // frame 29: the middle column has slid away
  EXPECT_EQ(duel.player.row(2).ap, 11);
  Frames(18);
  EXPECT_EQ(b.phase, P::PlayerTurnEnd);
  // At turn end the middle column is back at x 340.
  EXPECT_EQ(b.middleColumnX, 340);

  // another row gains half of its own AP
  ApplyMagesHeart(duel, env, Side::Player, 1, 2);
  EXPECT_EQ(duel.player.row(1).ap, 45);
}

TEST_F(BattleEffects, OpponentMagesHeartPrefersItsLowestPumpRow) {
  Opponent({{MagesHeart}, {ShockWave, 20}, {Catfish, 10}, {GoronGoron}});
  Randoms({3});  // would have named row 4
  // Row 3 (Catfish, AP 10) is lower than row 2 (ShockWave, AP 20). It wins over the random row 4,
  // which GoronGoron holds.
  EXPECT_EQ(opponentMagesHeartTarget(duel, env), 3);
  Opponent({{MagesHeart}, {GoronGoron}});
  // The draw of 10 names row 11. No row gains, and MagesHeart's row 1 stays at 9.
  Randoms({10});  // 11: no row, the boost is lost
  EXPECT_EQ(opponentMagesHeartTarget(duel, env), 11);
  ApplyMagesHeart(duel, env, Side::Opponent, 11, 1);
  EXPECT_EQ(duel.opponent.row(1).ap, 9);
}

TEST_F(BattleEffects, SpiritStoneDoublesUpTo100ThenTheLimitMakesIt99) {
  Player({{SpiritStone, 9}, {ShockWave, 60}, {NullFire, 9}, {Sunshine, 0}});
  Opponent({{Catfish, 30}});
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  Pointer(325, 125);
  Button(true);
  Frames(1);
  Button(false);
  // Rows double at once: 9 to 18, 60 to 100 (capped), and the opponent's 30 to 60. Row 4 stays at
  // 0.
  EXPECT_EQ(b.phase, P::PlayerSpiritStone);
  EXPECT_EQ(duel.player.row(1).ap, 18);  // the player's SpiritStone spends nothing
  EXPECT_EQ(duel.player.row(2).ap, 100);
  EXPECT_EQ(duel.player.row(3).ap, 18);
  EXPECT_EQ(duel.opponent.row(1).ap, 60);
  EXPECT_EQ(duel.opponent.changedRows[9], 10);
  // One frame later the limit applies: 100 becomes 99 and the NullFire row falls from 18 to 9.
  Frames(1);
  EXPECT_EQ(duel.player.row(2).ap, 99);
  EXPECT_EQ(duel.player.row(3).ap, 9);
}

TEST_F(BattleEffects, ApEffectsOnBothColumns) {
  Player({{Moonlight, 98}, {NullFire}, {NoSkill, 4}});
  // Moonlight adds 3 to every row, empty ones included: 98 to 101 and 4 to 7.
  ApplyMoonlight(duel, env, Side::Player);
  EXPECT_EQ(duel.player.row(1).ap, 101);
  EXPECT_EQ(duel.player.row(3).ap, 7);  // empty rows gain too
  Enter(P::PlayerCommand);
  // A frame in PlayerCommand clamps 101 to 99 and brings the NullFire row to 9.
  Frames(1);
  EXPECT_EQ(duel.player.row(1).ap, 99);
  EXPECT_EQ(duel.player.row(2).ap, 9);

  Opponent({{Shining, 30}});
  // TwilightOrb sets every slot of both columns to 2, whatever its AP was.
  ApplyTwilightOrb(duel, env);
  for (const Combatant* side : {&duel.player, &duel.opponent})
    for (const CommandSlot& slot : side->column) EXPECT_EQ(slot.ap, 2);
}

TEST_F(BattleEffects, SalvageFillsEveryEmptyRowOfBothSides) {
  Player({{ShockWave}, {GoronGoron}});
  Opponent({{Shining}});
  b.lastDestroyed = FireBullet;
  // Every empty row on both sides receives the last destroyed skill at AP 9. Player row 3 is the
  // first empty row after ShockWave and GoronGoron.
  ApplySalvage(duel, env);
  EXPECT_EQ(duel.player.row(3).skill, FireBullet);
  EXPECT_EQ(duel.player.row(3).ap, 9);
  EXPECT_EQ(duel.opponent.row(10).skill, FireBullet);
  EXPECT_EQ(duel.opponent.changedRows[1], 2);
  EXPECT_EQ(duel.player.changedRows[0], 0);

  // With nothing destroyed there is nothing to copy, and empty rows stay empty.
  Player({{ShockWave}});
  b.lastDestroyed = NoSkill;
  ApplySalvage(duel, env);
  EXPECT_EQ(duel.player.row(2).skill, NoSkill);
}

TEST_F(BattleEffects, MatryoshkaConvertsEveryAutoAbilityOnce) {
  Player({{TrojanHorse, 9}, {ShockWave}, {Lifeline, 3}});
  Opponent({{SevenStars, 5}, {NullMagic}});
  // TrojanHorse, Lifeline, SevenStars and NullMagic become Matryoshka with their AP kept
  // (Lifeline's 3). ShockWave is untouched.
  ApplyMatryoshka(duel, env);
  EXPECT_EQ(duel.player.row(1).skill, Matryoshka);
  EXPECT_EQ(duel.player.row(3).skill, Matryoshka);
  EXPECT_EQ(duel.player.row(3).ap, 3);
  EXPECT_EQ(duel.player.row(2).skill, ShockWave);
  EXPECT_EQ(duel.opponent.row(1).skill, Matryoshka);
  EXPECT_EQ(duel.opponent.row(2).skill, Matryoshka);
  duel.player.changedRows.fill(0);
  // A second pass finds nothing left to convert and marks no row as changed.
  ApplyMatryoshka(duel, env);
  EXPECT_EQ(duel.player.changedRows[0], 0);
}

TEST_F(BattleEffects, DispelReshufflesItsOrderAndDestroysTheFirstAutoAbility) {
  Opponent({{Shining}, {NullFire}, {GoronGoron}, {SevenStars}});
  // swaps of entries 0..8 with 3, 1, 2, 3, 4, 5, 6, 7, 8: the order starts 3, 1, 2, 0, ...
  Randoms({3, 1, 2, 3, 4, 5, 6, 7, 8});
  // The order is walked, and the first index whose row holds SevenStars or NullFire is destroyed.
  // Shining and GoronGoron are passed over.
  ApplyDispel(duel, env, Side::Opponent);
  EXPECT_EQ(b.dispelOrder[0], 3);
  EXPECT_EQ(b.dispelOrder[3], 0);
  EXPECT_EQ(duel.opponent.row(4).skill, NoSkill);  // index 3 came first: SevenStars
  EXPECT_EQ(duel.opponent.row(2).skill, NullFire);
  EXPECT_EQ(b.lastDestroyed, SevenStars);
  // the order carries over: identity swaps keep 3 first, and index 3 now holds nothing
  Randoms({0, 1, 2, 3, 4, 5, 6, 7, 8});
  // Index 3 is still first but now empty, so the walk goes on to index 1: row 2, NullFire.
  ApplyDispel(duel, env, Side::Opponent);
  EXPECT_EQ(b.dispelOrder[0], 3);
  EXPECT_EQ(duel.opponent.row(2).skill, NoSkill);
  EXPECT_EQ(b.lastDestroyed, NullFire);
}

TEST_F(BattleEffects, InfernoBetweenNullFireAndSevenStars) {
  Player({{Inferno}, {NullFire}, {SnakeHeart}});
  Opponent({{SevenStars}, {Shining}});
  duel.player.life = 80;
  // The player's own NullFire cancels the player's share, with one Nullified cue and the Fire
  // cancel mark. The opponent loses 7 and counts one hit despite SevenStars.
  ApplyInferno(duel, env, Side::Player);
  EXPECT_EQ(duel.player.life, 80);
  EXPECT_EQ(duel.opponent.life, 93);
  EXPECT_EQ(duel.opponent.hitsTaken, 1);
  EXPECT_EQ(duel.player.hitsTaken, 0);
  EXPECT_EQ(duel.player.snakeTimer, 2);
  EXPECT_EQ(b.fireActivations, 1);
  EXPECT_EQ(duel.player.cancelMark, static_cast<int>(Element::Fire));
  EXPECT_EQ(CuesThisFrame(Cue::Nullified), 1);
}

TEST_F(BattleEffects, TempestLeavesBothLivesAtOne) {
  Player({{Tempest}});
  Opponent({{SevenStars}, {NullFire}});
  b.selectedRow = 1;
  b.currentSkill = Tempest;
  Enter(P::PlayerField);
  // Nothing changes for 29 frames. On frame 30 both lives drop to 1. SevenStars and NullFire do
  // not stop it, and no hit is counted.
  Frames(29);
  EXPECT_EQ(duel.opponent.life, 100);
  Frames(1);
  EXPECT_EQ(duel.player.life, 1);
  EXPECT_EQ(duel.opponent.life, 1);
  EXPECT_EQ(duel.opponent.hitsTaken, 0);
}

TEST_F(BattleEffects, SnakeHeartHealsOneFourteenFramesAfterADamagingHit) {
  Player({{SnakeHeart}, {SnakeHeart}, {GoronGoron}});
  Opponent({{Shining}});
  duel.player.life = 50;
  b.currentSkill = GoronGoron;
  b.pendingElement = Element::Physical;
  b.pendingPower = 10;
  Enter(P::PlayerCommand);
  LaunchHit(duel, Side::Player);
  ResolveHit(duel, env, Side::Player);
  // The heal lands on the 14th frame after the hit and is not repeated within the next 20 frames.
  Frames(13);
  EXPECT_EQ(duel.player.life, 50);
  Frames(1);
  EXPECT_EQ(duel.player.life, 51);  // two SnakeHeart rows, one heal
  Frames(20);
  EXPECT_EQ(duel.player.life, 51);

  // a harmless hit calls a pending heal off
  StartSnakeHeal(duel.player);
  Opponent({{NullPhysical}});
  LaunchHit(duel, Side::Player);
  ResolveHit(duel, env, Side::Player);
  Frames(20);
  EXPECT_EQ(duel.player.life, 51);
}

TEST_F(BattleEffects, LanternSwapsTheRowsTenOnItsFiftiethFrame) {
  Player({{Lantern}, {GoronGoron}});
  duel.player.row(10) = CommandSlot{Shining, 4};
  Opponent({{GoronGoron}});
  duel.opponent.row(10) = CommandSlot{TrojanHorse, 9};
  b.selectedRow = 1;
  b.currentSkill = Lantern;
  Enter(P::PlayerLantern);
  // One Gear cue plays in the first 49 frames while row 10 is untouched. The swap of both rows 10,
  // AP included, comes on frame 50.
  EXPECT_EQ(Frames(49, Cue::Gear), 1);
  EXPECT_EQ(duel.player.row(10).skill, Shining);
  Frames(1);
  EXPECT_EQ(duel.player.row(10).skill, TrojanHorse);
  EXPECT_EQ(duel.opponent.row(10).skill, Shining);
  EXPECT_EQ(duel.opponent.row(10).ap, 4);
}

TEST_F(BattleEffects, SacrificeEmptiesTheChosenRowWithApZero) {
  Player({{ElixirOfOblivion}, {NullWind}, {ShockWave}});
  duel.player.life = 50;
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  b.targetRow = 2;
  Pointer(70, 210);
  Button(true);
  Frames(1);
  Button(false);
  // After one frame to confirm and one to act, row 2 is emptied with AP 0. Life rises from 50 to
  // 68 and row 1 is left at 8.
  Frames(1);
  EXPECT_EQ(duel.player.row(2).skill, NoSkill);
  EXPECT_EQ(duel.player.row(2).ap, 0);
  EXPECT_EQ(b.lastDestroyed, NullWind);
  EXPECT_EQ(duel.player.life, 68);
  EXPECT_EQ(duel.player.row(1).ap, 8);
}

}  // namespace
}  // namespace zalmoa::testing

namespace zalmoa::testing {
namespace {

// Unlike the player's, the opponent's TwilightOrb and SpiritStone pay one AP when dispatched,
// before their effect.
TEST_F(BattleEffects, OpponentPaysForItsFieldObjectCommands) {
  // On dispatch, SpiritStone AP 9 pays 1 to reach 8. On the next frame it doubles to 16, and the
  // player's GoronGoron at 5 doubles to 10.
  Opponent({{SpiritStone, 9}, {Shining, 30}});
  Player({{GoronGoron, 5}});
  b.opponentRow = 0;
  b.currentSkill = SpiritStone;
  Enter(BattlePhase::OpponentCommand);
  Frames(1);
  EXPECT_EQ(b.phase, BattlePhase::OpponentSpiritStone);
  EXPECT_EQ(duel.opponent.row(1).ap, 8);
  Frames(1);
  EXPECT_EQ(duel.opponent.row(1).ap, 16);
  EXPECT_EQ(duel.player.row(1).ap, 10);

  Opponent({{TwilightOrb, 9}});
  b.currentSkill = TwilightOrb;
  Enter(BattlePhase::OpponentCommand);
  // Two frames: the first pays, and the second sets both columns to 2, erasing the payment.
  Frames(2);
  EXPECT_EQ(duel.opponent.row(1).ap, 2);
  EXPECT_EQ(duel.player.row(1).ap, 2);
}

TEST_F(BattleEffects, OpponentMoonlightPaysAndGainsOnFrame29) {
  Opponent({{Moonlight, 5}, {Shining, 1}});
  Player({{GoronGoron}});
  b.opponentRow = 0;
  b.currentSkill = Moonlight;
  Enter(BattlePhase::OpponentCommand);
  // On dispatch Moonlight pays 5 to 4. Its +3 lands on frame 29, taking row 1 to 7 and Shining
  // from 1 to 4.
  Frames(1);
  EXPECT_EQ(b.phase, BattlePhase::OpponentMoonlight);
  Frames(27);
  EXPECT_EQ(duel.opponent.row(2).ap, 1);
  Frames(1);
  EXPECT_EQ(duel.opponent.row(1).ap, 7);
  EXPECT_EQ(duel.opponent.row(2).ap, 4);
}

}  // namespace
}  // namespace zalmoa::testing
