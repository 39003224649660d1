// The two field skills, which strike both sides at once: Inferno and Tempest.
#include <algorithm>

#include "battle/battle_rules.h"

namespace zalmoa {
namespace {

// 19 Fire damage; SevenStars makes it 7 and NullFire makes it nothing.
int infernoDamageTo(const Combatant& side) {
  int damage = 19;
  if (side.has(SevenStars)) damage = 7;
  if (side.has(NullFire)) damage = 0;
  return damage;
}

}  // namespace

void ApplyInferno(GameState& game, Platform& platform, Side caster) {
  BattleState& b = game.battle;
  Combatant& target = sideOf(game, otherSide(caster));
  Combatant& self = sideOf(game, caster);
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
  b.damageNumberX = portraitXOf(otherSide(caster));
  b.damageNumber2X = portraitXOf(caster);
  b.damageNumberY = b.damageNumber2Y = kPortraitY;
  for (Combatant* side : {&target, &self}) {
    const bool protectedByNull = side->has(NullFire);
    side->cancelMark = protectedByNull ? static_cast<int>(Element::Fire) : 0;
    platform.PlaySound(protectedByNull ? Sound::Buble02 : Sound::Smoke00);
  }
}

// 全員のライフを 1にする: nothing cancels it and no counter moves.
void ApplyTempest(GameState& game, Platform& platform) {
  game.player.life = 1;
  game.opponent.life = 1;
  platform.PlaySound(Sound::Smoke00);
  platform.PlaySound(Sound::Smoke00);
}

}  // namespace zalmoa
