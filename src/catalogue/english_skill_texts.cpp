// The English edition of the skills: one row per skill with its name and its three sets of
// description lines, keyed by the same ids as the Japanese. Each set keeps the Japanese set's
// numbers (so Poison says 6 in the box and 7 on the card, as the Japanese does), and each line fits
// the room of the screen that draws it. The name forms that differ in Japanese (a dot, a spelling)
// are one English name; only "no skill" has a name of its own.
#include "catalogue/skill_catalogue.h"

namespace zalmoa {
namespace {

using Lines = std::array<std::string_view, 4>;

// One skill's English texts. box and panel are given for every row. result is given only where the
// box lines would not fit the result screen, and is otherwise left empty so resultLinesOf falls
// back to box.
struct EnglishRow {
  Skill id;
  // The one name for every Japanese name form of this skill; nameOf returns it whatever style is
  // asked for.
  std::string_view name;
  // Up to four lines for the box screen; this is also the set the result screen reuses when result
  // is empty.
  Lines box;
  // The battle panel's lines, broken for its room; several say "foe" where the box says "opponent"
  // so that they stay short.
  Lines panel;
  // An override must have a non-empty first line, because resultLinesOf checks only result[0] to
  // decide whether to use it.
  Lines result = {};  // empty: the box lines
};

// Returned only for NoSkill in the LastDestroyed style; no other id or style reaches it.
constexpr std::string_view kNoSkillName = "None";
// The heading that the auto abilities' box lines start with, standing where the Japanese has
// 【オート･アビリティ】. The panel lines leave it out, as the Japanese panel does, while the result
// overrides keep it.
constexpr std::string_view kAuto = "[Auto Ability]";

// Rows run in SkillId order with no gaps, which rowsInIdOrder enforces so that englishRowOf can
// index by id - 1. No compile-time check limits line counts here: a line after an empty one would
// simply not be shown, and only the Lines array caps a set at four. The rows with four box lines
// (ManaStone, SnakeHeart, Lifeline) carry a three-line result set.
constexpr std::array<EnglishRow, kSkillCount> kEnglish = {{
    {ShockWave, "Shock Wave",
     {"Wind attack on the opponent", "Power equals this skill's AP"},
     {"Wind attack on the opponent", "Power equals this skill's AP"}},
    {FireBullet, "Fireball",
     {"Fire attack on the opponent", "Power: times Fire skills were used + 7"},
     {"Fire attack on the opponent", "Power: Fire skills used in", "this battle + 7"}},
    {BubbleAttack, "Bubble Attack",
     {"Ice attack on the opponent: 6 damage", "If the opponent's row 1 skill", "is Fire, it is destroyed"},
     {"Ice attack on the foe: 6 damage", "If the foe's row 1 command skill", "is Fire, it is destroyed"}},
    {Thunder, "Thunder",
     {"Electric attack on the opponent: 1-3 damage", "If it succeeds,", "it repeats until its AP runs out"},
     {"Electric attack on the foe", "1-3 damage. If it succeeds,", "it repeats until AP runs out"}},
    {Ichimokuren, "Ichimokuren",
     {"Wind attack on the opponent", "Power: the number of turns passed"},
     {"Wind attack on the opponent", "Power: the number of turns passed"}},
    {Sunshine, "Sunshine",
     {"Heals the user's life", "Power equals this skill's AP"},
     {"Heals the user's life", "Power equals this skill's AP"}},
    {Moonlight, "Moonlight",
     {"Every command skill the user holds", "gains 3 AP"},
     {"Every command skill", "the user holds", "gains 3 AP"}},
    {Meteor, "Meteor",
     {"Fire attack on the opponent: 4 damage", "Side effect: Mana Leak"},
     {"Fire attack on the opponent", "4 damage", "Side effect: Mana Leak"}},
    {PetalStorm, "Petal Storm",
     {"Ice attack on the opponent", "7-10 damage"},
     {"Ice attack on the opponent", "7-10 damage"}},
    {ThunderDragon, "Thunder Dragon",
     {"Electric attack on the opponent", "1-15 damage"},
     {"Electric attack on the opponent", "1-15 damage"}},
    {PoisonSkull, "Poison Skull",
     {"Dark attack on the opponent", "The opponent loses 20% of its life"},
     {"Dark attack on the opponent", "The foe loses 20% of its life"}},
    {Tempest, "Tempest",
     {"Sets everyone's life to 1"},
     {"Sets everyone's life to 1"}},
    {GoronGoron, "Rockslide",
     {"Physical attack on the opponent", "10 damage"},
     {"Physical attack on the opponent", "10 damage"}},
    {IceBullet, "Ice Bolt",
     {"Ice attack on the opponent", "Power: times Ice skills were used x 2"},
     {"Ice attack on the opponent", "Power: Ice skills used in", "this battle x 2"}},
    {Shining, "Shining",
     {"Light attack on the opponent", "11 damage"},
     {"Light attack on the opponent", "11 damage"}},
    {DarkMatango, "Dark Mushroom",
     {"Dark attack on the opponent", "Power: times the user was damaged by the opponent"},
     {"Dark attack on the opponent", "Power: the times the user", "was damaged by the opponent"}},
    {NullPhysical, "Null Physical",
     {kAuto, "Cancels the effect of a Physical attack taken"},
     {"When hit by a Physical attack,", "cancels its effect"}},
    {NullFire, "Null Fire",
     {kAuto, "Cancels the effect of a Fire attack taken"},
     {"When hit by a Fire attack,", "cancels its effect"}},
    {NullIce, "Null Ice",
     {kAuto, "Cancels the effect of an Ice attack taken"},
     {"When hit by an Ice attack,", "cancels its effect"}},
    {NullElectric, "Null Electric",
     {kAuto, "Cancels the effect of an Electric attack taken"},
     {"When hit by an Electric attack,", "cancels its effect"}},
    {NullWind, "Null Wind",
     {kAuto, "Cancels the effect of a Wind attack taken"},
     {"When hit by a Wind attack,", "cancels its effect"}},
    {NullLight, "Null Light",
     {kAuto, "Cancels the effect of a Light attack taken"},
     {"When hit by a Light attack,", "cancels its effect"}},
    {NullDark, "Null Dark",
     {kAuto, "Cancels the effect of a Dark attack taken"},
     {"When hit by a Dark attack,", "cancels its effect"}},
    {Tornado, "Tornado",
     {"Wind attack on the opponent", "5-12 damage"},
     {"Wind attack on the opponent", "5-12 damage"}},
    {Salamander, "Salamander",
     {"Fire attack on the opponent", "Power: the number of Fire skills", "set in the column x 3"},
     {"Fire attack on the opponent", "Power: Fire skills set", "in the column x 3"}},
    {Catfish, "Catfish",
     {"Electric attack on the opponent", "Power equals this skill's AP"},
     {"Electric attack on the opponent", "Power equals this skill's AP"}},
    {StatueThrow, "Statue Toss",
     {"Physical attack on the opponent", "Power: how many times you click", "within a set time"},
     {"Physical attack on the opponent", "Power: clicks made", "within a set time"}},
    {MagesHeart, "Mage's Heart",
     {"Raises the AP of a chosen", "command of the user by 50%"},
     {"Raises the AP of a chosen", "command of the user by 50%"}},
    {Inferno, "Inferno",
     {"Fire attack on everyone", "19 damage"},
     {"Fire attack on everyone", "19 damage"}},
    {Lightning, "Lightning",
     {"Electric attack on the opponent", "Power: the number of Electric skills", "set in the column x 3"},
     {"Electric attack on the opponent", "Power: Electric skills set", "in the column x 3"}},
    {CoralCrown, "Coral Crown",
     {"Heals the user's life by 13-16", "Usable only while the user has", "more life than the opponent"},
     {"Heals the user's life by 13-16", "Usable only while the user has", "more life than the opponent"}},
    {BlizzardSword, "Blizzard Sword",
     {"Ice attack on the opponent: 13 damage", "Usable only while the user has", "less life than the opponent"},
     {"Ice attack on the foe: 13 damage", "Usable only while the user has", "less life than the opponent"}},
    {ManaStone, "Mana Stone",
     {kAuto, "Takes effect at the start of each turn", "Heals as much life as the number",
      "of Mana Stones set in the column"},
     {"Takes effect at each turn start", "Heals as much life as the", "Mana Stones set in the column"},
     {kAuto, "Takes effect at the start of each turn", "Heals life equal to the Mana Stones set in the column"}},
    {Shuffle, "Shuffle",
     {"Shuffles the target's command", "skills into a random order"},
     {"Shuffles the target's command", "skills into a random order"}},
    {Lantern, "Revolving Lamp",
     {"Swaps the command skills in row 10", "of the user and the opponent"},
     {"Swaps the command skills", "in row 10 of the user", "and the opponent"}},
    {TrojanHorse, "Trojan Horse",
     {kAuto, "Takes effect at the end of each turn", "Deals 3 damage to its holder"},
     {"Takes effect at each turn end", "Deals 3 damage to its holder"}},
    {EvilWorm, "Evil Worm",
     {"Dark attack on the opponent: 6 damage", "The opponent's row 1 command skill", "turns into Evil Worm"},
     {"Dark attack on the foe: 6 damage", "The foe's row 1 command skill", "turns into Evil Worm"}},
    {DivinePunishment, "Divine Wrath",
     {"Light attack on the opponent", "Power: the Dark skills the", "opponent holds x 5"},
     {"Light attack on the opponent", "Power: the Dark skills the", "opponent holds x 5"}},
    {LifeDrain, "Life Drain",
     {"Dark attack on the opponent: 6 damage", "If it succeeds,", "heals the user's life by 6"},
     {"Dark attack on the foe: 6 damage", "If it succeeds,", "heals the user's life by 6"}},
    {ElixirOfOblivion, "Oblivion Elixir",
     {"Sacrifices a chosen skill", "Heals 18 life"},
     {"Sacrifices a chosen skill", "Heals 18 life"}},
    {MonsterFish, "Monster Fish",
     {"Ice attack on the opponent: 7 damage", "Side effect: Fire Seal"},
     {"Ice attack on the foe: 7 damage", "Side effect: Fire Seal"}},
    {FireWheel, "Fire Wheel",
     {"Fire attack on the opponent: 7 damage", "Side effect: Ice Seal"},
     {"Fire attack on the foe: 7 damage", "Side effect: Ice Seal"}},
    {ThunderSword, "Thunder Sword",
     {"Electric attack on the opponent: 14 damage", "Usable only while the user has",
      "less life than the opponent"},
     {"Electric attack on foe: 14 dmg", "Usable only while the user has", "less life than the opponent"}},
    {FireBlast, "Fire Blast",
     {"Fire attack on the opponent: 9 damage", "The opponent's row 1 command skill", "turns into Fire Blast"},
     {"Fire attack on the foe: 9 damage", "The foe's row 1 command skill", "turns into Fire Blast"}},
    {FlashBeat, "Flash Beat",
     {"Light attack on the opponent: 5 damage", "If it succeeds,", "destroys every Electric skill"},
     {"Light attack on foe: 5 damage", "If it succeeds, destroys", "every Electric skill"}},
    {StarPiece, "Star Piece",
     {"Heals 3 life", "If it succeeds,", "it repeats until its AP runs out"},
     {"Heals 3 life", "If it succeeds,", "it repeats until AP runs out"}},
    {PhilosophersStone, "Sage's Stone",
     {"Heals the user's life", "Power: the number of Light skills", "set in the column x 3"},
     {"Heals the user's life", "Power: Light skills set", "in the column x 3"}},
    {BulletOfOblivion, "Oblivion Shot",
     {"Sacrifices a chosen skill", "Magic attack on the opponent: 15 damage"},
     {"Sacrifices a chosen skill", "Magic attack on foe: 15 damage"}},
    {SoulSteal, "Soul Steal",
     {"The opponent loses 1 life", "The opponent's maximum life becomes", "its life at this moment"},
     {"The opponent loses 1 life", "The foe's maximum life becomes", "its life at this moment"}},
    {SevenStars, "Seven Stars",
     {kAuto, "Every damage dealt to", "its holder becomes 7"},
     {"Every damage dealt to", "its holder becomes 7"}},
    {WindGodCloth, "Wind God Cloth",
     {"Usable only on odd turns:", "Wind attack on the opponent", "11-13 damage"},
     {"Usable only on odd turns:", "Wind attack on the opponent", "11-13 damage"}},
    {ThunderGodDrum, "Thunder Drum",
     {"Usable only on even turns:", "Electric attack on the opponent", "12 damage"},
     {"Usable only on even turns:", "Electric attack on the opponent", "12 damage"}},
    {MegatonHammer, "Megaton Hammer",
     {"Physical attack on the opponent: 3 damage", "Destroys the opponent's row 10 command skill"},
     {"Physical attack on foe: 3 damage", "Destroys the opponent's", "row 10 command skill"}},
    {SnakeHeart, "Snake Heart",
     {kAuto, "Each time the opponent takes damage,", "the holder of this skill", "heals 1 life"},
     {"Each time the opponent takes", "damage, the holder of this skill", "heals 1 life"},
     {kAuto, "Each time the opponent takes damage,", "the holder of this skill heals 1 life"}},
    {BaroqueStone, "Baroque Stone",
     {"Magic attack on the opponent: 2 damage", "One of the opponent's skills", "turns into another at random"},
     {"Magic attack on foe: 2 damage", "One of the opponent's skills", "turns into another at random"}},
    {Poison, "Poison",
     {"Magic attack on the opponent: 6 damage", "The opponent's maximum life", "drops by 6"},
     {"Magic attack on foe: 7 damage", "The opponent's maximum life", "drops by 7"}},
    {DragonBreath, "Dragon Breath",
     {"Fire attack on the opponent: 16 damage", "As its cost, the user's maximum", "life drops by 16"},
     {"Fire attack on foe: 16 damage", "As its cost, the user's maximum", "life drops by 16"}},
    {Matryoshka, "Matryoshka",
     {"Every [Auto Ability]", "turns into Matryoshka"},
     {"Every [Auto Ability]", "turns into Matryoshka"}},
    {Dispel, "Dispel",
     {"Destroys one [Auto Ability]", "of the opponent at random"},
     {"Destroys one [Auto Ability]", "of the opponent", "at random"}},
    {SpiritStone, "Spirit Stone",
     {"Multiplies the AP of every skill by 2"},
     {"Multiplies every skill's AP by 2"}},
    {Lifeline, "Lifeline",
     {kAuto, "When it takes a fatal blow,", "its holder revives with 1 life", "Then this skill is destroyed"},
     {"When it takes a fatal blow,", "its holder revives with 1 life", "Then this skill is destroyed"},
     {kAuto, "On a fatal blow, its holder revives with 1 life", "Then this skill is destroyed"}},
    {TwilightOrb, "Twilight Orb",
     {"Sets the AP of every skill to 2"},
     {"Sets the AP of every skill to 2"}},
    {NullMagic, "Null Magic",
     {kAuto, "Cancels the effect of a Magic attack taken"},
     {"When hit by a Magic attack,", "cancels its effect"}},
    {Salvage, "Salvage",
     {"Copies the last destroyed skill", "into every empty command row"},
     {"Copies the last destroyed skill", "into every empty command row"}},
}};

// The first row must be id 1 and each later row one more, so kEnglish[id - 1] is the row for id. A
// swapped or missing row stops the build.
constexpr bool rowsInIdOrder() {
  for (int i = 0; i < kSkillCount; ++i)
    if (kEnglish[static_cast<std::size_t>(i)].id != i + 1) return false;
  return true;
}
static_assert(rowsInIdOrder(), "one English row per skill, in SkillId order");

// Counts the leading non-empty lines, stopping at the first empty one. StarPiece's box set {"Heals
// 3 life", "If it succeeds,", "it repeats until its AP runs out", ""} gives 3. The span points
// into kEnglish, which lasts for the program, so it stays valid after the call.
std::span<const std::string_view> shown(const Lines& lines) {
  std::size_t n = 0;
  while (n < lines.size() && !lines[n].empty()) ++n;
  return {lines.data(), n};
}

// Null for any id isSkill refuses. The callers turn that into an empty name or an empty span
// instead of reading outside kEnglish.
const EnglishRow* englishRowOf(SkillId id) {
  return isSkill(id) ? &kEnglish[static_cast<std::size_t>(id - 1)] : nullptr;
}

}  // namespace

// Japanese goes straight to the Japanese overload with the same style, so in English the style
// matters only for the no-skill name. Every other NameStyle gives the row's single name, since the
// Japanese forms that differ by style share one English name.
std::string_view nameOf(SkillId id, NameStyle style, Language language) {
  if (language == Language::Japanese) return nameOf(id, style);
  // This check comes before the row lookup, so the "None" answer does not depend on whether
  // englishRowOf accepts NoSkill. In other styles NoSkill goes to englishRowOf like any other id.
  if (id == NoSkill && style == NameStyle::LastDestroyed) return kNoSkillName;
  const EnglishRow* row = englishRowOf(id);
  // An id without a row gets an empty view rather than one holding a null pointer.
  return row ? row->name : std::string_view{};
}

// The Japanese language is passed to the one-argument overload, which has its own table and
// checks. English box lines come from the row's box set as stored.
std::span<const std::string_view> boxLinesOf(SkillId id, Language language) {
  if (language == Language::Japanese) return boxLinesOf(id);
  const EnglishRow* row = englishRowOf(id);
  return row ? shown(row->box) : std::span<const std::string_view>{};
}

// The result set is the override when one is stored, else the box set. Poison has no override, so
// its result screen shows "drops by 6" from the box set while the panel says 7. Lifeline's
// override rewrites its second and third box lines as one line.
std::span<const std::string_view> resultLinesOf(SkillId id, Language language) {
  if (language == Language::Japanese) return resultLinesOf(id);
  const EnglishRow* row = englishRowOf(id);
  // An id with no row gets an empty span here, as in the other lookups.
  if (!row) return {};
  return row->result[0].empty() ? shown(row->box) : shown(row->result);
}

// Panel lines never fall back to the box set: every row stores its own, and nothing here trims a
// set to three lines.
std::span<const std::string_view> panelLinesOf(SkillId id, Language language) {
  if (language == Language::Japanese) return panelLinesOf(id);
  const EnglishRow* row = englishRowOf(id);
  return row ? shown(row->panel) : std::span<const std::string_view>{};
}

}  // namespace zalmoa
