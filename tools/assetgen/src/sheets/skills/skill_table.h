// The 64 skills as their cards show them: the colour of the card frame and the
// kind of effect (which decides the card's corner badge). Their ids and names
// are the game's own, from its skill catalogue.
#pragma once

#include "catalogue/skill_catalogue.h"
#include "paint/palette.h"

namespace assetgen {

enum class SkillKind { Attack, Heal, Boost, Field, Column, Auto };

struct SkillCardInfo {
  zalmoa::Skill skill;
  Element element;  // the colour of the card frame
  SkillKind kind;
};

const SkillCardInfo& skillCard(int id);  // id 1..64

}  // namespace assetgen
