// The table of the 64 skills: name, element, kind and place in the skill box, one row per skill, and
// the lookups that read it. The compile-time checks below keep the separate tables (box order,
// auto abilities, element groups) in agreement with the rows.
#include "catalogue/skill_catalogue.h"

namespace zalmoa {
namespace {

using enum Element;

struct Kind {
  bool isAutoAbility;
  Element nullifies;
};
constexpr Kind command{false, None};
constexpr Kind autoAbility{true, None};
constexpr Kind autoNullifying(Element element) { return {true, element}; }

struct SkillRow {
  Skill id;
  std::string_view name;
  Element element;
  Kind kind;
  int boxSlot;
};

constexpr std::array<SkillRow, kSkillCount> skillTable = {{
    // Id               Name                Element   Kind                       Box slot
    {ShockWave,         "衝撃波",           Wind,     command,                   21},
    {FireBullet,        "火炎弾",           Fire,     command,                   12},
    {BubbleAttack,      "バブルアタック",   Ice,      command,                   14},
    {Thunder,           "サンダー",         Electric, command,                   23},
    {Ichimokuren,       "イチモクレン",     Wind,     command,                   20},
    {Sunshine,          "サンシャイン",     None,     command,                   36},
    {Moonlight,         "ムーンライト",     None,     command,                   42},
    {Meteor,            "隕石",             Fire,     command,                    7},
    {PetalStorm,        "花吹雪",           Ice,      command,                   15},
    {ThunderDragon,     "電龍",             Electric, command,                   24},
    {PoisonSkull,       "ドクドクロ",       Dark,     command,                   32},
    {Tempest,           "テンペスト",       None,     command,                   51},
    {GoronGoron,        "ゴロンゴロン",     Physical, command,                    1},
    {IceBullet,         "氷結弾",           Ice,      command,                   16},
    {Shining,           "シャイニング",     Light,    command,                   29},
    {DarkMatango,       "ダークマタンゴ",   Dark,     command,                   33},
    {NullPhysical,      "物理無効",         None,     autoNullifying(Physical),  54},
    {NullFire,          "火炎無効",         None,     autoNullifying(Fire),      56},
    {NullIce,           "氷結無効",         None,     autoNullifying(Ice),       57},
    {NullElectric,      "電撃無効",         None,     autoNullifying(Electric),  58},
    {NullWind,          "疾風無効",         None,     autoNullifying(Wind),      59},
    {NullLight,         "光無効",           None,     autoNullifying(Light),     60},
    {NullDark,          "暗黒無効",         None,     autoNullifying(Dark),      61},
    {Tornado,           "竜巻",             Wind,     command,                   19},
    {Salamander,        "サラマンダ",       Fire,     command,                    8},
    {Catfish,           "ナマズ",           Electric, command,                   25},
    {StatueThrow,       "仏像投げ",         Physical, command,                    3},
    {MagesHeart,        "魔道士の心",       None,     command,                   37},
    {Inferno,           "インフェルノ",     Fire,     command,                    9},
    {Lightning,         "ライトニング",     Electric, command,                   26},
    {CoralCrown,        "珊瑚の王冠",       None,     command,                   41},
    {BlizzardSword,     "吹雪の剣",         Ice,      command,                   17},
    {ManaStone,         "マナストーン",     None,     autoAbility,               53},
    {Shuffle,           "シャッフル",       None,     command,                   43},
    {Lantern,           "走馬灯",           None,     command,                   44},
    {TrojanHorse,       "トロイの木馬",     None,     autoAbility,               52},
    {EvilWorm,          "イビル･ワーム",    Dark,     command,                   34},
    {DivinePunishment,  "天罰",             Light,    command,                   30},
    {LifeDrain,         "ライフドレイン",   Dark,     command,                   35},
    {ElixirOfOblivion,  "忘却の秘薬",       None,     command,                   38},
    {MonsterFish,       "怪魚",             Ice,      command,                   18},
    {FireWheel,         "火炎車輪",         Fire,     command,                   10},
    {ThunderSword,      "雷鳴の剣",         Electric, command,                   27},
    {FireBlast,         "ファイアブラスト", Fire,     command,                   11},
    {FlashBeat,         "フラッシュビート", Light,    command,                   31},
    {StarPiece,         "スターピース",     None,     command,                   39},
    {PhilosophersStone, "賢者の石",         None,     command,                   40},
    {BulletOfOblivion,  "忘却の弾丸",       Magic,    command,                    4},
    {SoulSteal,         "奪魂",             None,     command,                   45},
    {SevenStars,        "七星陣",           None,     autoAbility,               62},
    {WindGodCloth,      "風神の布",         Wind,     command,                   22},
    {ThunderGodDrum,    "雷神の太鼓",       Electric, command,                   28},
    {MegatonHammer,     "メガトンハンマー", Physical, command,                    2},
    {SnakeHeart,        "スネークハート",   None,     autoAbility,               63},
    {BaroqueStone,      "バロックストン",   Magic,    command,                    5},
    {Poison,            "ポイズン",         Magic,    command,                    6},
    {DragonBreath,      "ドラゴンブレス",   Fire,     command,                   13},
    {Matryoshka,        "マトリョーシカ",   None,     command,                   46},
    {Dispel,            "ディスペル",       None,     command,                   47},
    {SpiritStone,       "精霊石",           None,     command,                   48},
    {Lifeline,          "命綱",             None,     autoAbility,               64},
    {TwilightOrb,       "黄昏の宝珠",       None,     command,                   49},
    {NullMagic,         "魔法無効",         None,     autoNullifying(Magic),     55},
    {Salvage,           "サルベージ",       None,     command,                   50},
}};

// The two screens that write a name their own way; every other screen shows the standard name.
struct NameForm {
  SkillId id;
  NameStyle style;
  std::string_view name;
};
constexpr std::array<NameForm, 4> nameForms = {{
    {NoSkill, NameStyle::LastDestroyed, "無し"},
    {EvilWorm, NameStyle::LastDestroyed, "イブル・ワーム"},
    {SnakeHeart, NameStyle::LastDestroyed, "蛇の心"},
    {EvilWorm, NameStyle::SkillBalloon, "イビル・ワーム"},
}};

// Indexed by the element's code.
constexpr std::array<std::string_view, kElementCount> elementWords = {
    "", "物理", "火炎", "氷結", "電撃", "疾風", "光", "暗黒", "魔法"};

constexpr const SkillRow* rowOf(SkillId id) { return isSkill(id) ? &skillTable[id - 1] : nullptr; }

// Slot of every SkillId 0..65, the inverse of boxOrder. An id placed twice or not at all in the box
// order leaves its slot at -1, which the checks below refuse.
constexpr std::array<int, kSkillIndexCount> invertBoxOrder(const std::array<SkillId, kBoxSlotCount>& order) {
  std::array<int, kSkillIndexCount> slotOf{};
  slotOf.fill(-1);
  for (int slot = 0; slot < kBoxSlotCount; ++slot) {
    const SkillId id = order[slot];
    if (id < 0 || id > kSkillCount) return slotOf;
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

constexpr std::array<SkillId, 13> autoAbilitySet = {
    NullPhysical, NullFire, NullIce, NullElectric, NullWind, NullLight, NullDark,
    ManaStone,    TrojanHorse, SevenStars, SnakeHeart, Lifeline, NullMagic,
};

namespace {

constexpr std::array<int, kSkillIndexCount> slotOfSkill = invertBoxOrder(boxOrder);

constexpr bool rowsAreInIdOrder() {
  for (int i = 0; i < kSkillCount; ++i) {
    if (skillTable[i].id != i + 1) return false;
  }
  return true;
}

constexpr bool boxOrderMatchesRows() {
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
    if (next == autoAbilitySet.size() || autoAbilitySet[next] != row.id) return false;
    ++next;
  }
  return next == autoAbilitySet.size();
}

// A group holds, in ascending order, exactly the rows of its element.
template <std::size_t N>
constexpr bool groupMatchesRows(const std::array<SkillId, N>& group, Element element) {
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
static_assert(groupMatchesRows(PhysicalSkills, Physical) && groupMatchesRows(FireSkills, Fire) &&
              groupMatchesRows(IceSkills, Ice) && groupMatchesRows(ElectricSkills, Electric) &&
              groupMatchesRows(WindSkills, Wind) && groupMatchesRows(LightSkills, Light) &&
              groupMatchesRows(DarkSkills, Dark) && groupMatchesRows(MagicSkills, Magic));

}  // namespace

std::string_view nameOf(SkillId id) {
  const SkillRow* row = rowOf(id);
  return row ? row->name : std::string_view{};
}

std::string_view nameOf(SkillId id, NameStyle style) {
  for (const NameForm& form : nameForms) {
    if (form.id == id && form.style == style) return form.name;
  }
  return nameOf(id);
}

std::string_view salvageNameOf(SkillId id) { return nameOf(id, NameStyle::LastDestroyed); }
std::string_view balloonNameOf(SkillId id) { return nameOf(id, NameStyle::SkillBalloon); }

Element elementOf(SkillId id) {
  const SkillRow* row = rowOf(id);
  return row ? row->element : None;
}

bool inGroup(SkillId id, Element element) { return element != None && elementOf(id) == element; }

bool isAutoAbility(SkillId id) {
  const SkillRow* row = rowOf(id);
  return row && row->kind.isAutoAbility;
}

Element nullifiesOf(SkillId id) {
  const SkillRow* row = rowOf(id);
  return row ? row->kind.nullifies : None;
}

int boxSlotOf(SkillId id) { return isSkill(id) ? slotOfSkill[id] : 0; }

SkillId skillAtBoxSlot(int slot) { return slot >= 1 && slot < kBoxSlotCount ? boxOrder[slot] : NoSkill; }

// Tile k of b.bmp pictures skill k; tile 0 serves an empty slot.
int pictureOf(SkillId id) { return isSkill(id) ? id : 0; }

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

std::string_view elementWord(Element element) {
  const int code = static_cast<int>(element);
  return code >= 0 && code < kElementCount ? elementWords[code] : std::string_view{};
}

}  // namespace zalmoa
