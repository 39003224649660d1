// A hit arriving: Null abilities, SevenStars, the life loss, the counters and the skill's
// secondary effect. Also the two effects that act at the top of the next frames: SnakeHeart's
// delayed heal and FlashBeat's destruction of the Electric skills.
#include <algorithm>

#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

// SnakeHeart's delayed heal: the timer starts at 2 and the heal lands when it reaches 16.
constexpr int kSnakeHealStarts = 2;
// Between the start value and this one the timer is running: from 2 it rises once a frame, so the
// heal lands 14 frames after the start.
constexpr int kSnakeHealLandsAt = 16;

// One hit's context, built afresh by ResolveHit: user is the attacker's combatant, target the
// defender's, both held by reference for the duration of that call.
struct Hit {
  Duel& duel;
  RuleEnv& env;
  Side attacker;
  Combatant& user;
  Combatant& target;
};

// Only the skill goes; the row's AP stays, and the row is marked as changed.
void EmptyRow(Combatant& side, int row) {
  side.row(row).skill = NoSkill;
  MarkRow(side, row);
}

// Replaces the skill but keeps the row's AP, marking the row as changed.
void Transform(Combatant& side, int row, SkillId skill) {
  side.row(row).skill = skill;
  MarkRow(side, row);
}

using K = BattleEventKind;

// Overwrites any side given in the event with the defender's, so secondary effects log on the side
// they hit.
void TellOnTarget(Hit& hit, BattleEvent event) {
  event.side = otherSide(hit.attacker);
  Tell(hit.env, hit.duel, event);
}

// The hit's skill destroys the target's row, telling of it when a skill was there.
void DestroyRow(Hit& hit, int row, SkillId by) {
  // lastDestroyed is set even when the row was already empty (NoSkill); only the log entry is
  // skipped then.
  const SkillId destroyed = hit.target.row(row).skill;
  hit.duel.battle.lastDestroyed = destroyed;
  EmptyRow(hit.target, row);
  if (destroyed != NoSkill) TellOnTarget(hit, {.kind = K::Destroyed, .skill = destroyed, .cause = by});
}

void TransformRow(Hit& hit, int row, SkillId skill, SkillId by) {
  Transform(hit.target, row, skill);
  TellOnTarget(hit, {.kind = K::Transformed, .skill = skill, .cause = by, .value = row});
}

// Captureless lambdas convert to the plain function pointer held here.
struct SecondaryEffect {
  SkillId skill;
  void (*apply)(Hit& hit);
};

// What an un-cancelled hit does besides the damage. DragonBreath's cost is paid in any case.
constexpr SecondaryEffect kSecondaryEffects[] = {
    {BubbleAttack, [](Hit& hit) {
       // Only row 1 is looked at, and only a Fire skill there is destroyed.
       const SkillId first = hit.target.row(1).skill;
       if (!isInGroup(first, Element::Fire)) return;
       DestroyRow(hit, 1, BubbleAttack);
     }},
    {Meteor, [](Hit& hit) {  // 魔力漏洩
       // Every row loses 1 AP, floored at 0: AP 3 becomes 2, AP 0 stays 0.
       for (CommandSlot& slot : hit.target.column) slot.ap = std::max(0, slot.ap - 1);
       MarkAllRows(hit.target);
       TellOnTarget(hit, {.kind = K::ApDrained, .skill = Meteor, .value = 1});
     }},
    {EvilWorm, [](Hit& hit) { TransformRow(hit, 1, EvilWorm, EvilWorm); }},
    {MonsterFish, [](Hit& hit) {
       hit.target.fireSealed = 1;
       TellOnTarget(hit, {.kind = K::SealSet, .skill = MonsterFish, .element = Element::Fire});
     }},
    {FireWheel, [](Hit& hit) {
       hit.target.iceSealed = 1;
       TellOnTarget(hit, {.kind = K::SealSet, .skill = FireWheel, .element = Element::Ice});
     }},
    {FireBlast, [](Hit& hit) { TransformRow(hit, 1, FireBlast, FireBlast); }},
    {FlashBeat, [](Hit& hit) { hit.duel.battle.flashBeatBy = hit.attacker == Side::Player ? 1 : 2; }},
    {SoulSteal, [](Hit& hit) {
       // Max life drops to the life left after this hit's damage: a target at 20 hit for 8 ends at
       // max 12.
       hit.target.maxLife = hit.target.life;
       TellOnTarget(hit, {.kind = K::MaxLifeCut, .skill = SoulSteal, .value = hit.target.maxLife});
     }},
    {MegatonHammer, [](Hit& hit) { DestroyRow(hit, 10, MegatonHammer); }},
    {BaroqueStone, [](Hit& hit) {
       // Random(9)+1 picks row 1..10, since Random is inclusive of n; an empty picked row sends
       // the new skill to row 1 instead.
       const int row = hit.env.Random(9) + 1;
       const SkillId skill = RandomBetween(hit.env, 1, kSkillCount);
       TransformRow(hit, hit.target.row(row).skill == NoSkill ? 1 : row, skill, BaroqueStone);
     }},
    {Poison, [](Hit& hit) {
       // No floor here: max life can go below current life or below zero.
       hit.target.maxLife -= 7;
       TellOnTarget(hit, {.kind = K::MaxLifeCut, .skill = Poison, .value = hit.target.maxLife});
     }},
};

// A linear scan: a skill with no entry has no secondary effect.
void ApplySecondaryEffect(Hit& hit, SkillId skill) {
  for (const SecondaryEffect& effect : kSecondaryEffects) {
    if (effect.skill == skill) effect.apply(hit);
  }
}

// The Null ability of the hit's element, in any row, cancels it. A hit without element never is.
// The Null ability that cancels an element, for the log.
SkillId cancellingSkill(const Combatant& defender, Element element) {
  // When several rows nullify the element, the last one in column order is reported.
  SkillId found = NoSkill;
  for (const CommandSlot& slot : defender.column) {
    if (isSkill(slot.skill) && nullifiesOf(slot.skill) == element) found = slot.skill;
  }
  return found;
}

// Returns the hit's own element when any skill row of the defender nullifies it, otherwise None.
Element cancellingElement(const Combatant& defender, Element element) {
  if (element == Element::None) return Element::None;
  Element cancelled = Element::None;
  for (const CommandSlot& slot : defender.column) {
    if (isSkill(slot.skill) && nullifiesOf(slot.skill) == element) cancelled = element;
  }
  return cancelled;
}

void MarkHitOn(RuleEnv& env, Side defender) {
  env.Show(Mark::DamageNumber, defender);
  env.Show(Mark::HitMarker, defender);
}

}  // namespace

void StartSnakeHeal(Combatant& holder) { holder.snakeTimer = kSnakeHealStarts; }

// SevenStars on the defender fixes the power at 7 before the hit is launched.
void LaunchHit(Duel& duel, Side attacker) {
  BattleState& b = duel.battle;
  if (sideOf(duel, otherSide(attacker)).has(SevenStars)) b.pendingPower = 7;
  b.hitDamage = b.pendingPower;
}

// Order matters: StatueThrow's mash count replaces the damage first, then a Null cancels it to 0,
// and only an uncancelled hit is set to 7 by the target's SevenStars.
void ResolveHit(Duel& duel, RuleEnv& env, Side attacker) {
  BattleState& b = duel.battle;
  Hit hit{duel, env, attacker, sideOf(duel, attacker), sideOf(duel, otherSide(attacker))};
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
  if (hit.user.has(SnakeHeart)) hit.user.snakeTimer = b.hitDamage >= 1 ? kSnakeHealStarts : 0;
  if (attacker == Side::Player) {
    if (b.pendingElement == Element::Fire) ++b.fireActivations;
    if (b.pendingElement == Element::Ice) ++b.iceActivations;
  }
  // A cancelled hit still reaches this point with 0 damage, so hitsTaken counts it too.
  hit.target.life = std::max(0, hit.target.life - b.hitDamage);
  ++hit.target.hitsTaken;

  if (cancelled) {
    TellOnTarget(hit, {.kind = K::Nullified, .skill = b.currentSkill, .cause = cancellingSkill(hit.target, b.nullifiedBy),
                       .element = b.nullifiedBy});
  } else {
    TellOnTarget(hit, {.kind = K::Damage, .skill = b.currentSkill, .element = b.pendingElement, .value = b.hitDamage});
  }

  if (!cancelled) ApplySecondaryEffect(hit, b.currentSkill);
  // Paid whether or not the hit was cancelled, and logged on the attacker's side.
  if (b.currentSkill == DragonBreath) {
    hit.user.maxLife -= 16;
    Tell(env, duel, {.kind = K::MaxLifeCut, .side = attacker, .skill = DragonBreath, .value = hit.user.maxLife});
  }

  env.Play(cancelled ? Cue::Nullified : Cue::Strike);
  // Element::None is stored as 0; BeginTurn clears the mark when the attacker's next turn begins.
  hit.target.cancelMark = static_cast<int>(b.nullifiedBy);
  env.Show(Mark::CancelIcon, defender, static_cast<int>(b.nullifiedBy));
  MarkHitOn(env, defender);
  // Only the opponent shows a hit pose, and only for at least 1 damage.
  if (defender == Side::Opponent && b.hitDamage >= 1) env.Show(Mark::OpponentHitPose, defender);
}

// Thunder repeats only when Electric did not cancel it and its row still has AP; a cancelled
// LifeDrain falls through to the plain after-hit pause.
void EnterPhaseAfterHit(BattleState& b, Side attacker, int rowAp) {
  const bool player = attacker == Side::Player;
  if (b.currentSkill == LifeDrain && b.nullifiedBy == Element::None) {
    EnterPhase(b, player ? BattlePhase::PlayerDrain : BattlePhase::OpponentDrain);
  } else if (b.currentSkill == Thunder && b.nullifiedBy != Element::Electric && rowAp >= 1) {
    EnterPhase(b, player ? BattlePhase::PlayerThunderRepeat : BattlePhase::OpponentThunderRepeat);
  } else {
    EnterPhase(b, player ? BattlePhase::PlayerAfterHit : BattlePhase::OpponentAfterHit);
  }
}

// A timer below 2 is idle; from 2 it climbs each frame and at 16 resets to 0. A holder already at
// 0 life gets no heal, but the timer still resets.
void StepSnakeHeartTimers(Duel& duel, RuleEnv& env) {
  for (Combatant* holder : {&duel.player, &duel.opponent}) {
    if (holder->snakeTimer < kSnakeHealStarts) continue;
    if (++holder->snakeTimer < kSnakeHealLandsAt) continue;
    holder->snakeTimer = 0;
    if (holder->life < 1) continue;
    holder->life += 1;
    env.Play(Cue::Heal);
    Tell(env, duel, {.kind = BattleEventKind::Heal, .side = holder == &duel.player ? Side::Player : Side::Opponent,
                     .skill = SnakeHeart, .value = 1});
  }
}

// flashBeatBy is 1 for the player and 2 for the opponent; Electric skills are destroyed on both
// sides, the caster's included, on the frame after the hit.
void StepFlashBeatDestruction(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.flashBeatBy == 0) return;
  for (const Side owner : {Side::Player, Side::Opponent}) {
    Combatant& side = sideOf(duel, owner);
    for (int r = 1; r <= kRowCount; ++r) {
      const SkillId skill = side.row(r).skill;
      if (!isInGroup(skill, Element::Electric)) continue;
      EmptyRow(side, r);
      Tell(env, duel, {.kind = BattleEventKind::Destroyed, .side = owner, .skill = skill, .cause = FlashBeat});
    }
  }
  // Reset after the phase change so the destruction runs once per FlashBeat.
  EnterPhase(b, b.flashBeatBy == 1 ? BattlePhase::PlayerFlashBeat : BattlePhase::OpponentFlashBeat);
  b.flashBeatBy = 0;
}

}  // namespace zalmoa
