// The 64 skills as their cards show them: name, element colour and the
// kind of effect (which decides the card's corner badge).
#pragma once

#include "paint/palette.h"

namespace assetgen {

enum class SkillKind { Attack, Heal, Boost, Field, Column, Auto };

struct SkillCardInfo {
  int id;
  const char* identifier;
  const char* name;
  Element element;  // the colour of the card frame
  SkillKind kind;
};

constexpr int kSkillCount = 64;
const SkillCardInfo& skillCard(int id);  // id 1..64

}  // namespace assetgen
