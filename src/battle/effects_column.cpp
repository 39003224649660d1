// Commands that change the command columns: Shuffle, Lantern, Salvage, Matryoshka, Dispel and
// the sacrifices of ElixirOfOblivion and BulletOfOblivion.
#include <utility>

#include "battle/battle_rules.h"

namespace zalmoa {

// Rows 1..9 each swap, skill and AP, with a random row 1..10. Nothing is marked.
void ApplyShuffle(GameState& game, Platform& platform, Side owner) {
  CommandColumn& column = sideOf(game, owner).column;
  for (int i = 1; i <= 9; ++i) {
    const int j = RandomBetween(platform, 1, 10);
    std::swap(column[i - 1], column[j - 1]);
  }
  platform.PlaySound(Sound::Mecha10);
}

// 走馬灯: the two rows 10 change sides, skill and AP.
void ApplyLantern(GameState& game) { std::swap(game.player.row(10), game.opponent.row(10)); }

void ApplySalvage(GameState& game, Platform& platform) {
  const SkillId salvaged = game.battle.lastDestroyed;
  platform.PlaySound(Sound::Mecha10);
  if (salvaged == NoSkill) return;
  for (Combatant* side : {&game.player, &game.opponent}) {
    for (int r = 1; r <= kRowCount; ++r) {
      if (side->row(r).skill != NoSkill) continue;
      side->row(r) = CommandSlot{salvaged, 9};
      MarkRow(*side, r);
    }
  }
}

// Every auto ability, on both sides, becomes a usable Matryoshka with the AP it had.
void ApplyMatryoshka(GameState& game, Platform& platform) {
  for (Combatant* side : {&game.player, &game.opponent}) {
    for (int r = 1; r <= kRowCount; ++r) {
      if (!isAutoAbility(side->row(r).skill)) continue;
      side->row(r).skill = Matryoshka;
      MarkRow(*side, r);
    }
  }
  platform.PlaySound(Sound::Mecha10);
}

// The order in which Dispel looks at the rows is reshuffled by every Dispel and carries over to
// the next one within the battle.
void ApplyDispel(GameState& game, Platform& platform, Side target) {
  BattleState& b = game.battle;
  for (int i = 0; i <= 8; ++i) std::swap(b.dispelOrder[i], b.dispelOrder[platform.Random(9)]);
  Combatant& side = sideOf(game, target);
  for (const int index : b.dispelOrder) {
    const SkillId skill = side.column[index].skill;
    if (!isAutoAbility(skill)) continue;
    b.lastDestroyed = skill;
    b.dispelShown = skill;
    side.column[index].skill = NoSkill;
    MarkRow(side, index + 1);
    break;
  }
  platform.PlaySound(Sound::Mecha10);
}

// 生贄: the row is emptied with AP 0 and its skill becomes the last destroyed one.
void Sacrifice(GameState& game, Side owner, int row) {
  if (row < 1 || row > kRowCount) return;
  Combatant& side = sideOf(game, owner);
  game.battle.lastDestroyed = side.row(row).skill;
  side.row(row) = CommandSlot{NoSkill, 0};
  MarkRow(side, row);
}

}  // namespace zalmoa
