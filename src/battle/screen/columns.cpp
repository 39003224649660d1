// The skill names and AP of the command columns: the player's, the opponent's and the middle column
// that mirrors the player's skills while a target row is picked (or rides Lantern's strip). A name's
// colour tells whether its row can be used: white, dark grey when its AP is spent, brown when the
// skill's condition or a seal rules it out right now.
#include <array>

#include "game/game_state.h"
#include "battle/screen/screen_layers.h"

namespace zalmoa {
namespace {

// When a skill of a column is written in brown. Own and other are the column's side and its foe.
enum class BrownWhen {
  OtherLifeAtLeastOwn,  // CoralCrown heals only while ahead
  OwnLifeAtLeastOther,  // the swords strike only while behind
  EvenTurnBegun,        // WindGodCloth: odd turns only
  OddTurnBegun,         // ThunderGodDrum: even turns only
  FireSealed,
  IceSealed,
};

struct BrownRule {
  SkillId skill;          // one skill, or NoSkill for a whole element group
  Element group;
  BrownWhen when;
};
constexpr std::array<BrownRule, 7> kBrownRules = {{
    {CoralCrown, Element::None, BrownWhen::OtherLifeAtLeastOwn},
    {BlizzardSword, Element::None, BrownWhen::OwnLifeAtLeastOther},
    {ThunderSword, Element::None, BrownWhen::OwnLifeAtLeastOther},
    {WindGodCloth, Element::None, BrownWhen::EvenTurnBegun},
    {ThunderGodDrum, Element::None, BrownWhen::OddTurnBegun},
    {NoSkill, Element::Fire, BrownWhen::FireSealed},
    {NoSkill, Element::Ice, BrownWhen::IceSealed},
}};

bool holds(const BrownRule& rule, const BattleState& b, const Combatant& own, const Combatant& other) {
  switch (rule.when) {
    case BrownWhen::OtherLifeAtLeastOwn: return other.life >= own.life;
    case BrownWhen::OwnLifeAtLeastOther: return own.life >= other.life;
    case BrownWhen::EvenTurnBegun: return b.turnOdd == 0 && b.turn >= 1;
    case BrownWhen::OddTurnBegun: return b.turnOdd == 1 && b.turn >= 1;
    case BrownWhen::FireSealed: return own.fireSealed != 0;
    case BrownWhen::IceSealed: return own.iceSealed != 0;
  }
  return false;
}

bool looksUnusable(SkillId skill, const BattleState& b, const Combatant& own, const Combatant& other) {
  for (const BrownRule& rule : kBrownRules) {
    const bool applies = rule.skill != NoSkill ? rule.skill == skill : inGroup(skill, rule.group);
    if (applies && holds(rule, b, own, other)) return true;
  }
  return false;
}

Colour rowColour(SkillId skill, int ap, const BattleState& b, const Combatant& own, const Combatant& other) {
  if (looksUnusable(skill, b, own, other)) return kUnusableBrown;
  return ap >= 1 ? kWhite : kSpentGrey;
}

// A side's own column, with its AP (none for the auto abilities, which never spend it).
void DrawSideColumn(const ScreenView& view, Platform& platform, const Combatant& own, const Combatant& other,
                    int offset) {
  const BattleState& b = view.duel.battle;
  for (int row = 1; row <= kRowCount; ++row) {
    const CommandSlot& slot = own.row(row);
    if (slot.skill == NoSkill) continue;
    if (b.phase == BattlePhase::PlayerLantern && row == kRowCount) continue;  // row 10 rides the strips
    const int y = columnRowTextY(row);
    const Colour colour = rowColour(slot.skill, slot.ap, b, own, other);
    platform.DrawText(25 + offset, y, nameOf(slot.skill, NameStyle::Standard, view.language), colour);
    if (isAutoAbility(slot.skill)) continue;
    const int shift = slot.ap >= 10 ? -5 : 0;
    platform.DrawFormatted(130 + offset + shift, y, colour, "%d", slot.ap);
  }
}

bool picksTargetRow(SkillId skill) {
  return skill == MagesHeart || skill == ElixirOfOblivion || skill == BulletOfOblivion;
}

// Where the middle column stands this frame, or kMiddleColumnHidden.
int middleColumnOffset(const BattleState& b) {
  if (picksTargetRow(b.currentSkill)) return b.middleColumnX;
  if (b.currentSkill == Lantern) return b.stripAX;
  return kMiddleColumnHidden;
}

bool middleRowShown(const BattleState& b, int row) {
  if (b.phase == BattlePhase::PlayerSlotTarget && row != b.targetRow) return false;
  if (b.phase == BattlePhase::OpponentThinking) return false;
  if (b.currentSkill == Lantern && row != kRowCount) return false;
  return true;
}

// Always white: the middle column only offers rows to pick.
void DrawMiddleColumn(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  const int offset = middleColumnOffset(b);
  if (offset == kMiddleColumnHidden) return;
  for (int row = 1; row <= kRowCount; ++row) {
    const SkillId skill = b.mirrorColumn[row - 1];
    if (skill == NoSkill || !middleRowShown(b, row)) continue;
    platform.DrawText(25 + offset, columnRowTextY(row), nameOf(skill, NameStyle::Standard, view.language), kWhite);
  }
}

// MagesHeart adds half the target row's AP: shown in blue beside the picked row before it is cast.
void DrawMagesHeartGain(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  if (b.phase != BattlePhase::PlayerCommand || b.currentSkill != MagesHeart) return;
  if (b.middleColumnX != 340 || b.targetRow < 1 || b.targetRow > kRowCount) return;
  const int ap = view.duel.player.row(b.targetRow).ap;
  if (ap < 1 || ap > 100) return;
  const int y = columnRowTextY(b.targetRow);
  const int gain = ap / 2;
  platform.DrawText(452, y, "(+  )", view.blueColour);
  platform.DrawFormatted(gain >= 10 ? 465 : 470, y, view.blueColour, "%d", gain);
}

}  // namespace

void DrawColumnTexts(const ScreenView& view, Platform& platform) {
  DrawSideColumn(view, platform, view.duel.player, view.duel.opponent, 0);
  DrawSideColumn(view, platform, view.duel.opponent, view.duel.player, kOpponentColumnOffset);
  DrawMiddleColumn(view, platform);
  DrawMagesHeartGain(view, platform);
}

}  // namespace zalmoa
