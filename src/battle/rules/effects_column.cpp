// Commands that change the command columns: Shuffle, Lantern, Salvage, Matryoshka, Dispel and
// the sacrifices of ElixirOfOblivion and BulletOfOblivion.
#include <utility>

#include "battle/rules/rules.h"

namespace zalmoa {

// Rows 1..9 each swap, skill and AP, with a random row 1..10. Nothing is marked.
void ApplyShuffle(Duel& duel, RuleEnv& env, Side owner) {
  CommandColumn& column = sideOf(duel, owner).column;
  for (int i = 1; i <= 9; ++i) {
    const int j = RandomBetween(env, 1, 10);
    std::swap(column[i - 1], column[j - 1]);
  }
  env.Play(Cue::Gear);
}

// 走馬灯: the two rows 10 change sides, skill and AP.
void ApplyLantern(Duel& duel) { std::swap(duel.player.row(10), duel.opponent.row(10)); }

void ApplySalvage(Duel& duel, RuleEnv& env) {
  const SkillId salvaged = duel.battle.lastDestroyed;
  env.Play(Cue::Gear);
  if (salvaged == NoSkill) return;
  for (Combatant* side : {&duel.player, &duel.opponent}) {
    for (int r = 1; r <= kRowCount; ++r) {
      if (side->row(r).skill != NoSkill) continue;
      side->row(r) = CommandSlot{salvaged, 9};
      MarkRow(*side, r);
    }
  }
}

// Every auto ability, on both sides, becomes a usable Matryoshka with the AP it had.
void ApplyMatryoshka(Duel& duel, RuleEnv& env) {
  for (Combatant* side : {&duel.player, &duel.opponent}) {
    for (int r = 1; r <= kRowCount; ++r) {
      if (!isAutoAbility(side->row(r).skill)) continue;
      side->row(r).skill = Matryoshka;
      MarkRow(*side, r);
    }
  }
  env.Play(Cue::Gear);
}

// The order in which Dispel looks at the rows is reshuffled by every Dispel and carries over to
// the next one within the battle.
void ApplyDispel(Duel& duel, RuleEnv& env, Side target) {
  BattleState& b = duel.battle;
  for (int i = 0; i <= 8; ++i) std::swap(b.dispelOrder[i], b.dispelOrder[env.Random(9)]);
  Combatant& side = sideOf(duel, target);
  for (const int index : b.dispelOrder) {
    const SkillId skill = side.column[index].skill;
    if (!isAutoAbility(skill)) continue;
    b.lastDestroyed = skill;
    env.Show(Mark::DispelCard, target, skill);
    Tell(env, duel, {.kind = BattleEventKind::Destroyed, .side = target, .skill = skill, .cause = Dispel});
    side.column[index].skill = NoSkill;
    MarkRow(side, index + 1);
    break;
  }
  env.Play(Cue::Gear);
}

// 生贄: the row is emptied with AP 0 and its skill becomes the last destroyed one.
void Sacrifice(Duel& duel, RuleEnv& env, Side owner, int row) {
  if (row < 1 || row > kRowCount) return;
  Combatant& side = sideOf(duel, owner);
  duel.battle.lastDestroyed = side.row(row).skill;
  if (side.row(row).skill != NoSkill) {
    Tell(env, duel, {.kind = BattleEventKind::Destroyed, .side = owner, .skill = side.row(row).skill,
                     .cause = duel.battle.currentSkill});
  }
  side.row(row) = CommandSlot{NoSkill, 0};
  MarkRow(side, row);
}

}  // namespace zalmoa
