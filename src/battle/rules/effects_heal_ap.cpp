// Heals and the commands that change AP: Moonlight, MagesHeart, TwilightOrb and SpiritStone.
#include <algorithm>

#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

struct HealRow {
  SkillId skill;
  int (*amount)(const Duel& duel, Side user, int rowAp);
};

constexpr HealRow kHeals[] = {
    {Sunshine, [](const Duel&, Side, int rowAp) { return rowAp; }},
    {CoralCrown, [](const Duel& duel, Side, int) { return duel.battle.pendingPower; }},
    {LifeDrain, [](const Duel&, Side, int) { return 6; }},
    {ElixirOfOblivion, [](const Duel&, Side, int) { return 18; }},
    {StarPiece, [](const Duel&, Side, int) { return 3; }},
    {PhilosophersStone,
     [](const Duel& duel, Side user, int) { return 3 * sideOf(duel, user).countOf(Element::Light); }},
};

}  // namespace

// rowAp is the AP of the row in use before this use is paid.
int healAmountOf(const Duel& duel, SkillId skill, Side user, int rowAp) {
  for (const HealRow& heal : kHeals) {
    if (heal.skill == skill) return heal.amount(duel, user, rowAp);
  }
  return duel.battle.pendingPower;
}

void ApplyHeal(Duel& duel, RuleEnv& env, Side user, int amount) {
  BattleState& b = duel.battle;
  Combatant& side = sideOf(duel, user);
  side.life += amount;
  // The player's overflow is cut by the next frame's clamp; the opponent's at once.
  if (user == Side::Opponent) side.life = std::min(side.life, side.maxLife);
  env.Show(Mark::HealNumber, user, amount);
  env.Play(Cue::Heal);
  Tell(env, duel, {.kind = BattleEventKind::Heal, .side = user, .skill = b.currentSkill, .value = amount});
}

void ApplyMoonlight(Duel& duel, RuleEnv& env, Side user) {
  for (CommandSlot& slot : sideOf(duel, user).column) slot.ap += 3;
  env.Play(Cue::Heal);
}

// 50%UP for one row of the user's own column. On the MagesHeart's own row the half is taken from
// the AP before this use was paid (8 becomes 8 + 4 - 1 = 11).
void ApplyMagesHeart(Duel& duel, RuleEnv& env, Side user, int targetRow, int ownRow) {
  env.Play(Cue::Heal);
  if (targetRow < 1 || targetRow > kRowCount) return;
  CommandSlot& slot = sideOf(duel, user).row(targetRow);
  const int before = slot.ap + (targetRow == ownRow ? 1 : 0);
  slot.ap += before / 2;
}

// A draw of 11 names no row, unless a pump skill is there to take the boost.
int opponentMagesHeartTarget(const Duel& duel, RuleEnv& env) {
  int target = RandomBetween(env, 1, 11);
  for (int r = 1; r <= kRowCount; ++r) {
    const SkillId skill = duel.opponent.row(r).skill;
    if (skill == ShockWave || skill == Sunshine || skill == Catfish) target = r;
  }
  return target;
}

void ApplyTwilightOrb(Duel& duel, RuleEnv& env) {
  for (Combatant* side : {&duel.player, &duel.opponent}) {
    for (CommandSlot& slot : side->column) slot.ap = 2;
    MarkAllRows(*side);
  }
  env.Play(Cue::Gear);
}

void ApplySpiritStone(Duel& duel, RuleEnv& env) {
  for (Combatant* side : {&duel.player, &duel.opponent}) {
    for (CommandSlot& slot : side->column) slot.ap = std::min(slot.ap * 2, 100);
    MarkAllRows(*side);
  }
  env.Play(Cue::Gear);
}

}  // namespace zalmoa
