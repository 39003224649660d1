// The forecast: how each skill is activated, its element and its damage or heal. The number it
// gives is the number the action uses; there is no second calculation.
#include <algorithm>

#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

// How a skill's command kind is found. Most rules map one to one onto a CommandKind. The named
// rules below are decided from the duel's state by baseKindOf. There is no rule for Sacrifice,
// SacrificeShot or Sealed: the first two come only from the SlotOrSacrifice rules, and Sealed only
// from the seals in kindOf.
enum class KindRule {
  None, Attack, SelfHeal, SelfAp, Passive, SlotTarget, Field, ColumnShuffle, RowSwap, Salvage,
  ApSet, Convert, Dispel, ApDouble, NotNow,
  HealWhenAhead,     // SelfHeal while the user's life is higher than the target's, else NotNow
  AttackWhenBehind,  // Attack while the user's life is lower than the target's, else NotNow
  AttackOnOddTurn,
  AttackOnEvenTurn,
  SlotOrSacrifice,      // the player picks a middle row; the opponent sacrifices by its own rule
  SlotOrSacrificeShot,  // the same, and the opponent shoots afterwards
};

// How the forecast number pendingPower is found. Only Fixed and Random read the row's a and b;
// every other rule computes from the duel at forecast time.
enum class PowerRule {
  Unchanged,             // the skill has no number; the last one stays
  Fixed,                 // a
  Random,                // a..b
  RowAp,                 // the AP of the row being used, before this use is paid
  FireActivationsPlus7,
  Turn,
  TargetLifeFifth,
  IceActivationsTwice,
  UserHitsTaken,
  UserFireThrice,
  UserElectricThrice,
  TargetDarkFivefold,
  UserLightThrice,
  MashOrEleven,          // the player's presses at the hit; the opponent throws for 11
};

// One row per skill. The omitted a and b stay 0, which is the number a Fixed row with no a gives.
struct ForecastRow {
  SkillId skill;
  KindRule kind;
  Element element;
  PowerRule power;
  int a = 0;
  int b = 0;
};

using K = KindRule;
using P = PowerRule;
using E = Element;

// Indexed by SkillId, with row 0 for NoSkill, so a skill's row is found without a search. Any row
// left out would be zero-filled, with skill 0, and so fail the order check below.
constexpr ForecastRow kForecast[kSkillCount + 1] = {
    {NoSkill, K::None, E::None, P::Fixed, 0},
    {ShockWave, K::Attack, E::Wind, P::RowAp},
    {FireBullet, K::Attack, E::Fire, P::FireActivationsPlus7},
    {BubbleAttack, K::Attack, E::Ice, P::Fixed, 6},
    {Thunder, K::Attack, E::Electric, P::Random, 1, 3},
    {Ichimokuren, K::Attack, E::Wind, P::Turn},
    {Sunshine, K::SelfHeal, E::None, P::RowAp},
    {Moonlight, K::SelfAp, E::None, P::Unchanged},
    {Meteor, K::Attack, E::Fire, P::Fixed, 4},
    {PetalStorm, K::Attack, E::Ice, P::Random, 7, 10},
    {ThunderDragon, K::Attack, E::Electric, P::Random, 1, 15},
    {PoisonSkull, K::Attack, E::Dark, P::TargetLifeFifth},
    {Tempest, K::Field, E::None, P::Unchanged},
    {GoronGoron, K::Attack, E::Physical, P::Fixed, 10},
    {IceBullet, K::Attack, E::Ice, P::IceActivationsTwice},
    {Shining, K::Attack, E::Light, P::Fixed, 11},
    {DarkMatango, K::Attack, E::Dark, P::UserHitsTaken},
    {NullPhysical, K::Passive, E::None, P::Unchanged},
    {NullFire, K::Passive, E::None, P::Unchanged},
    {NullIce, K::Passive, E::None, P::Unchanged},
    {NullElectric, K::Passive, E::None, P::Unchanged},
    {NullWind, K::Passive, E::None, P::Unchanged},
    {NullLight, K::Passive, E::None, P::Unchanged},
    {NullDark, K::Passive, E::None, P::Unchanged},
    {Tornado, K::Attack, E::Wind, P::Random, 5, 12},
    {Salamander, K::Attack, E::Fire, P::UserFireThrice},
    {Catfish, K::Attack, E::Electric, P::RowAp},
    {StatueThrow, K::Attack, E::Physical, P::MashOrEleven},
    {MagesHeart, K::SlotTarget, E::None, P::Unchanged},
    {Inferno, K::Field, E::Fire, P::Fixed, 19},
    {Lightning, K::Attack, E::Electric, P::UserElectricThrice},
    {CoralCrown, K::HealWhenAhead, E::None, P::Random, 13, 16},
    {BlizzardSword, K::AttackWhenBehind, E::Ice, P::Fixed, 13},
    {ManaStone, K::NotNow, E::None, P::Unchanged},
    {Shuffle, K::ColumnShuffle, E::None, P::Unchanged},
    {Lantern, K::RowSwap, E::None, P::Unchanged},
    {TrojanHorse, K::None, E::None, P::Unchanged},
    {EvilWorm, K::Attack, E::Dark, P::Fixed, 6},
    {DivinePunishment, K::Attack, E::Light, P::TargetDarkFivefold},
    {LifeDrain, K::Attack, E::Dark, P::Fixed, 6},
    {ElixirOfOblivion, K::SlotOrSacrifice, E::None, P::Fixed, 18},
    {MonsterFish, K::Attack, E::Ice, P::Fixed, 7},
    {FireWheel, K::Attack, E::Fire, P::Fixed, 7},
    {ThunderSword, K::AttackWhenBehind, E::Electric, P::Fixed, 14},
    {FireBlast, K::Attack, E::Fire, P::Fixed, 9},
    {FlashBeat, K::Attack, E::Light, P::Fixed, 5},
    {StarPiece, K::SelfHeal, E::None, P::Fixed, 3},
    {PhilosophersStone, K::SelfHeal, E::None, P::UserLightThrice},
    {BulletOfOblivion, K::SlotOrSacrificeShot, E::Magic, P::Unchanged},  // 15 once the sacrifice is made
    {SoulSteal, K::Attack, E::None, P::Fixed, 1},
    {SevenStars, K::None, E::None, P::Unchanged},
    {WindGodCloth, K::AttackOnOddTurn, E::Wind, P::Random, 11, 13},
    {ThunderGodDrum, K::AttackOnEvenTurn, E::Electric, P::Fixed, 12},
    {MegatonHammer, K::Attack, E::Physical, P::Fixed, 3},
    {SnakeHeart, K::NotNow, E::None, P::Fixed, 0},
    {BaroqueStone, K::Attack, E::Magic, P::Fixed, 2},
    {Poison, K::Attack, E::Magic, P::Fixed, 7},
    {DragonBreath, K::Attack, E::Fire, P::Fixed, 16},
    {Matryoshka, K::Convert, E::None, P::Fixed, 0},
    {Dispel, K::Dispel, E::None, P::Fixed, 0},
    {SpiritStone, K::ApDouble, E::None, P::Fixed, 0},
    {Lifeline, K::NotNow, E::None, P::Fixed, 0},
    {TwilightOrb, K::ApSet, E::None, P::Fixed, 0},
    {NullMagic, K::Passive, E::None, P::Unchanged},
    {Salvage, K::Salvage, E::None, P::Fixed, 0},
};

// Runs at compile time and compares each index with its row's skill. A row out of place stops the
// build, so forecastRowOf can index the table directly.
constexpr bool tableIsInSkillOrder() {
  for (int i = 0; i <= kSkillCount; ++i) {
    if (kForecast[i].skill != i) return false;
  }
  return true;
}
static_assert(tableIsInSkillOrder(), "one forecast row per skill, in SkillId order");

// An id that is not a skill reads row 0: kind None, element None, power Fixed 0.
const ForecastRow& forecastRowOf(SkillId skill) { return kForecast[isSkill(skill) ? skill : 0]; }

// Values the after-hit, heal and Moonlight phases of the opponent leave as they were.
bool dependsOnASide(PowerRule rule) {
  // Power rules that read a side's life, row AP, hits or column counts. In keep mode, Forecast
  // leaves pendingPower as it was for these. Random rules are not listed, so they still draw again
  // in keep mode.
  switch (rule) {
    case P::RowAp: case P::TargetLifeFifth: case P::UserHitsTaken: case P::UserFireThrice:
    case P::UserElectricThrice: case P::TargetDarkFivefold: case P::UserLightThrice:
      return true;
    default:
      return false;
  }
}

// The only kind rules that compare the two lives. In keep mode their command kind is not
// recomputed.
bool dependsOnLives(KindRule rule) { return rule == K::HealWhenAhead || rule == K::AttackWhenBehind; }

// The player's selectedRow is 1-based and goes through row(); opponentRow is a 0-based index into
// column. Out of range either way gives 0, so a RowAp skill then forecasts 0.
int apOfRowInUse(const Duel& duel, Side user) {
  const BattleState& b = duel.battle;
  if (user == Side::Player) {
    return b.selectedRow >= 1 && b.selectedRow <= kRowCount ? duel.player.row(b.selectedRow).ap : 0;
  }
  return b.opponentRow >= 0 && b.opponentRow < kRowCount ? duel.opponent.column[b.opponentRow].ap : 0;
}

// Takes `rule` from the skill's table row and turns it into a CommandKind for `user`, reading
// lives, the turn and whether the opponent's hit landed.
CommandKind baseKindOf(const Duel& duel, KindRule rule, Side user) {
  const Combatant& me = sideOf(duel, user);
  const Combatant& them = sideOf(duel, otherSide(user));
  const bool oddTurn = duel.battle.turn % 2 == 1;
  switch (rule) {
    case K::None: return CommandKind::None;
    case K::Attack: return CommandKind::Attack;
    case K::SelfHeal: return CommandKind::SelfHeal;
    case K::SelfAp: return CommandKind::SelfAp;
    case K::Passive: return CommandKind::Passive;
    case K::SlotTarget: return CommandKind::SlotTarget;
    case K::Field: return CommandKind::Field;
    case K::ColumnShuffle: return CommandKind::ColumnShuffle;
    case K::RowSwap: return CommandKind::RowSwap;
    case K::Salvage: return CommandKind::Salvage;
    case K::ApSet: return CommandKind::ApSet;
    case K::Convert: return CommandKind::Convert;
    case K::Dispel: return CommandKind::Dispel;
    case K::ApDouble: return CommandKind::ApDouble;
    case K::NotNow: return CommandKind::NotNow;
    // Equal lives give NotNow: with both at 40, CoralCrown cannot heal.
    case K::HealWhenAhead: return me.life > them.life ? CommandKind::SelfHeal : CommandKind::NotNow;
    case K::AttackWhenBehind:
      // Once the opponent's sword has struck, the changed lives no longer take it back.
      if (user == Side::Opponent && duel.battle.opponentHitLanded) return CommandKind::Attack;
      // Equal lives also give NotNow. With the user at 30 and the target at 55, the sword attacks.
      return me.life < them.life ? CommandKind::Attack : CommandKind::NotNow;
    // Turn 3 makes WindGodCloth attack and ThunderGodDrum NotNow; turn 4 swaps them.
    case K::AttackOnOddTurn: return oddTurn ? CommandKind::Attack : CommandKind::NotNow;
    case K::AttackOnEvenTurn: return oddTurn ? CommandKind::NotNow : CommandKind::Attack;
    // The player picks a row as a slot target; the opponent sacrifices instead.
    case K::SlotOrSacrifice: return user == Side::Player ? CommandKind::SlotTarget : CommandKind::Sacrifice;
    case K::SlotOrSacrificeShot:
      return user == Side::Player ? CommandKind::SlotTarget : CommandKind::SacrificeShot;
  }
  // Reached only by a value outside the enumeration.
  return CommandKind::None;
}

// Called on every forecast, so a Random row draws from the rule stream again each time. In
// PlayerCommand that happens every frame.
int powerOf(const Duel& duel, RuleEnv& env, const ForecastRow& row, Side user) {
  const BattleState& b = duel.battle;
  const Combatant& me = sideOf(duel, user);
  const Combatant& them = sideOf(duel, otherSide(user));
  switch (row.power) {
    case P::Unchanged: return b.pendingPower;
    case P::Fixed: return row.a;
    // Thunder draws between 1 and 3, PetalStorm between 7 and 10.
    case P::Random: return RandomBetween(env, row.a, row.b);
    case P::RowAp: return apOfRowInUse(duel, user);
    // After two counted fire activations (Inferno, for one, counts), FireBullet forecasts 9.
    case P::FireActivationsPlus7: return b.fireActivations + 7;
    case P::Turn: return b.turn;
    // A target at 47 life gives 9. Negative life counts as 0.
    case P::TargetLifeFifth: return std::max(0, them.life) / 5;
    // Three counted ice activations make IceBullet 6.
    case P::IceActivationsTwice: return b.iceActivations * 2;
    case P::UserHitsTaken: return me.hitsTaken;
    // Four Fire skills, as counted by countOf, make Salamander 12.
    case P::UserFireThrice: return 3 * me.countOf(Element::Fire);
    case P::UserElectricThrice: return 3 * me.countOf(Element::Electric);
    case P::TargetDarkFivefold: return 5 * them.countOf(Element::Dark);
    case P::UserLightThrice: return 3 * me.countOf(Element::Light);
    // The player's number is the mash count taken so far.
    case P::MashOrEleven: return user == Side::Player ? b.mashCount : 11;
  }
  return 0;
}

}  // namespace

// The kind comes from the table row first. With seals applied, a sealed Fire or Ice skill becomes
// Sealed; a non-skill never does, because isInGroup first checks isSkill.
CommandKind kindOf(const Duel& duel, SkillId skill, Side user, bool sealsApply) {
  CommandKind kind = baseKindOf(duel, forecastRowOf(skill).kind, user);
  if (sealsApply) {
    const Combatant& me = sideOf(duel, user);
    if (me.fireSealed && isInGroup(skill, Element::Fire)) kind = CommandKind::Sealed;
    if (me.iceSealed && isInGroup(skill, Element::Ice)) kind = CommandKind::Sealed;
  }
  return kind;
}

// Writes the three pending values. pendingElement is always rewritten. With keepSideValues set,
// life-dependent kinds and side-dependent powers keep their earlier values, so the opponent's hit
// or heal does not change a number already shown.
void Forecast(Duel& duel, RuleEnv& env, SkillId skill, Side user, bool keepSideValues) {
  BattleState& b = duel.battle;
  const ForecastRow& row = forecastRowOf(skill);
  // Only the player's own command phase shows seals as a kind; the opponent's act through its scores.
  const bool sealsApply = user == Side::Player && b.phase == BattlePhase::PlayerCommand;
  // In keep mode, CoralCrown, for example, stays SelfHeal even if the heal leaves the lives equal.
  if (!(keepSideValues && dependsOnLives(row.kind))) b.commandKind = kindOf(duel, skill, user, sealsApply);
  b.pendingElement = row.element;
  // Unchanged rows read pendingPower back, so they keep it in either mode.
  if (!(keepSideValues && dependsOnASide(row.power))) b.pendingPower = powerOf(duel, env, row, user);
}

// Returns whether a forecast ran in this phase. That result is what the painter's AfterForecast
// receives. In every other phase, the pending values stay as they were.
bool StepForecast(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  switch (b.phase) {
    // The player's own command: full forecast, with seals.
    case BattlePhase::PlayerCommand:
      Forecast(duel, env, b.currentSkill, Side::Player, false);
      break;
    // The opponent's command: full forecast, without seals.
    case BattlePhase::OpponentCommand:
      Forecast(duel, env, b.currentSkill, Side::Opponent, false);
      break;
    // After the opponent's hit, heal or Moonlight, the forecast runs in keep mode.
    case BattlePhase::OpponentAfterHit:
    case BattlePhase::OpponentHeal:
    case BattlePhase::OpponentMoonlight:
      Forecast(duel, env, b.currentSkill, Side::Opponent, true);
      break;
    default:
      return false;
  }
  return true;
}

}  // namespace zalmoa
