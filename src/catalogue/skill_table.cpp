// The table of the 64 skills: element, kind and place in the skill box, one row per skill, and the
// lookups that read it; their names and descriptions are the translation files' (skill_texts.cpp).
// The compile-time checks below keep the separate tables (box order, auto abilities, element
// groups) in agreement with the rows.
#include "catalogue/skill_catalogue.h"

namespace zalmoa {
namespace {

using enum Element;

// A skill's kind: commands carry false and None, and an auto ability that cancels an element names
// it in nullifies; in the table every such row has None as its own element.
struct Kind {
  bool isAutoAbility;
  Element nullifies;
};
constexpr Kind command{false, None};
constexpr Kind autoAbility{true, None};
constexpr Kind autoNullifying(Element element) { return {true, element}; }

// One skill's fixed facts; boxSlot must equal the skill's index in boxOrder, which
// boxOrderMatchesRows checks at compile time.
struct SkillRow {
  Skill id;
  Element element;
  Kind kind;
  int boxSlot;
};

// Row i holds the skill whose id is i + 1, so rowOf reaches a row by indexing instead of
// searching. Adding or moving a skill means changing its row, its boxOrder entry, its element
// group and, for an auto ability, its autoAbilitySet entry together, or a static_assert below
// stops the build.
constexpr std::array<SkillRow, kSkillCount> skillTable = {{
    // Id               Element   Kind                       Box slot
    {ShockWave,         Wind,     command,                   21},
    {FireBullet,        Fire,     command,                   12},
    {BubbleAttack,      Ice,      command,                   14},
    {Thunder,           Electric, command,                   23},
    {Ichimokuren,       Wind,     command,                   20},
    {Sunshine,          None,     command,                   36},
    {Moonlight,         None,     command,                   42},
    {Meteor,            Fire,     command,                    7},
    {PetalStorm,        Ice,      command,                   15},
    {ThunderDragon,     Electric, command,                   24},
    {PoisonSkull,       Dark,     command,                   32},
    {Tempest,           None,     command,                   51},
    {GoronGoron,        Physical, command,                    1},
    {IceBullet,         Ice,      command,                   16},
    {Shining,           Light,    command,                   29},
    {DarkMatango,       Dark,     command,                   33},
    {NullPhysical,      None,     autoNullifying(Physical),  54},
    {NullFire,          None,     autoNullifying(Fire),      56},
    {NullIce,           None,     autoNullifying(Ice),       57},
    {NullElectric,      None,     autoNullifying(Electric),  58},
    {NullWind,          None,     autoNullifying(Wind),      59},
    {NullLight,         None,     autoNullifying(Light),     60},
    {NullDark,          None,     autoNullifying(Dark),      61},
    {Tornado,           Wind,     command,                   19},
    {Salamander,        Fire,     command,                    8},
    {Catfish,           Electric, command,                   25},
    {StatueThrow,       Physical, command,                    3},
    {MagesHeart,        None,     command,                   37},
    {Inferno,           Fire,     command,                    9},
    {Lightning,         Electric, command,                   26},
    {CoralCrown,        None,     command,                   41},
    {BlizzardSword,     Ice,      command,                   17},
    {ManaStone,         None,     autoAbility,               53},
    {Shuffle,           None,     command,                   43},
    {Lantern,           None,     command,                   44},
    {TrojanHorse,       None,     autoAbility,               52},
    {EvilWorm,          Dark,     command,                   34},
    {DivinePunishment,  Light,    command,                   30},
    {LifeDrain,         Dark,     command,                   35},
    {ElixirOfOblivion,  None,     command,                   38},
    {MonsterFish,       Ice,      command,                   18},
    {FireWheel,         Fire,     command,                   10},
    {ThunderSword,      Electric, command,                   27},
    {FireBlast,         Fire,     command,                   11},
    {FlashBeat,         Light,    command,                   31},
    {StarPiece,         None,     command,                   39},
    {PhilosophersStone, None,     command,                   40},
    {BulletOfOblivion,  Magic,    command,                    4},
    {SoulSteal,         None,     command,                   45},
    {SevenStars,        None,     autoAbility,               62},
    {WindGodCloth,      Wind,     command,                   22},
    {ThunderGodDrum,    Electric, command,                   28},
    {MegatonHammer,     Physical, command,                    2},
    {SnakeHeart,        None,     autoAbility,               63},
    {BaroqueStone,      Magic,    command,                    5},
    {Poison,            Magic,    command,                    6},
    {DragonBreath,      Fire,     command,                   13},
    {Matryoshka,        None,     command,                   46},
    {Dispel,            None,     command,                   47},
    {SpiritStone,       None,     command,                   48},
    {Lifeline,          None,     autoAbility,               64},
    {TwilightOrb,       None,     command,                   49},
    {NullMagic,         None,     autoNullifying(Magic),     55},
    {Salvage,           None,     command,                   50},
}};

// Indexed by the element's code.
constexpr std::array<std::string_view, kElementCount> elementWords = {
    "", "物理", "火炎", "氷結", "電撃", "疾風", "光", "暗黒", "魔法"};

// Ids that isSkill refuses give nullptr, and each lookup below turns that into its own default
// (None, false or 0) instead of reading outside the table.
constexpr const SkillRow* rowOf(SkillId id) { return isSkill(id) ? &skillTable[id - 1] : nullptr; }

// Slot of every SkillId 0..65, the inverse of boxOrder. An id placed twice or not at all in the box
// order leaves its slot at -1, which the checks below refuse.
constexpr std::array<int, kSkillIndexCount> invertBoxOrder(const std::array<SkillId, kBoxSlotCount>& order) {
  // Slot 0 belongs to NoSkill, so every id, NoSkill included, starts at -1 and gets a non-negative
  // slot only from exactly one appearance.
  std::array<int, kSkillIndexCount> slotOf{};
  slotOf.fill(-1);
  for (int slot = 0; slot < kBoxSlotCount; ++slot) {
    const SkillId id = order[slot];
    // An id outside 0..kSkillCount would index past slotOf, so filling stops here; every id whose
    // entry would have come later stays at -1.
    if (id < 0 || id > kSkillCount) return slotOf;
    // A second appearance marks the id -2, and any later one keeps it there. For example,
    // GoronGoron at slots 1 and 20 ends at -2, which matches no row's boxSlot.
    slotOf[id] = slotOf[id] == -1 ? slot : -2;
  }
  return slotOf;
}

}  // namespace

// By box column, 16 slots each, top to bottom: Physical, Magic, Fire, Ice, Wind, Electric, Light and
// Dark attacks, then the skills without an element, then the auto abilities.
constexpr std::array<SkillId, kBoxSlotCount> boxOrder = {
    NoSkill,
    GoronGoron, MegatonHammer, StatueThrow, BulletOfOblivion, BaroqueStone, Poison, Meteor, Salamander,
    Inferno, FireWheel, FireBlast, FireBullet, DragonBreath, BubbleAttack, PetalStorm, IceBullet,
    BlizzardSword, MonsterFish, Tornado, Ichimokuren, ShockWave, WindGodCloth, Thunder, ThunderDragon,
    Catfish, Lightning, ThunderSword, ThunderGodDrum, Shining, DivinePunishment, FlashBeat, PoisonSkull,
    DarkMatango, EvilWorm, LifeDrain, Sunshine, MagesHeart, ElixirOfOblivion, StarPiece, PhilosophersStone,
    CoralCrown, Moonlight, Shuffle, Lantern, SoulSteal, Matryoshka, Dispel, SpiritStone,
    TwilightOrb, Salvage, Tempest, TrojanHorse, ManaStone, NullPhysical, NullMagic, NullFire,
    NullIce, NullElectric, NullWind, NullLight, NullDark, SevenStars, SnakeHeart, Lifeline,
};

// The auto abilities in row order, not box order: NullMagic comes last here because its row is
// near the end of skillTable, though its box slot is 55.
constexpr std::array<SkillId, 13> autoAbilitySet = {
    NullPhysical, NullFire, NullIce, NullElectric, NullWind, NullLight, NullDark,
    ManaStone,    TrojanHorse, SevenStars, SnakeHeart, Lifeline, NullMagic,
};

namespace {

// Built at compile time from boxOrder; boxSlotOf reads it.
constexpr std::array<int, kSkillIndexCount> slotOfSkill = invertBoxOrder(boxOrder);

// rowOf's id - 1 indexing depends on this holding.
constexpr bool rowsAreInIdOrder() {
  for (int i = 0; i < kSkillCount; ++i) {
    if (skillTable[i].id != i + 1) return false;
  }
  return true;
}

constexpr bool boxOrderMatchesRows() {
  // Slot 0 must hold NoSkill and NoSkill must appear nowhere else (a second one would read -2).
  // Then each row must find its skill at its own boxSlot; Meteor's row says 7, and boxOrder[7] is
  // Meteor.
  if (boxOrder[0] != NoSkill || slotOfSkill[NoSkill] != 0) return false;
  for (const SkillRow& row : skillTable) {
    if (slotOfSkill[row.id] != row.boxSlot) return false;
  }
  return true;
}

constexpr bool autoAbilitySetMatchesRows() {
  std::size_t next = 0;
  for (const SkillRow& row : skillTable) {
    if (!row.kind.isAutoAbility) continue;
    // Testing next against the size first keeps a table with more auto abilities than the set from
    // reading past its end; the final comparison rejects a set with entries left over.
    if (next == autoAbilitySet.size() || autoAbilitySet[next] != row.id) return false;
    ++next;
  }
  return next == autoAbilitySet.size();
}

// A group holds, in ascending order, exactly the rows of its element.
template <std::size_t N>
constexpr bool groupMatchesRows(const std::array<SkillId, N>& group, Element element) {
  // Rows are in id order, so a group must list its element's skills as they appear in skillTable.
  // For Magic, that is exactly BulletOfOblivion, BaroqueStone and Poison.
  std::size_t next = 0;
  for (const SkillRow& row : skillTable) {
    if (row.element != element) continue;
    if (next == N || group[next] != row.id) return false;
    ++next;
  }
  return next == N;
}

static_assert(rowsAreInIdOrder());
static_assert(boxOrderMatchesRows());
static_assert(autoAbilitySetMatchesRows());
// None has no group to check: the elementless skills, the Null auto abilities among them, belong
// to no group, so NullFire is not in FireSkills.
static_assert(groupMatchesRows(PhysicalSkills, Physical) && groupMatchesRows(FireSkills, Fire) &&
              groupMatchesRows(IceSkills, Ice) && groupMatchesRows(ElectricSkills, Electric) &&
              groupMatchesRows(WindSkills, Wind) && groupMatchesRows(LightSkills, Light) &&
              groupMatchesRows(DarkSkills, Dark) && groupMatchesRows(MagicSkills, Magic));

}  // namespace

// Non-skill ids read as None, the same as skills without an element, so this result alone does not
// tell the two apart.
Element elementOf(SkillId id) {
  const SkillRow* row = rowOf(id);
  return row ? row->element : None;
}

// The None test keeps elementless skills and non-skill ids, which elementOf reports as None, out
// of a None group: inGroup(Sunshine, None) is false.
bool inGroup(SkillId id, Element element) { return element != None && elementOf(id) == element; }

bool isAutoAbility(SkillId id) {
  const SkillRow* row = rowOf(id);
  return row && row->kind.isAutoAbility;
}

// The element a Null auto ability cancels; NullIce gives Ice. Commands, the other auto abilities
// and non-skill ids give None.
Element nullifiesOf(SkillId id) {
  const SkillRow* row = rowOf(id);
  return row ? row->kind.nullifies : None;
}

// Non-skill ids get 0, which is also NoSkill's slot; Meteor gives 7.
int boxSlotOf(SkillId id) { return isSkill(id) ? slotOfSkill[id] : 0; }

// Slot 0 and slots outside the box give NoSkill; slot 19 gives Tornado.
SkillId skillAtBoxSlot(int slot) { return slot >= 1 && slot < kBoxSlotCount ? boxOrder[slot] : NoSkill; }

// Tile k of b.bmp pictures skill k; tile 0 serves an empty slot.
int pictureOf(SkillId id) { return isSkill(id) ? id : 0; }

// Returns the same group arrays the static_asserts checked against the rows; None, which has no
// group, gives an empty span.
std::span<const SkillId> elementGroup(Element element) {
  switch (element) {
    case Physical: return PhysicalSkills;
    case Fire: return FireSkills;
    case Ice: return IceSkills;
    case Electric: return ElectricSkills;
    case Wind: return WindSkills;
    case Light: return LightSkills;
    case Dark: return DarkSkills;
    case Magic: return MagicSkills;
    case None: break;
  }
  return {};
}

// The element's code indexes elementWords directly, so the words must follow the enumeration's
// order; a code outside the array gives an empty view.
std::string_view elementWord(Element element) {
  const int code = static_cast<int>(element);
  return code >= 0 && code < kElementCount ? elementWords[code] : std::string_view{};
}

}  // namespace zalmoa
