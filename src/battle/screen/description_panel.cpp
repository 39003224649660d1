// The description on the card: the skill's fixed lines at the top, and at the bottom the counter its
// power depends on and the expected damage or heal, or why it cannot be used now. The numbers are
// the forecast's of this very frame, the ones the action will use; a random power shows its range.
#include <array>
#include <optional>
#include <string_view>

#include "battle/rules/rules.h"
#include "battle/screen/screen_layers.h"

namespace zalmoa {
namespace {

// Whose command the card describes: the player's (P), the opponent's as it is chosen (O), or the
// opponent's after-hit, heal and Moonlight phases (A), in which the side's own numbers stay as the
// last O frame left them.
enum class PanelPhase { None, P, O, A };

PanelPhase panelPhaseOf(BattlePhase phase) {
  switch (phase) {
    case BattlePhase::PlayerCommand: return PanelPhase::P;
    case BattlePhase::OpponentCommand: return PanelPhase::O;
    case BattlePhase::OpponentAfterHit:
    case BattlePhase::OpponentHeal:
    case BattlePhase::OpponentMoonlight: return PanelPhase::A;
    default: return PanelPhase::None;
  }
}

// The number beside a row's label.
enum class Value {
  None,
  Power,            // pendingPower
  FireActivations,
  IceActivations,
  Turn,
  SunshineAp,       // the AP of the row in use, as it was before this use was paid
  UserFire,         // row-9 counts and DarkMatango's number: P and O only
  UserElectric,
  UserLight,
  TargetDark,
  UserHitsTaken,
  PowerPO,          // pendingPower, P and O only
  LastDestroyed,    // the last destroyed skill's name, in place of a number
};

// How row 10 decides what it says.
enum class Verdict {
  Always,          // the label and its value
  WhileAhead,      // CoralCrown: P and O only
  WhileBehind,     // the swords: P and O only
  OnKind,          // the turn-parity skills: in every phase
};

// A text on the card: a phrase of the text table, or digits that read the same in both languages.
struct CardText {
  std::optional<Phrase> phrase;
  std::string_view digits;
  std::string_view in(Language language) const { return phrase ? phraseOf(*phrase, language) : digits; }
};
constexpr CardText said(Phrase phrase) { return {phrase, {}}; }
constexpr CardText digits(std::string_view text) { return {std::nullopt, text}; }
constexpr CardText kExpectedDamage = said(Phrase::ExpectedDamage);
constexpr CardText kExpectedHeal = said(Phrase::ExpectedHeal);
constexpr CardText kAutoAbility = said(Phrase::AutoAbilityTag);

struct PanelRow {
  SkillId skill;
  CardText row9;
  Value value9;
  CardText row10;
  Value value10;
  CardText fixed = {};  // a fixed value text in place of value10
  int fixedX = 0;               // its x from the text origin
  Verdict verdict = Verdict::Always;
};

using V = Value;
constexpr CardText _ = {};  // the table's dash: nothing on that row

constexpr std::array<PanelRow, kSkillCount + 1> kPanelRows = {{
    {NoSkill, _, V::None, _, V::None},
    {ShockWave, said(Phrase::ShockWaveAp), V::Power, kExpectedDamage, V::Power},
    {FireBullet, said(Phrase::FireUses), V::FireActivations, kExpectedDamage, V::Power},
    {BubbleAttack, _, V::None, kExpectedDamage, V::None, digits("6"), 155},
    {Thunder, _, V::None, kExpectedDamage, V::None, said(Phrase::Range1To3), 155},
    {Ichimokuren, said(Phrase::TurnsPassed), V::Turn, kExpectedDamage, V::Power},
    {Sunshine, said(Phrase::SunshineAp), V::SunshineAp, kExpectedHeal, V::SunshineAp},
    {Moonlight, _, V::None, _, V::None},
    {Meteor, _, V::None, kExpectedDamage, V::Power},
    {PetalStorm, _, V::None, kExpectedDamage, V::None, said(Phrase::Range7To10), 155},
    {ThunderDragon, _, V::None, kExpectedDamage, V::None, said(Phrase::Range1To15), 155},
    {PoisonSkull, _, V::None, kExpectedDamage, V::Power},
    {Tempest, _, V::None, _, V::None},
    {GoronGoron, _, V::None, kExpectedDamage, V::Power},
    {IceBullet, said(Phrase::IceUses), V::IceActivations, kExpectedDamage, V::Power},
    {Shining, _, V::None, _, V::None},
    {DarkMatango, _, V::None, kExpectedDamage, V::UserHitsTaken},
    {NullPhysical, _, V::None, kAutoAbility, V::None},
    {NullFire, _, V::None, kAutoAbility, V::None},
    {NullIce, _, V::None, kAutoAbility, V::None},
    {NullElectric, _, V::None, kAutoAbility, V::None},
    {NullWind, _, V::None, kAutoAbility, V::None},
    {NullLight, _, V::None, kAutoAbility, V::None},
    {NullDark, _, V::None, kAutoAbility, V::None},
    {Tornado, _, V::None, kExpectedDamage, V::None, said(Phrase::Range5To12), 155},
    {Salamander, said(Phrase::FireHeld), V::UserFire, kExpectedDamage, V::Power},
    {Catfish, said(Phrase::CatfishAp), V::Power, kExpectedDamage, V::Power},
    {StatueThrow, _, V::None, _, V::None},
    {MagesHeart, _, V::None, _, V::None},
    {Inferno, _, V::None, _, V::None},
    {Lightning, said(Phrase::ElectricHeld), V::UserElectric, kExpectedDamage, V::Power},
    {CoralCrown, _, V::None, kExpectedHeal, V::None, said(Phrase::Range13To16), 150, Verdict::WhileAhead},
    {BlizzardSword, _, V::None, kExpectedDamage, V::None, digits("13"), 160, Verdict::WhileBehind},
    {ManaStone, _, V::None, kAutoAbility, V::None},
    {Shuffle, _, V::None, _, V::None},
    {Lantern, _, V::None, _, V::None},
    {TrojanHorse, _, V::None, kAutoAbility, V::None},
    {EvilWorm, _, V::None, _, V::None},
    {DivinePunishment, said(Phrase::OpponentDarkHeld), V::TargetDark, kExpectedDamage, V::PowerPO},
    {LifeDrain, _, V::None, kExpectedDamage, V::None, digits("6"), 160},
    {ElixirOfOblivion, _, V::None, _, V::None},
    {MonsterFish, _, V::None, kExpectedDamage, V::None, digits("7"), 155},
    {FireWheel, _, V::None, kExpectedDamage, V::None, digits("7"), 155},
    {ThunderSword, _, V::None, kExpectedDamage, V::None, digits("14"), 160, Verdict::WhileBehind},
    {FireBlast, _, V::None, kExpectedDamage, V::None, digits("9"), 160},
    {FlashBeat, _, V::None, kExpectedDamage, V::None, digits("5"), 160},
    {StarPiece, _, V::None, _, V::None},
    {PhilosophersStone, said(Phrase::LightHeld), V::UserLight, kExpectedHeal, V::Power},
    {BulletOfOblivion, _, V::None, kExpectedDamage, V::None, digits("15"), 155},
    {SoulSteal, _, V::None, _, V::None},
    {SevenStars, _, V::None, kAutoAbility, V::None},
    {WindGodCloth, _, V::None, kExpectedDamage, V::None, said(Phrase::Range11To13), 155, Verdict::OnKind},
    {ThunderGodDrum, _, V::None, kExpectedDamage, V::None, digits("12"), 160, Verdict::OnKind},
    {MegatonHammer, _, V::None, _, V::None},
    {SnakeHeart, _, V::None, kAutoAbility, V::None},
    {BaroqueStone, _, V::None, kExpectedDamage, V::None, digits("2"), 160},
    {Poison, _, V::None, kExpectedDamage, V::None, digits("7"), 160},
    {DragonBreath, _, V::None, kExpectedDamage, V::None, digits("16"), 160},
    {Matryoshka, _, V::None, _, V::None},
    {Dispel, _, V::None, _, V::None},
    {SpiritStone, _, V::None, _, V::None},
    {Lifeline, _, V::None, kAutoAbility, V::None},
    {TwilightOrb, _, V::None, _, V::None},
    {NullMagic, _, V::None, kAutoAbility, V::None},
    {Salvage, said(Phrase::LastDestroyedBelow), V::None, _, V::LastDestroyed},
}};

constexpr bool panelRowsInSkillOrder() {
  for (int i = 0; i <= kSkillCount; ++i)
    if (kPanelRows[i].skill != i) return false;
  return true;
}
static_assert(panelRowsInSkillOrder(), "one panel row per skill, in SkillId order");

constexpr int kNumberX = 160;  // numbers start here, from the text origin
constexpr int kRow9Y = kPanelY + 20 * 8, kRow10Y = kPanelY + 20 * 9;

struct PanelContext {
  const ScreenView& view;
  PanelPhase phase;
  Side user;
  int x0;
};

// Sunshine heals the AP of the row in use: the player's pick, or the opponent's row, which the
// after-hit pause has already paid for. Moonlight's phase has no such row to show.
bool sunshineAp(const PanelContext& at, int& value) {
  const BattleState& b = at.view.duel.battle;
  if (at.phase == PanelPhase::P) {
    if (b.selectedRow < 1 || b.selectedRow > kRowCount) return false;
    value = at.view.duel.player.row(b.selectedRow).ap;
    return true;
  }
  if (b.phase == BattlePhase::OpponentMoonlight || b.opponentRow < 0 || b.opponentRow >= kRowCount) return false;
  value = at.view.duel.opponent.column[b.opponentRow].ap + (b.phase == BattlePhase::OpponentAfterHit ? 1 : 0);
  return true;
}

// False when the row shows no number in this phase.
bool valueOf(const PanelContext& at, Value value, int& out) {
  const BattleState& b = at.view.duel.battle;
  const Combatant& user = sideOf(at.view.duel, at.user);
  const Combatant& target = sideOf(at.view.duel, otherSide(at.user));
  const bool sideNumbersFresh = at.phase != PanelPhase::A;
  switch (value) {
    case V::None: case V::LastDestroyed: return false;
    case V::Power: out = b.pendingPower; return true;
    case V::FireActivations: out = b.fireActivations; return true;
    case V::IceActivations: out = b.iceActivations; return true;
    case V::Turn: out = b.turn; return true;
    case V::SunshineAp: return sunshineAp(at, out);
    case V::UserFire: out = user.countOf(Element::Fire); return sideNumbersFresh;
    case V::UserElectric: out = user.countOf(Element::Electric); return sideNumbersFresh;
    case V::UserLight: out = user.countOf(Element::Light); return sideNumbersFresh;
    case V::TargetDark: out = target.countOf(Element::Dark); return sideNumbersFresh;
    case V::UserHitsTaken: out = user.hitsTaken; return sideNumbersFresh;
    case V::PowerPO: out = b.pendingPower; return sideNumbersFresh;
  }
  return false;
}

void DrawLabelled(const PanelContext& at, Platform& platform, int y, CardText text, Value value) {
  const std::string_view label = text.in(at.view.language);
  if (!label.empty()) platform.DrawText(at.x0, y, label, kWhite);
  int number = 0;
  if (valueOf(at, value, number)) platform.DrawFormatted(at.x0 + kNumberX, y, kWhite, "%d", number);
}

// Whether row 10 can promise its value, or must say the skill cannot be used. The conditional
// skills ask the forecast's own rule, without the seals: a seal does not change the card's text.
enum class Row10 { Value, NotMet, Nothing };

Row10 row10Verdict(const PanelContext& at, const PanelRow& row) {
  switch (row.verdict) {
    case Verdict::Always: return Row10::Value;
    case Verdict::WhileAhead:
    case Verdict::WhileBehind:
      if (at.phase == PanelPhase::A) return Row10::Nothing;
      [[fallthrough]];
    case Verdict::OnKind:
      return kindOf(at.view.duel, row.skill, at.user, false) == CommandKind::NotNow ? Row10::NotMet : Row10::Value;
  }
  return Row10::Value;
}

void DrawRow10(const PanelContext& at, Platform& platform, const PanelRow& row) {
  switch (row10Verdict(at, row)) {
    case Row10::Nothing: return;
    case Row10::NotMet:
      platform.DrawText(at.x0, kRow10Y, phraseOf(Phrase::ConditionNotMet, at.view.language), kWhite);
      return;
    case Row10::Value: break;
  }
  if (row.value10 == V::LastDestroyed) {
    platform.DrawText(at.x0, kRow10Y, nameOf(at.view.duel.battle.lastDestroyed, NameStyle::LastDestroyed, at.view.language),
                      kWhite);
    return;
  }
  DrawLabelled(at, platform, kRow10Y, row.row10, row.value10);
  const std::string_view fixed = row.fixed.in(at.view.language);
  if (!fixed.empty()) platform.DrawText(at.x0 + row.fixedX, kRow10Y, fixed, kWhite);
}

}  // namespace

// Layer 9, drawn by the forecast step right after it has set this frame's numbers.
void DrawDescriptionPanel(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  const PanelPhase phase = panelPhaseOf(b.phase);
  if (phase == PanelPhase::None || !isSkill(b.currentSkill)) return;
  const PanelContext at{view, phase, phase == PanelPhase::P ? Side::Player : Side::Opponent,
                        kPanelX + cardShiftFor(b.phase, view.screen.cardShift)};
  int y = kPanelY;
  for (const std::string_view line : panelLinesOf(b.currentSkill, view.language)) {
    platform.DrawText(at.x0, y, line, kWhite);
    y += kRowPitch;
  }
  const PanelRow& row = kPanelRows[b.currentSkill];
  DrawLabelled(at, platform, kRow9Y, row.row9, row.value9);
  DrawRow10(at, platform, row);
}

}  // namespace zalmoa
