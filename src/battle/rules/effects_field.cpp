// The two field skills, which strike both sides at once: Inferno and Tempest.
#include <algorithm>

#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

// 19 Fire damage; SevenStars makes it 7 and NullFire makes it nothing.
int infernoDamageTo(const Combatant& side) {
  int damage = 19;
  if (side.has(SevenStars)) damage = 7;
  if (side.has(NullFire)) damage = 0;
  return damage;
}

// Both damage numbers float up from the portraits: hitDamage from the caster's target,
// secondDamage from the caster.
void ShowFieldDamage(RuleEnv& env, Side caster) {
  env.Show(Mark::DamageNumber, otherSide(caster));
  env.Show(Mark::SecondDamageNumber, caster);
}

}  // namespace

void ApplyInferno(Duel& duel, RuleEnv& env, Side caster) {
  BattleState& b = duel.battle;
  Combatant& target = sideOf(duel, otherSide(caster));
  Combatant& self = sideOf(duel, caster);
  const int targetDamage = infernoDamageTo(target);
  const int selfDamage = infernoDamageTo(self);
  target.life = std::max(0, target.life - targetDamage);
  self.life = std::max(0, self.life - selfDamage);
  // Only the caster's target counts as hit.
  if (targetDamage >= 1) ++target.hitsTaken;
  if (target.has(SnakeHeart) && selfDamage >= 1) StartSnakeHeal(target);
  if (self.has(SnakeHeart) && targetDamage >= 1) StartSnakeHeal(self);
  ++b.fireActivations;

  b.hitDamage = targetDamage;
  b.secondDamage = selfDamage;
  ShowFieldDamage(env, caster);
  for (const Side side : {otherSide(caster), caster}) {
    Combatant& struck = sideOf(duel, side);
    const bool protectedByNull = struck.has(NullFire);
    if (protectedByNull) {
      Tell(env, duel, {.kind = BattleEventKind::Nullified, .side = side, .skill = Inferno, .cause = NullFire,
                       .element = Element::Fire});
    } else {
      Tell(env, duel, {.kind = BattleEventKind::Damage, .side = side, .skill = Inferno, .element = Element::Fire,
                       .value = side == caster ? selfDamage : targetDamage});
    }
    struck.cancelMark = protectedByNull ? static_cast<int>(Element::Fire) : 0;
    if (protectedByNull) env.Show(Mark::FieldNullIcon, side);
    env.Play(protectedByNull ? Cue::Nullified : Cue::Strike);
  }
}

// 全員のライフを 1にする: nothing cancels it and no counter moves, so its numbers show the damage
// counters as they stand.
void ApplyTempest(Duel& duel, RuleEnv& env, Side caster) {
  for (const Side side : {otherSide(caster), caster}) {
    const int lost = sideOf(duel, side).life - 1;
    if (lost >= 1) Tell(env, duel, {.kind = BattleEventKind::Damage, .side = side, .skill = Tempest, .value = lost});
  }
  duel.player.life = 1;
  duel.opponent.life = 1;
  ShowFieldDamage(env, caster);
  env.Play(Cue::Strike);
  env.Play(Cue::Strike);
}

}  // namespace zalmoa
