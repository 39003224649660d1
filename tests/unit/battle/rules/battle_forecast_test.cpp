// The forecast: kind, element and power of the skills whose numbers depend on the state.
#include "rules_fixture.h"

namespace zalmoa::testing {
namespace {

using BattleForecast = RulesFixture;
using K = CommandKind;
using E = Element;

// One table row: the skill under test, the side that owns it, a setup run after the common reset,
// and the kind, element and power the forecast must leave behind.
struct Case {
  const char* what;
  SkillId skill;
  Side user;
  // A plain function pointer, so a setup must be a captureless lambda or a function such as none.
  // It runs after the loop's reset, so it only changes what differs from the common state.
  void (*setup)(Duel& duel);
  K kind;
  E element;
  // The expected pendingPower. -3 means the forecast left the value the loop preloads untouched.
  int power;
};

// Setup for cases that need only the common state: equal lives of 100, turn 1 and no activations.
void none(Duel&) {}

// Worked numbers. FireBullet with 3 activations gives 3 + 7 = 10. Salamander counts its own row
// plus FireBullet and Meteor, 3 x 3 = 9. PhilosophersStone counts only Shining and FlashBeat, 3 x
// 2 = 6, so its own row is not a Light row. Lightning counts itself and Thunder, 3 x 2 = 6.
const Case kCases[] = {
    {"ShockWave: the row's AP", ShockWave, Side::Player, [](Duel& g) { g.player.row(1).ap = 7; }, K::Attack, E::Wind, 7},
    {"FireBullet: activations + 7", FireBullet, Side::Player, [](Duel& g) { g.battle.fireActivations = 3; },
     K::Attack, E::Fire, 10},
    {"IceBullet before any Ice attack", IceBullet, Side::Player, none, K::Attack, E::Ice, 0},
    {"Ichimokuren: the turn", Ichimokuren, Side::Opponent, [](Duel& g) { g.battle.turn = 4; }, K::Attack, E::Wind, 4},
    {"PoisonSkull at 99 life", PoisonSkull, Side::Player, [](Duel& g) { g.opponent.life = 99; }, K::Attack, E::Dark, 19},
    {"PoisonSkull at 4 life", PoisonSkull, Side::Player, [](Duel& g) { g.opponent.life = 4; }, K::Attack, E::Dark, 0},
    {"DarkMatango: the user's hits taken", DarkMatango, Side::Opponent, [](Duel& g) { g.opponent.hitsTaken = 3; },
     K::Attack, E::Dark, 3},
    {"Salamander: 3 x the user's Fire rows", Salamander, Side::Player,
     [](Duel& g) {
       g.player.row(2).skill = FireBullet;
       g.player.row(3).skill = Meteor;
     },
     K::Attack, E::Fire, 9},
    {"DivinePunishment counts the target's Dark rows", DivinePunishment, Side::Player,
     [](Duel& g) {
       // The user's own EvilWorm is not counted. Only the two Dark rows on the opponent's side
       // are.
       g.player.row(2).skill = EvilWorm;
       g.opponent.row(1).skill = PoisonSkull;
       g.opponent.row(2).skill = LifeDrain;
     },
     K::Attack, E::Light, 10},
    {"PhilosophersStone: 3 x the user's Light rows", PhilosophersStone, Side::Player,
     [](Duel& g) {
       g.player.row(2).skill = Shining;
       g.player.row(3).skill = FlashBeat;
     },
     K::SelfHeal, E::None, 6},
    {"Lightning: 3 x the user's Electric rows", Lightning, Side::Opponent, [](Duel& g) { g.opponent.row(2).skill = Thunder; },
     K::Attack, E::Electric, 6},
    {"CoralCrown with equal lives", CoralCrown, Side::Player, none, K::NotNow, E::None, 13},
    {"CoralCrown one life ahead", CoralCrown, Side::Player, [](Duel& g) { g.opponent.life = 99; }, K::SelfHeal, E::None, 13},
    {"BlizzardSword with equal lives", BlizzardSword, Side::Player, none, K::NotNow, E::Ice, 13},
    {"BlizzardSword behind", BlizzardSword, Side::Player, [](Duel& g) { g.player.life = 50; }, K::Attack, E::Ice, 13},
    {"BlizzardSword behind but ice-sealed", BlizzardSword, Side::Player,
     [](Duel& g) {
       // Being behind would allow the attack, but the seal turns the kind to Sealed. Element and
       // power are still forecast.
       g.player.life = 50;
       g.player.iceSealed = 1;
     },
     K::Sealed, E::Ice, 13},
    {"ThunderSword of the opponent after its hit", ThunderSword, Side::Opponent,
     [](Duel& g) { g.battle.opponentHitLanded = 1; }, K::Attack, E::Electric, 14},
    {"Inferno fire-sealed", Inferno, Side::Player, [](Duel& g) { g.player.fireSealed = 1; }, K::Sealed, E::Fire, 19},
    {"Inferno of a fire-sealed opponent still forecasts", Inferno, Side::Opponent, [](Duel& g) { g.opponent.fireSealed = 1; },
     K::Field, E::Fire, 19},
    {"WindGodCloth on turn 3", WindGodCloth, Side::Player, [](Duel& g) { g.battle.turn = 3; }, K::Attack, E::Wind, 11},
    {"WindGodCloth on turn 2", WindGodCloth, Side::Player, [](Duel& g) { g.battle.turn = 2; }, K::NotNow, E::Wind, 11},
    {"ThunderGodDrum on turn 2", ThunderGodDrum, Side::Player, [](Duel& g) { g.battle.turn = 2; }, K::Attack, E::Electric, 12},
    {"ThunderGodDrum on turn 1", ThunderGodDrum, Side::Player, [](Duel& g) { g.battle.turn = 1; }, K::NotNow, E::Electric, 12},
    {"ElixirOfOblivion of the player", ElixirOfOblivion, Side::Player, none, K::SlotTarget, E::None, 18},
    {"ElixirOfOblivion of the opponent", ElixirOfOblivion, Side::Opponent, none, K::Sacrifice, E::None, 18},
    {"BulletOfOblivion leaves the power to the sacrifice", BulletOfOblivion, Side::Opponent, none, K::SacrificeShot, E::Magic, -3},
    {"StatueThrow of the opponent", StatueThrow, Side::Opponent, none, K::Attack, E::Physical, 11},
    {"SoulSteal has no element", SoulSteal, Side::Player, none, K::Attack, E::None, 1},
    {"NullFire", NullFire, Side::Player, none, K::Passive, E::None, -3},
    {"SevenStars", SevenStars, Side::Player, none, K::None, E::None, -3},
    {"ManaStone", ManaStone, Side::Player, none, K::NotNow, E::None, -3},
    {"TwilightOrb", TwilightOrb, Side::Player, none, K::ApSet, E::None, 0},
};

TEST_F(BattleForecast, KindElementAndPowerFollowTheState) {
  for (const Case& c : kCases) {
    // The side that is not under test gets a single GoronGoron row, so each case differs only in
    // the user's skill and its setup.
    Player({{c.user == Side::Player ? c.skill : GoronGoron}});
    Opponent({{c.user == Side::Opponent ? c.skill : GoronGoron}});
    // Each combatant is rebuilt around its column, so life and greatest life start equal at 100 in
    // every case.
    duel.player = Combatant{100, 100, duel.player.column};
    duel.opponent = Combatant{100, 100, duel.opponent.column};
    b.fireActivations = b.iceActivations = 0;
    b.turn = 1;
    b.opponentHitLanded = 0;
    b.selectedRow = 1;
    b.opponentRow = 0;
    b.pendingPower = -3;  // what a skill without a number leaves
    c.setup(duel);
    // Taken after the setup, so the census sees the rows the setup just changed.
    TakeBattleCensus(duel);
    // The phase follows the user, because a side's forecast is taken in its own command phase.
    Enter(c.user == Side::Player ? BattlePhase::PlayerCommand : BattlePhase::OpponentCommand);
    Randoms({0});  // the low end of a random power
    // false asks for the command-phase forecast, not the after-hit one.
    Forecast(duel, env, c.skill, c.user, false);
    EXPECT_EQ(b.commandKind, c.kind) << c.what;
    EXPECT_EQ(b.pendingElement, c.element) << c.what;
    EXPECT_EQ(b.pendingPower, c.power) << c.what;
    // Clears whatever this case queued, so nothing from it reaches the next case.
    env.DropQueue();
  }
}

TEST_F(BattleForecast, RandomPowersAreDrawnAnewEveryFrame) {
  Player({{Thunder, 5}});
  Enter(BattlePhase::PlayerCommand);
  b.selectedRow = 1;
  // Thunder's power is its draw plus one: the draws 2, 0, 1 give 3, 1, 2. A new draw is made each
  // frame, with nothing pressed.
  Randoms({2, 0, 1});
  Frames(1);
  EXPECT_EQ(b.pendingPower, 3);
  Frames(1);
  EXPECT_EQ(b.pendingPower, 1);
  Frames(1);
  EXPECT_EQ(b.pendingPower, 2);
}

// After the opponent's hit, values taken from one side stay as they were in its command phase;
// the battle-wide counters are read again.
TEST_F(BattleForecast, AfterTheHitSideValuesKeepTheirLastCommandFrame) {
  // ShockWave's power comes from its row's AP, which is 4 here. Row 1 holds ShockWave while
  // opponentRow is 0.
  Opponent({{ShockWave, 4}, {BlizzardSword, 9}});
  Player({{GoronGoron}});
  b.opponentRow = 0;
  b.currentSkill = ShockWave;
  Enter(BattlePhase::OpponentCommand);
  Forecast(duel, env, ShockWave, Side::Opponent, false);
  // Changed after the command-phase forecast. The after-hit forecast must still report 4, not 3.
  duel.opponent.row(1).ap = 3;
  Enter(BattlePhase::OpponentAfterHit);
  Forecast(duel, env, ShockWave, Side::Opponent, true);
  EXPECT_EQ(b.pendingPower, 4);

  // A battle-wide counter, by contrast, is read fresh: 5 + 7 = 12.
  b.fireActivations = 5;
  Forecast(duel, env, FireBullet, Side::Opponent, true);
  EXPECT_EQ(b.pendingPower, 12);

  // the sword's kind, taken from the lives, stays too
  b.commandKind = CommandKind::Attack;
  // Lives are equal here, which in the command phase would give NotNow. After the hit, the preset
  // Attack kind is kept.
  Forecast(duel, env, BlizzardSword, Side::Opponent, true);
  EXPECT_EQ(b.commandKind, CommandKind::Attack);
}

}  // namespace
}  // namespace zalmoa::testing
