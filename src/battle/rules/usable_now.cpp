// Whether a skill's condition or a seal rules it out right now: the answer the columns show in
// brown, for either side.
#include <array>

#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

// When a skill's condition or a seal rules it out. Own and other are the skill's side and its foe.
enum class RuledOutWhen {
  OtherLifeAtLeastOwn,  // CoralCrown heals only while ahead
  OwnLifeAtLeastOther,  // the swords strike only while behind
  EvenTurnBegun,        // WindGodCloth: odd turns only
  OddTurnBegun,         // ThunderGodDrum: even turns only
  FireSealed,
  IceSealed,
};

struct RuledOutRule {
  SkillId skill;          // one skill, or NoSkill for a whole element group
  Element group;
  RuledOutWhen when;
};
constexpr std::array<RuledOutRule, 7> kRuledOutRules = {{
    {CoralCrown, Element::None, RuledOutWhen::OtherLifeAtLeastOwn},
    {BlizzardSword, Element::None, RuledOutWhen::OwnLifeAtLeastOther},
    {ThunderSword, Element::None, RuledOutWhen::OwnLifeAtLeastOther},
    {WindGodCloth, Element::None, RuledOutWhen::EvenTurnBegun},
    {ThunderGodDrum, Element::None, RuledOutWhen::OddTurnBegun},
    {NoSkill, Element::Fire, RuledOutWhen::FireSealed},
    {NoSkill, Element::Ice, RuledOutWhen::IceSealed},
}};

bool holds(const RuledOutRule& rule, const BattleState& b, const Combatant& own, const Combatant& other) {
  switch (rule.when) {
    case RuledOutWhen::OtherLifeAtLeastOwn: return other.life >= own.life;
    case RuledOutWhen::OwnLifeAtLeastOther: return own.life >= other.life;
    case RuledOutWhen::EvenTurnBegun: return b.turnOdd == 0 && b.turn >= 1;
    case RuledOutWhen::OddTurnBegun: return b.turnOdd == 1 && b.turn >= 1;
    case RuledOutWhen::FireSealed: return own.fireSealed != 0;
    case RuledOutWhen::IceSealed: return own.iceSealed != 0;
  }
  return false;
}

bool ruledOut(SkillId skill, const BattleState& b, const Combatant& own, const Combatant& other) {
  for (const RuledOutRule& rule : kRuledOutRules) {
    const bool applies = rule.skill != NoSkill ? rule.skill == skill : isInGroup(skill, rule.group);
    if (applies && holds(rule, b, own, other)) return true;
  }
  return false;
}

}  // namespace

bool usableNow(const Duel& duel, SkillId skill, Side side) {
  return !ruledOut(skill, duel.battle, duel.side(side), duel.side(otherSide(side)));
}

}  // namespace zalmoa
