// Attacks in flight and their hits: hit frames, nullification, SevenStars, secondary effects,
// Thunder chains, StarPiece repeats, StatueThrow mashing and FlashBeat.
#include "rules_fixture.h"

namespace zalmoa::testing {
namespace {

using BattleHit = RulesFixture;
using P = BattlePhase;

// Frames from entering the attack until the defender's hit count moves.
int FramesToHit(RulesFixture& f, Combatant& defender, int limit = 200) {
  // Advances one frame at a time and returns the count after which hitsTaken first differs. It
  // returns -1 when no hit comes within limit frames, and that makes the equality checks fail.
  const int before = defender.hitsTaken;
  for (int n = 1; n <= limit; ++n) {
    f.Frames(1);
    if (defender.hitsTaken != before) return n;
  }
  return -1;
}

// Each helper builds a one-row duel and measures how long the shot takes. The defender holds only
// NullWind, an element none of the measured skills carry, and hitsTaken moves even on a cancelled
// hit.
class BattleHitFrames : public RulesFixture {
 protected:
  int PlayerHitFrame(SkillId skill) {
    Player({{skill, 1}});
    Opponent({{NullWind}});
    b.selectedRow = 1;
    b.currentSkill = skill;
    // The player's helper enters the attack directly, with power and element already set, and
    // skips the command phase.
    b.pendingPower = 1;
    b.pendingElement = elementOf(skill);
    Enter(P::PlayerAttack);
    return FramesToHit(*this, duel.opponent);
  }
  int OpponentHitFrame(SkillId skill) {
    Opponent({{skill, 1}});
    Player({{NullWind}});
    b.opponentRow = 0;
    b.currentSkill = skill;
    // The opponent's helper starts from its command phase, so its counts include the frames before
    // launch. That is why GoronGoron takes 43 frames here against 34 for the player.
    Enter(P::OpponentCommand);
    return FramesToHit(*this, duel.player);
  }
};

TEST_F(BattleHitFrames, TheShotHitsWhenItPassesThePortrait) {
  EXPECT_EQ(PlayerHitFrame(GoronGoron), 34);
  EXPECT_EQ(PlayerHitFrame(StatueThrow), 68);
  EXPECT_EQ(PlayerHitFrame(Thunder), 19);
  EXPECT_EQ(PlayerHitFrame(Meteor), 20);
  EXPECT_EQ(OpponentHitFrame(GoronGoron), 43);
  EXPECT_EQ(OpponentHitFrame(Meteor), 29);
  EXPECT_EQ(OpponentHitFrame(Thunder), 23);
}

// defender is the opponent's whole column. damage is read as the drop from 50 life. cancelled is
// whether nullifiedBy ended as anything but None.
struct HitCase {
  const char* what;
  SkillId skill;
  Element element;
  int power;
  std::vector<Row> defender;
  int damage;
  bool cancelled;
};

TEST_F(BattleHit, NullAbilitiesAndSevenStarsDecideTheDamage) {
  // SevenStars fixes the damage at 7 whatever the power, even 0. A Null of the hit's element in
  // the same column still wins and leaves 0.
  const HitCase cases[] = {
      {"NullFire anywhere cancels FireBullet", FireBullet, Element::Fire, 7, {{GoronGoron}, {NullFire}}, 0, true},
      {"SevenStars makes any hit 7", GoronGoron, Element::Physical, 10, {{SevenStars}}, 7, false},
      {"even a hit of power 0", IceBullet, Element::Ice, 0, {{SevenStars}}, 7, false},
      {"a cancelled hit on SevenStars deals 0", IceBullet, Element::Ice, 7, {{SevenStars}, {NullIce}}, 0, true},
      {"SoulSteal has no element to cancel", SoulSteal, Element::None, 1, {{NullPhysical}, {NullMagic}}, 1, false},
      {"the wrong Null does nothing", Shining, Element::Light, 11, {{NullDark}}, 11, false},
  };
  for (const HitCase& c : cases) {
    Player({{c.skill}});
    // The census is taken after the column is replaced, so the new Null and SevenStars rows are
    // seen.
    SetColumn(duel.opponent, c.defender);
    TakeBattleCensus(duel);
    duel.opponent.life = 50;
    duel.opponent.hitsTaken = 0;
    // Reset each time, because the FireBullet case counts a Fire activation even when it is
    // cancelled.
    b.fireActivations = 0;
    b.currentSkill = c.skill;
    b.pendingElement = c.element;
    b.pendingPower = c.power;
    // LaunchHit and then ResolveHit stand for a hit thrown and landed without running any frames.
    LaunchHit(duel, Side::Player);
    ResolveHit(duel, env, Side::Player);
    EXPECT_EQ(50 - duel.opponent.life, c.damage) << c.what;
    EXPECT_EQ(b.nullifiedBy != Element::None, c.cancelled) << c.what;
    EXPECT_EQ(duel.opponent.hitsTaken, 1) << c.what;
  }
  // the cancelled FireBullet still counted as a Fire activation, and its sound is the cancel sound
  EXPECT_EQ(CuesThisFrame(Cue::Nullified), 2);
}

TEST_F(BattleHit, DragonBreathCostsItsUserEvenWhenCancelled) {
  Player({{DragonBreath}});
  Opponent({{NullFire}});
  b.currentSkill = DragonBreath;
  b.pendingElement = Element::Fire;
  b.pendingPower = 16;
  LaunchHit(duel, Side::Player);
  ResolveHit(duel, env, Side::Player);
  // Cancelled by NullFire, so the opponent keeps 100 life. Even so, the user's greatest life falls
  // to 84 after a power of 16, and the Fire activation is still counted.
  EXPECT_EQ(duel.opponent.life, 100);
  EXPECT_EQ(duel.player.maxLife, 84);
  EXPECT_EQ(b.fireActivations, 1);
}

// randoms are queued before the hit for effects that draw. check runs the case's own assertions on
// the duel afterwards.
struct EffectCase {
  const char* what;
  SkillId skill;
  std::vector<Row> defender;
  std::vector<int> randoms;
  void (*check)(const Duel& duel);
};

TEST_F(BattleHit, SecondaryEffectsOfUncancelledHits) {
  const EffectCase cases[] = {
      {"BubbleAttack destroys a Fire skill in row 1", BubbleAttack, {{Inferno}, {GoronGoron}}, {},
       [](const Duel& g) {
         EXPECT_EQ(g.opponent.row(1).skill, NoSkill);
         EXPECT_EQ(g.battle.lastDestroyed, Inferno);
         // changedRows records row numbers counted from 1; row 1 is the first entry here.
         EXPECT_EQ(g.opponent.changedRows[0], 1);
       }},
      {"BubbleAttack leaves another row 1 alone", BubbleAttack, {{BlizzardSword}}, {},
       [](const Duel& g) {
         EXPECT_EQ(g.opponent.row(1).skill, BlizzardSword);
         // Lifeline is the marker preset in the loop. Finding it still there means nothing was
         // destroyed.
         EXPECT_EQ(g.battle.lastDestroyed, Lifeline);
       }},
      {"Meteor leaks 1 AP from every row, not below 0", Meteor, {{GoronGoron, 5}, {Sunshine, 0}}, {},
       [](const Duel& g) {
         EXPECT_EQ(g.opponent.row(1).ap, 4);
         // Row 2 starts at 0 and stays there rather than going below.
         EXPECT_EQ(g.opponent.row(2).ap, 0);
         // The tenth entry is row 10, so the leak records every row as changed, including the
         // empty ones.
         EXPECT_EQ(g.opponent.changedRows[9], 10);
       }},
      {"EvilWorm takes row 1", EvilWorm, {{Shining, 6}}, {},
       [](const Duel& g) { EXPECT_EQ(g.opponent.row(1).skill, EvilWorm); EXPECT_EQ(g.opponent.row(1).ap, 6); }},
      {"MonsterFish seals Fire", MonsterFish, {{Shining}}, {}, [](const Duel& g) { EXPECT_EQ(g.opponent.fireSealed, 1); }},
      {"FireWheel seals Ice", FireWheel, {{Shining}}, {}, [](const Duel& g) { EXPECT_EQ(g.opponent.iceSealed, 1); }},
      {"MegatonHammer on an empty row 10", MegatonHammer, {{Shining}}, {},
       [](const Duel& g) { EXPECT_EQ(g.battle.lastDestroyed, NoSkill); }},
      {"BaroqueStone aimed at an empty row changes row 1", BaroqueStone, {{Shining}}, {4, 49},
       [](const Duel& g) {
         // The draws aim at row 5, which is empty, so the change goes to row 1 instead and row 5
         // stays empty.
         EXPECT_EQ(g.opponent.row(1).skill, SevenStars);
         EXPECT_EQ(g.opponent.row(5).skill, NoSkill);
       }},
      {"BaroqueStone on a filled row", BaroqueStone, {{Shining}, {Shining}, {Shining}}, {2, 0},
       [](const Duel& g) { EXPECT_EQ(g.opponent.row(3).skill, ShockWave); }},
      {"SoulSteal pulls the maximum down to the life left", SoulSteal, {{Shining}}, {},
       [](const Duel& g) { EXPECT_EQ(g.opponent.maxLife, 39); }},
      {"Poison lowers the maximum by 7", Poison, {{Shining}}, {}, [](const Duel& g) { EXPECT_EQ(g.opponent.maxLife, 93); }},
  };
  for (const EffectCase& c : cases) {
    Player({{c.skill}});
    SetColumn(duel.opponent, c.defender);
    TakeBattleCensus(duel);
    // The opponent is replaced with 40 of 100 life after the battle census, which is why
    // TakeCensus runs again for that side. The 40 is what SoulSteal's power 1 pulls down to 39.
    duel.opponent = Combatant{40, 100, duel.opponent.column};
    TakeCensus(duel.opponent);
    // A marker value that a case destroying nothing leaves in place.
    b.lastDestroyed = Lifeline;
    b.currentSkill = c.skill;
    b.pendingElement = elementOf(c.skill);
    b.pendingPower = 1;
    Randoms(c.randoms);
    LaunchHit(duel, Side::Player);
    ResolveHit(duel, env, Side::Player);
    // Placed after the hit, so it labels only the assertions inside c.check.
    SCOPED_TRACE(c.what);
    c.check(duel);
  }
}

TEST_F(BattleHit, ThunderStrikesUntilItsApRunsOutOrANullStopsIt) {
  // Runs once unguarded and once with NullElectric in the opponent's column.
  for (const bool guarded : {false, true}) {
    Player({{Thunder, 3}});
    if (guarded) Opponent({{NullElectric}, {Shining}});
    else Opponent({{Shining}});
    duel.opponent.life = 100;
    duel.opponent.hitsTaken = 0;
    Enter(P::PlayerCommand);
    b.selectedRow = 1;
    // The opponent's portrait. Holding the button there both picks and fires.
    Pointer(540, 210);
    Button(true);
    Randoms({0, 1, 2});  // the forecast of the press frame and the two repeats
    // Unguarded, the draws 0, 1, 2 become strikes of 1, 2 and 3 until the 3 AP are gone, leaving
    // 94 life. Guarded, the first strike is cancelled and the chain stops with 2 AP still on the
    // row.
    ASSERT_TRUE(RunUntil(P::OpponentThinking));
    Button(false);
    EXPECT_EQ(duel.opponent.hitsTaken, guarded ? 1 : 3);
    EXPECT_EQ(duel.player.row(1).ap, guarded ? 2 : 0);
    EXPECT_EQ(duel.opponent.life, guarded ? 100 : 100 - 1 - 2 - 3);
  }
}

TEST_F(BattleHit, AKnockOutEndsAThunderChainAtOnce) {
  Player({{Thunder, 9}});
  Opponent({{Shining}});
  // With 2 life, the first strike of 3 (draw 2 plus one) knocks the opponent out.
  duel.opponent.life = 2;
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  Pointer(540, 210);
  Button(true);
  Randoms({2});
  Frames(1);
  Button(false);
  ASSERT_TRUE(RunUntil(P::BattleOver, 40));
  // Extra frames show that no further strike comes, so only one AP of nine is spent.
  Frames(30);
  EXPECT_EQ(duel.opponent.hitsTaken, 1);
  EXPECT_EQ(duel.player.row(1).ap, 8);
}

TEST_F(BattleHit, StarPieceHealsOncePerApInOneTurn) {
  Player({{StarPiece, 4}});
  Opponent({{Shining}});
  duel.player.life = 50;
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  // The player's own portrait, where a heal is aimed.
  Pointer(70, 210);
  Button(true);
  Frames(1);
  Button(false);
  int heals = Frames(1, Cue::Heal);
  while (b.phase != P::PlayerTurnEnd && heals < 10) heals += Frames(1, Cue::Heal);
  EXPECT_EQ(heals, 3);  // the first one landed in the press frame
  // Four heals in all, one per AP, each of 3: 50 + 12 = 62.
  EXPECT_EQ(duel.player.life, 62);
  EXPECT_EQ(duel.player.row(1).ap, 0);
}

TEST_F(BattleHit, StatueThrowHitsForOnePlusThePressesDuringItsFlight) {
  Player({{StatueThrow}});
  Opponent({{Shining}});
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  Pointer(540, 210);
  Button(true);
  Frames(1);
  EXPECT_EQ(b.phase, P::PlayerAttack);
  // The press that fires counts as the first mash.
  EXPECT_EQ(b.mashCount, 1);
  Button(false);
  int clicks = 0;
  for (int press = 0; press < 5; ++press) {
    // Two released frames before each press, so every press is seen as a new one.
    Frames(2);
    Button(true);
    clicks += Frames(1, Cue::Click);
    Button(false);
  }
  EXPECT_EQ(clicks, 5);
  ASSERT_TRUE(RunUntil(P::PlayerAfterHit));
  // One for the firing press plus five mashes gives 6 damage, 100 down to 94. The count is back at
  // 0 after the hit.
  EXPECT_EQ(duel.opponent.life, 94);
  EXPECT_EQ(b.mashCount, 0);
}

TEST_F(BattleHit, FlashBeatEmptiesEveryElectricRowInTheNextFrame) {
  // The test expects the Electric rows Thunder, Catfish, ThunderSword and Lightning to be emptied
  // on both sides, while Shining stays.
  Player({{FlashBeat}, {Thunder}, {Catfish}});
  Opponent({{ThunderSword}, {Shining}, {Lightning}});
  b.selectedRow = 1;
  b.currentSkill = FlashBeat;
  b.pendingElement = Element::Light;
  b.pendingPower = 5;
  Enter(P::PlayerAttack);
  ASSERT_TRUE(RunUntil(P::PlayerAfterHit));
  EXPECT_EQ(b.flashBeatBy, 1);
  // Still in place right after the hit. The emptying waits for the next frame.
  EXPECT_EQ(duel.player.row(2).skill, Thunder);
  Frames(1);
  EXPECT_EQ(b.phase, P::PlayerFlashBeat);
  for (const int r : {2, 3}) EXPECT_EQ(duel.player.row(r).skill, NoSkill);
  // Emptied rows keep their AP, and lastDestroyed ends as NoSkill.
  EXPECT_EQ(duel.player.row(2).ap, 9);
  EXPECT_EQ(duel.opponent.row(1).skill, NoSkill);
  EXPECT_EQ(duel.opponent.row(2).skill, Shining);
  EXPECT_EQ(duel.opponent.row(3).skill, NoSkill);
  EXPECT_EQ(b.lastDestroyed, NoSkill);
  // PlayerFlashBeat lasts 20 frames, counting the frame that emptied the rows.
  Frames(19);
  EXPECT_EQ(b.phase, P::PlayerFlashBeat);
  Frames(1);  // the pause ends at the top of the frame, so the turn end runs in the same frame
  EXPECT_EQ(b.phase, P::OpponentThinking);
}

TEST_F(BattleHit, LifeDrainHealsSixWhenTheDrainReturns) {
  Player({{LifeDrain}});
  Opponent({{Shining}});
  duel.player.life = 70;
  b.selectedRow = 1;
  b.currentSkill = LifeDrain;
  b.pendingElement = Element::Dark;
  b.pendingPower = 6;
  Enter(P::PlayerAttack);
  ASSERT_TRUE(RunUntil(P::PlayerDrain));
  // The power of 6 lands first, taking the opponent from 100 to 94. The heal of 6 arrives only
  // when PlayerDrain ends, taking the player from 70 to 76.
  EXPECT_EQ(duel.opponent.life, 94);
  EXPECT_EQ(FramesWhile(P::PlayerDrain), 33);  // its first frame was the frame of the hit
  EXPECT_EQ(duel.player.life, 76);
  EXPECT_EQ(duel.player.row(1).ap, 9);  // paid at the press, not at the heal
}

TEST_F(BattleHit, OpponentFireAttacksCountWhenItsActionEnds) {
  Opponent({{FireBlast}});
  Player({{Shining}});
  b.opponentRow = 0;
  b.currentSkill = FireBlast;
  Enter(P::OpponentCommand);
  ASSERT_TRUE(RunUntil(P::OpponentAfterHit));
  // At the hit, the AP is already paid but the Fire count has not moved. It rises only when the
  // action ends, within the next 50 frames.
  EXPECT_EQ(b.fireActivations, 0);
  EXPECT_EQ(duel.opponent.row(1).ap, 8);
  EXPECT_EQ(duel.player.row(1).skill, FireBlast);
  Frames(50);
  EXPECT_EQ(b.fireActivations, 1);
  EXPECT_EQ(b.phase, P::OpponentTurnEnd);
}

}  // namespace
}  // namespace zalmoa::testing

namespace zalmoa::testing {
namespace {

// The opponent's repeats: StarPiece heals on frame 5 of each heal phase with a 21-frame pause
// between; Thunder flies again at once and pays each strike when it lands.
TEST_F(BattleHit, OpponentRepeatsUntilItsApRunsOut) {
  Opponent({{StarPiece, 2}});
  Player({{Shining}});
  duel.opponent.life = 50;
  b.opponentRow = 0;
  b.currentSkill = StarPiece;
  Enter(P::OpponentCommand);
  Frames(1);  // the dispatch frame is the heal's first
  EXPECT_EQ(b.phase, P::OpponentHeal);
  // Frames 2 to 4 of the heal change nothing. The heal of 3 lands on frame 5.
  Frames(3);
  EXPECT_EQ(duel.opponent.life, 50);
  Frames(1);
  EXPECT_EQ(duel.opponent.life, 53);
  EXPECT_EQ(b.phase, P::OpponentStarRepeat);
  // After the 21-frame pause, a second heal phase heals again on its fifth frame and spends the
  // last AP.
  Frames(21);
  EXPECT_EQ(b.phase, P::OpponentHeal);
  Frames(4);
  EXPECT_EQ(duel.opponent.life, 56);
  EXPECT_EQ(duel.opponent.row(1).ap, 0);
  EXPECT_EQ(b.phase, P::OpponentAfterHit);

  // The second half reuses the fixture without a fresh start, so opponentRow is still 0 from
  // above.
  Opponent({{Thunder, 2}});
  Player({{Shining}});
  b.currentSkill = Thunder;
  Enter(P::OpponentCommand);
  ASSERT_TRUE(RunUntil(P::OpponentAfterHit));
  EXPECT_EQ(duel.player.hitsTaken, 2);
  EXPECT_EQ(duel.opponent.row(1).ap, 0);
}

}  // namespace
}  // namespace zalmoa::testing
