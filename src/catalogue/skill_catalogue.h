// The 64 skills: identifiers, names, elements, box order and the description lines the screens show.
// Everything here is constant; lookups are pure functions.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "catalogue/language.h"

namespace zalmoa {

// 0 is an empty command slot; 1..64 are skills. Arrays indexed by SkillId hold 66 entries (0..65).
using SkillId = int;
inline constexpr int kSkillCount = 64;
inline constexpr int kSkillIndexCount = 66;

enum Skill : SkillId {
  NoSkill = 0,
  ShockWave = 1,
  FireBullet = 2,
  BubbleAttack = 3,
  Thunder = 4,
  Ichimokuren = 5,
  Sunshine = 6,
  Moonlight = 7,
  Meteor = 8,
  PetalStorm = 9,
  ThunderDragon = 10,
  PoisonSkull = 11,
  Tempest = 12,
  GoronGoron = 13,
  IceBullet = 14,
  Shining = 15,
  DarkMatango = 16,
  NullPhysical = 17,
  NullFire = 18,
  NullIce = 19,
  NullElectric = 20,
  NullWind = 21,
  NullLight = 22,
  NullDark = 23,
  Tornado = 24,
  Salamander = 25,
  Catfish = 26,
  StatueThrow = 27,
  MagesHeart = 28,
  Inferno = 29,
  Lightning = 30,
  CoralCrown = 31,
  BlizzardSword = 32,
  ManaStone = 33,
  Shuffle = 34,
  Lantern = 35,
  TrojanHorse = 36,
  EvilWorm = 37,
  DivinePunishment = 38,
  LifeDrain = 39,
  ElixirOfOblivion = 40,
  MonsterFish = 41,
  FireWheel = 42,
  ThunderSword = 43,
  FireBlast = 44,
  FlashBeat = 45,
  StarPiece = 46,
  PhilosophersStone = 47,
  BulletOfOblivion = 48,
  SoulSteal = 49,
  SevenStars = 50,
  WindGodCloth = 51,
  ThunderGodDrum = 52,
  MegatonHammer = 53,
  SnakeHeart = 54,
  BaroqueStone = 55,
  Poison = 56,
  DragonBreath = 57,
  Matryoshka = 58,
  Dispel = 59,
  SpiritStone = 60,
  Lifeline = 61,
  TwilightOrb = 62,
  NullMagic = 63,
  Salvage = 64,
};

enum class Element : int {
  None = 0,
  Physical = 1,
  Fire = 2,
  Ice = 3,
  Electric = 4,
  Wind = 5,
  Light = 6,
  Dark = 7,
  Magic = 8,
};
inline constexpr int kElementCount = 9;

// True for 1..64. Every lookup below answers sensibly for 0 and 65 too (no name, no element, no lines).
constexpr bool isSkill(SkillId id) { return id >= 1 && id <= kSkillCount; }

// Most screens write a skill's name one way; the skill-name balloon and the description panel's
// last-destroyed row write a few differently.
enum class NameStyle { Standard, SkillBalloon, LastDestroyed };

std::string_view nameOf(SkillId id);          // standard form; "" for 0 and 65
std::string_view nameOf(SkillId id, NameStyle style);  // LastDestroyed names 0 "無し"; no other style names 0
std::string_view salvageNameOf(SkillId id);   // description panel's last-destroyed row: 0 "無し", 37, 54 differ
std::string_view balloonNameOf(SkillId id);   // skill-name balloon: 37 with the full-width dot
Element elementOf(SkillId id);
bool inGroup(SkillId id, Element element);    // the skill's element is `element` (never true for None)
bool isAutoAbility(SkillId id);
Element nullifiesOf(SkillId id);              // the element a Null auto ability cancels, else None
int boxSlotOf(SkillId id);                    // 0 for 0 (and for anything that is not a skill)
SkillId skillAtBoxSlot(int slot);             // boxOrder[slot]; 0 for slot 0 and outside 1..64
int pictureOf(SkillId id);                    // tile of sheet b
std::span<const std::string_view> boxLinesOf(SkillId id);
std::span<const std::string_view> resultLinesOf(SkillId id);
std::span<const std::string_view> panelLinesOf(SkillId id);
std::span<const SkillId> elementGroup(Element element);  // the skills of one element, ascending
std::string_view elementWord(Element element);          // 物理, 火炎 … ; "" for None

// The same texts in a chosen language; Japanese gives exactly the lookups above.
std::string_view nameOf(SkillId id, NameStyle style, Language language);
std::span<const std::string_view> boxLinesOf(SkillId id, Language language);
std::span<const std::string_view> resultLinesOf(SkillId id, Language language);
std::span<const std::string_view> panelLinesOf(SkillId id, Language language);

inline constexpr int kBoxSlotCount = 65;  // slot 0 holds no skill
extern const std::array<SkillId, kBoxSlotCount> boxOrder;

// The 13 auto abilities, ascending.
extern const std::array<SkillId, 13> autoAbilitySet;

// The element groups, ascending. Every rule that counts or acts on "the skills of an element" takes
// its members from these. The 29 skills without an element (the auto abilities among them) are in none.
inline constexpr std::array<SkillId, 3> PhysicalSkills = {GoronGoron, StatueThrow, MegatonHammer};
inline constexpr std::array<SkillId, 7> FireSkills = {FireBullet, Meteor,     Salamander,  Inferno,
                                                      FireWheel,  FireBlast,  DragonBreath};
inline constexpr std::array<SkillId, 5> IceSkills = {BubbleAttack, PetalStorm, IceBullet, BlizzardSword,
                                                     MonsterFish};
inline constexpr std::array<SkillId, 6> ElectricSkills = {Thunder,   ThunderDragon, Catfish,
                                                          Lightning, ThunderSword,  ThunderGodDrum};
inline constexpr std::array<SkillId, 4> WindSkills = {ShockWave, Ichimokuren, Tornado, WindGodCloth};
inline constexpr std::array<SkillId, 3> LightSkills = {Shining, DivinePunishment, FlashBeat};
inline constexpr std::array<SkillId, 4> DarkSkills = {PoisonSkull, DarkMatango, EvilWorm, LifeDrain};
inline constexpr std::array<SkillId, 3> MagicSkills = {BulletOfOblivion, BaroqueStone, Poison};

}  // namespace zalmoa
