// Heals and the commands that change AP: Moonlight, MagesHeart, TwilightOrb and SpiritStone.
#include <algorithm>

#include "battle/battle_rules.h"

namespace zalmoa {
namespace {

struct HealRow {
  SkillId skill;
  int (*amount)(const GameState& game, Side user, int rowAp);
};

constexpr HealRow kHeals[] = {
    {Sunshine, [](const GameState&, Side, int rowAp) { return rowAp; }},
    {CoralCrown, [](const GameState& game, Side, int) { return game.battle.pendingPower; }},
    {LifeDrain, [](const GameState&, Side, int) { return 6; }},
    {ElixirOfOblivion, [](const GameState&, Side, int) { return 18; }},
    {StarPiece, [](const GameState&, Side, int) { return 3; }},
    {PhilosophersStone,
     [](const GameState& game, Side user, int) { return 3 * sideOf(game, user).countOf(Element::Light); }},
};

}  // namespace

// rowAp is the AP of the row in use before this use is paid.
int healAmountOf(const GameState& game, SkillId skill, Side user, int rowAp) {
  for (const HealRow& heal : kHeals) {
    if (heal.skill == skill) return heal.amount(game, user, rowAp);
  }
  return game.battle.pendingPower;
}

void ApplyHeal(GameState& game, Platform& platform, Side user, int amount) {
  BattleState& b = game.battle;
  Combatant& side = sideOf(game, user);
  side.life += amount;
  // The player's overflow is cut by the next frame's clamp; the opponent's at once.
  if (user == Side::Opponent) side.life = std::min(side.life, side.maxLife);
  b.healShown = amount;
  b.healNumberX = portraitXOf(user);
  b.healNumberY = kPortraitY;
  platform.PlaySound(Sound::Pyoro57a);
}

void ApplyMoonlight(GameState& game, Platform& platform, Side user) {
  for (CommandSlot& slot : sideOf(game, user).column) slot.ap += 3;
  platform.PlaySound(Sound::Pyoro57a);
}

// 50%UP for one row of the user's own column. On the MagesHeart's own row the half is taken from
// the AP before this use was paid (8 becomes 8 + 4 - 1 = 11).
void ApplyMagesHeart(GameState& game, Platform& platform, Side user, int targetRow, int ownRow) {
  platform.PlaySound(Sound::Pyoro57a);
  if (targetRow < 1 || targetRow > kRowCount) return;
  CommandSlot& slot = sideOf(game, user).row(targetRow);
  const int before = slot.ap + (targetRow == ownRow ? 1 : 0);
  slot.ap += before / 2;
}

// A draw of 11 names no row, unless a pump skill is there to take the boost.
int opponentMagesHeartTarget(const GameState& game, Platform& platform) {
  int target = RandomBetween(platform, 1, 11);
  for (int r = 1; r <= kRowCount; ++r) {
    const SkillId skill = game.opponent.row(r).skill;
    if (skill == ShockWave || skill == Sunshine || skill == Catfish) target = r;
  }
  return target;
}

void ApplyTwilightOrb(GameState& game, Platform& platform) {
  for (Combatant* side : {&game.player, &game.opponent}) {
    for (CommandSlot& slot : side->column) slot.ap = 2;
    MarkAllRows(*side);
  }
  platform.PlaySound(Sound::Mecha10);
}

void ApplySpiritStone(GameState& game, Platform& platform) {
  for (Combatant* side : {&game.player, &game.opponent}) {
    for (CommandSlot& slot : side->column) slot.ap = std::min(slot.ap * 2, 100);
    MarkAllRows(*side);
  }
  platform.PlaySound(Sound::Mecha10);
}

}  // namespace zalmoa
