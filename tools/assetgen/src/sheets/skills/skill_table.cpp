/*
 * Maps each skill id to what its card shows, a frame element and an effect kind, read from one
 * compile-time table. Row i of kCards must hold the skill whose id is i + 1, and inIdOrder checks
 * this while compiling. skillCard turns a 1-based id into that row once zalmoa::isSkill accepts
 * it, and throws otherwise.
 */
#include "sheets/skills/skill_table.h"

#include <array>
#include <stdexcept>

namespace assetgen {
namespace {

using E = Element;
using K = SkillKind;
using enum zalmoa::Skill;
// Non-attack skills take the colour of what they do: heals Light, AP and column
// tricks Magic, immunities the element they block.
constexpr std::array<SkillCardInfo, zalmoa::kSkillCount> kCards{{
    {ShockWave,          E::Wind,      K::Attack},
    {FireBullet,         E::Fire,      K::Attack},
    {BubbleAttack,       E::Ice,       K::Attack},
    {Thunder,            E::Electric,  K::Attack},
    {Ichimokuren,        E::Wind,      K::Attack},
    {Sunshine,           E::Light,     K::Heal},
    {Moonlight,          E::Magic,     K::Boost},
    {Meteor,             E::Fire,      K::Attack},
    {PetalStorm,         E::Ice,       K::Attack},
    {ThunderDragon,      E::Electric,  K::Attack},
    {PoisonSkull,        E::Dark,      K::Attack},
    {Tempest,            E::Wind,      K::Field},
    {GoronGoron,         E::Physical,  K::Attack},
    {IceBullet,          E::Ice,       K::Attack},
    {Shining,            E::Light,     K::Attack},
    {DarkMatango,        E::Dark,      K::Attack},
    {NullPhysical,       E::Physical,  K::Auto},
    {NullFire,           E::Fire,      K::Auto},
    {NullIce,            E::Ice,       K::Auto},
    {NullElectric,       E::Electric,  K::Auto},
    {NullWind,           E::Wind,      K::Auto},
    {NullLight,          E::Light,     K::Auto},
    {NullDark,           E::Dark,      K::Auto},
    {Tornado,            E::Wind,      K::Attack},
    {Salamander,         E::Fire,      K::Attack},
    {Catfish,            E::Electric,  K::Attack},
    {StatueThrow,        E::Physical,  K::Attack},
    {MagesHeart,         E::Magic,     K::Boost},
    {Inferno,            E::Fire,      K::Field},
    {Lightning,          E::Electric,  K::Attack},
    {CoralCrown,         E::Light,     K::Heal},
    {BlizzardSword,      E::Ice,       K::Attack},
    {ManaStone,          E::Light,     K::Auto},
    {Shuffle,            E::Magic,     K::Column},
    {Lantern,            E::Magic,     K::Column},
    {TrojanHorse,        E::Physical,  K::Auto},
    {EvilWorm,           E::Dark,      K::Attack},
    {DivinePunishment,   E::Light,     K::Attack},
    {LifeDrain,          E::Dark,      K::Attack},
    {ElixirOfOblivion,   E::Magic,     K::Heal},
    {MonsterFish,        E::Ice,       K::Attack},
    {FireWheel,          E::Fire,      K::Attack},
    {ThunderSword,       E::Electric,  K::Attack},
    {FireBlast,          E::Fire,      K::Attack},
    {FlashBeat,          E::Light,     K::Attack},
    {StarPiece,          E::Light,     K::Heal},
    {PhilosophersStone,  E::Light,     K::Heal},
    {BulletOfOblivion,   E::Magic,     K::Attack},
    {SoulSteal,          E::None,      K::Attack},
    {SevenStars,         E::Magic,     K::Auto},
    {WindGodCloth,       E::Wind,      K::Attack},
    {ThunderGodDrum,     E::Electric,  K::Attack},
    {MegatonHammer,      E::Physical,  K::Attack},
    {SnakeHeart,         E::Wind,      K::Auto},
    {BaroqueStone,       E::Magic,     K::Attack},
    {Poison,             E::Magic,     K::Attack},
    {DragonBreath,       E::Fire,      K::Attack},
    {Matryoshka,         E::None,      K::Column},
    {Dispel,             E::Magic,     K::Column},
    {SpiritStone,        E::Magic,     K::Boost},
    {Lifeline,           E::Light,     K::Auto},
    {TwilightOrb,        E::Magic,     K::Field},
    {NullMagic,          E::Magic,     K::Auto},
    {Salvage,            E::None,      K::Column},
}};

// Checks every row at compile time; for example, index 23 must hold Tornado, id 24. A short
// initializer list leaves the trailing rows zero-initialized, and a skill value of 0 never equals
// i + 1, so those rows fail too.
constexpr bool inIdOrder() {
  for (int i = 0; i < zalmoa::kSkillCount; ++i)
    if (kCards[static_cast<size_t>(i)].skill != i + 1) return false;
  return true;
}
// The assertion runs at compile time, so a missing, duplicated or reordered row is a build error
// rather than a wrong card at run time.
static_assert(inIdOrder(), "one card per skill, in the order of the game's skill ids");

}  // namespace

// Returns a reference into the static table, which stays valid for the whole run. Ids that
// zalmoa::isSkill rejects, such as 0, raise std::out_of_range.
const SkillCardInfo& skillCard(int id) {
  if (!zalmoa::isSkill(id)) throw std::out_of_range("skill id");
  // Ids are 1-based and rows 0-based: id 1 reads ShockWave at index 0, and id 64 reads Salvage at
  // index 63.
  return kCards[static_cast<size_t>(id - 1)];
}

}  // namespace assetgen
