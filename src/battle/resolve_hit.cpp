// A hit arriving: Null abilities, SevenStars, the life loss, the counters and the skill's
// secondary effect. Also the two effects that act at the top of the next frames: SnakeHeart's
// delayed heal and FlashBeat's destruction of the Electric skills.
#include <algorithm>

#include "battle/battle_rules.h"

namespace zalmoa {
namespace {

struct Hit {
  GameState& game;
  Platform& platform;
  Side attacker;
  Combatant& user;
  Combatant& target;
};

void EmptyRow(Combatant& side, int row) {
  side.row(row).skill = NoSkill;
  MarkRow(side, row);
}

void Transform(Combatant& side, int row, SkillId skill) {
  side.row(row).skill = skill;
  MarkRow(side, row);
}

struct SecondaryEffect {
  SkillId skill;
  void (*apply)(Hit& hit);
};

// What an un-cancelled hit does besides the damage. DragonBreath's cost is paid in any case.
constexpr SecondaryEffect kSecondaryEffects[] = {
    {BubbleAttack, [](Hit& hit) {
       const SkillId first = hit.target.row(1).skill;
       if (!isInGroup(first, Element::Fire)) return;
       hit.game.battle.lastDestroyed = first;
       EmptyRow(hit.target, 1);
     }},
    {Meteor, [](Hit& hit) {  // 魔力漏洩
       for (CommandSlot& slot : hit.target.column) slot.ap = std::max(0, slot.ap - 1);
       MarkAllRows(hit.target);
     }},
    {EvilWorm, [](Hit& hit) { Transform(hit.target, 1, EvilWorm); }},
    {MonsterFish, [](Hit& hit) { hit.target.fireSealed = 1; }},
    {FireWheel, [](Hit& hit) { hit.target.iceSealed = 1; }},
    {FireBlast, [](Hit& hit) { Transform(hit.target, 1, FireBlast); }},
    {FlashBeat, [](Hit& hit) { hit.game.battle.flashBeatBy = hit.attacker == Side::Player ? 1 : 2; }},
    {SoulSteal, [](Hit& hit) { hit.target.maxLife = hit.target.life; }},
    {MegatonHammer, [](Hit& hit) {
       hit.game.battle.lastDestroyed = hit.target.row(10).skill;
       EmptyRow(hit.target, 10);
     }},
    {BaroqueStone, [](Hit& hit) {
       const int row = hit.platform.Random(9) + 1;
       const SkillId skill = RandomBetween(hit.platform, 1, kSkillCount);
       Transform(hit.target, hit.target.row(row).skill == NoSkill ? 1 : row, skill);
     }},
    {Poison, [](Hit& hit) { hit.target.maxLife -= 7; }},
};

void ApplySecondaryEffect(Hit& hit, SkillId skill) {
  for (const SecondaryEffect& effect : kSecondaryEffects) {
    if (effect.skill == skill) effect.apply(hit);
  }
}

// The Null ability of the hit's element, in any row, cancels it. A hit without element never is.
Element cancellingElement(const Combatant& defender, Element element) {
  if (element == Element::None) return Element::None;
  Element cancelled = Element::None;
  for (const CommandSlot& slot : defender.column) {
    if (isSkill(slot.skill) && nullifiesOf(slot.skill) == element) cancelled = element;
  }
  return cancelled;
}

void CueHitOn(BattleState& b, Side defender) {
  b.damageNumberX = portraitXOf(defender);
  b.damageNumberY = kPortraitY;
  b.hitMarkX = portraitXOf(defender);
  b.hitMarkY = kPortraitY;
}

}  // namespace

void StartSnakeHeal(Combatant& holder) { holder.snakeTimer = 2; }

void LaunchHit(GameState& game, Side attacker) {
  BattleState& b = game.battle;
  if (sideOf(game, otherSide(attacker)).has(SevenStars)) b.pendingPower = 7;
  b.hitDamage = b.pendingPower;
}

void ResolveHit(GameState& game, Platform& platform, Side attacker) {
  BattleState& b = game.battle;
  Hit hit{game, platform, attacker, sideOf(game, attacker), sideOf(game, otherSide(attacker))};
  const Side defender = otherSide(attacker);

  // StatueThrow's power is the number of presses during its flight.
  if (attacker == Side::Player && b.mashCount >= 1) {
    b.hitDamage = b.mashCount;
    b.mashCount = 0;
  }
  b.nullifiedBy = cancellingElement(hit.target, b.pendingElement);
  const bool cancelled = b.nullifiedBy != Element::None;
  if (cancelled) b.hitDamage = 0;
  if (!cancelled && hit.target.has(SevenStars)) b.hitDamage = 7;
  // A damaging hit starts the attacker's SnakeHeart heal; a harmless one calls a pending heal off.
  if (hit.user.has(SnakeHeart)) hit.user.snakeTimer = b.hitDamage >= 1 ? 2 : 0;
  if (attacker == Side::Player) {
    if (b.pendingElement == Element::Fire) ++b.fireActivations;
    if (b.pendingElement == Element::Ice) ++b.iceActivations;
  }
  hit.target.life = std::max(0, hit.target.life - b.hitDamage);
  ++hit.target.hitsTaken;

  if (!cancelled) ApplySecondaryEffect(hit, b.currentSkill);
  if (b.currentSkill == DragonBreath) hit.user.maxLife -= 16;

  platform.PlaySound(cancelled ? Sound::Buble02 : Sound::Smoke00);
  hit.target.cancelMark = static_cast<int>(b.nullifiedBy);
  CueHitOn(b, defender);
  if (defender == Side::Opponent && b.hitDamage >= 1) b.opponentHitTimer = 1;
}

void StepSnakeHeartTimers(GameState& game, Platform& platform) {
  for (Combatant* holder : {&game.player, &game.opponent}) {
    if (holder->snakeTimer < 2) continue;
    if (++holder->snakeTimer < 16) continue;
    holder->snakeTimer = 0;
    if (holder->life < 1) continue;
    holder->life += 1;
    platform.PlaySound(Sound::Pyoro57a);
  }
}

void StepFlashBeatDestruction(GameState& game) {
  BattleState& b = game.battle;
  if (b.flashBeatBy == 0) return;
  for (Combatant* side : {&game.player, &game.opponent}) {
    for (int r = 1; r <= kRowCount; ++r) {
      if (isInGroup(side->row(r).skill, Element::Electric)) EmptyRow(*side, r);
    }
  }
  EnterPhase(b, b.flashBeatBy == 1 ? BattlePhase::PlayerFlashBeat : BattlePhase::OpponentFlashBeat);
  b.flashBeatBy = 0;
}

}  // namespace zalmoa
