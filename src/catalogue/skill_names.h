// The skills and elements by their identifiers, as scripts write them ("set player.row.1.skill
// Inferno", "set battle.pendingElement Fire"). NoSkill names the empty row.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "catalogue/skill_catalogue.h"

namespace zalmoa {

// Pairs each Skill value with its enumerator's name as text: 65 entries in ascending value order
// from NoSkill (0) to Salvage (64), so entry i holds skill i. A skill added to the enumeration
// needs its pair added here in the same place.
inline constexpr std::pair<std::string_view, Skill> kSkillNames[] = {
    {"NoSkill", NoSkill},
    {"ShockWave", ShockWave},
    {"FireBullet", FireBullet},
    {"BubbleAttack", BubbleAttack},
    {"Thunder", Thunder},
    {"Ichimokuren", Ichimokuren},
    {"Sunshine", Sunshine},
    {"Moonlight", Moonlight},
    {"Meteor", Meteor},
    {"PetalStorm", PetalStorm},
    {"ThunderDragon", ThunderDragon},
    {"PoisonSkull", PoisonSkull},
    {"Tempest", Tempest},
    {"GoronGoron", GoronGoron},
    {"IceBullet", IceBullet},
    {"Shining", Shining},
    {"DarkMatango", DarkMatango},
    {"NullPhysical", NullPhysical},
    {"NullFire", NullFire},
    {"NullIce", NullIce},
    {"NullElectric", NullElectric},
    {"NullWind", NullWind},
    {"NullLight", NullLight},
    {"NullDark", NullDark},
    {"Tornado", Tornado},
    {"Salamander", Salamander},
    {"Catfish", Catfish},
    {"StatueThrow", StatueThrow},
    {"MagesHeart", MagesHeart},
    {"Inferno", Inferno},
    {"Lightning", Lightning},
    {"CoralCrown", CoralCrown},
    {"BlizzardSword", BlizzardSword},
    {"ManaStone", ManaStone},
    {"Shuffle", Shuffle},
    {"Lantern", Lantern},
    {"TrojanHorse", TrojanHorse},
    {"EvilWorm", EvilWorm},
    {"DivinePunishment", DivinePunishment},
    {"LifeDrain", LifeDrain},
    {"ElixirOfOblivion", ElixirOfOblivion},
    {"MonsterFish", MonsterFish},
    {"FireWheel", FireWheel},
    {"ThunderSword", ThunderSword},
    {"FireBlast", FireBlast},
    {"FlashBeat", FlashBeat},
    {"StarPiece", StarPiece},
    {"PhilosophersStone", PhilosophersStone},
    {"BulletOfOblivion", BulletOfOblivion},
    {"SoulSteal", SoulSteal},
    {"SevenStars", SevenStars},
    {"WindGodCloth", WindGodCloth},
    {"ThunderGodDrum", ThunderGodDrum},
    {"MegatonHammer", MegatonHammer},
    {"SnakeHeart", SnakeHeart},
    {"BaroqueStone", BaroqueStone},
    {"Poison", Poison},
    {"DragonBreath", DragonBreath},
    {"Matryoshka", Matryoshka},
    {"Dispel", Dispel},
    {"SpiritStone", SpiritStone},
    {"Lifeline", Lifeline},
    {"TwilightOrb", TwilightOrb},
    {"NullMagic", NullMagic},
    {"Salvage", Salvage},
};
// The unnamed Skill parameter only selects this overload, so code generic over an enumeration type
// T can call enumNames(T{}) and get the matching table. The span views the static array rather
// than copying it.
constexpr std::span<const std::pair<std::string_view, Skill>> enumNames(Skill) { return kSkillNames; }

// The nine elements, None (0) through Magic (8), in value order like the skills' table, matching
// kElementCount.
inline constexpr std::pair<std::string_view, Element> kElementNames[] = {
    {"None", Element::None},         {"Physical", Element::Physical}, {"Fire", Element::Fire},
    {"Ice", Element::Ice},           {"Electric", Element::Electric}, {"Wind", Element::Wind},
    {"Light", Element::Light},       {"Dark", Element::Dark},         {"Magic", Element::Magic},
};
// The Element counterpart of the Skill overload: the argument's type selects the table, and its
// value is never read.
constexpr std::span<const std::pair<std::string_view, Element>> enumNames(Element) { return kElementNames; }

}  // namespace zalmoa
