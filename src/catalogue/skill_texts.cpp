// The skills' names and description lines in a language, read from its table of texts; the lookups
// without a language are the Japanese ones, the design's own.
#include "catalogue/skill_catalogue.h"
#include "catalogue/text_table.h"

namespace zalmoa {

std::string_view nameOf(SkillId id, NameStyle style, Language language) {
  return nameIn(textsOf(language), id, style);
}

std::span<const std::string_view> boxLinesOf(SkillId id, Language language) {
  return boxLinesIn(textsOf(language), id);
}

std::span<const std::string_view> resultLinesOf(SkillId id, Language language) {
  return resultLinesIn(textsOf(language), id);
}

std::span<const std::string_view> panelLinesOf(SkillId id, Language language) {
  return cardLinesIn(textsOf(language), id);
}

std::string_view nameOf(SkillId id) { return nameOf(id, NameStyle::Standard, Language::Japanese); }
std::string_view nameOf(SkillId id, NameStyle style) { return nameOf(id, style, Language::Japanese); }
std::string_view salvageNameOf(SkillId id) { return nameOf(id, NameStyle::LastDestroyed); }
std::string_view balloonNameOf(SkillId id) { return nameOf(id, NameStyle::SkillBalloon); }
std::span<const std::string_view> boxLinesOf(SkillId id) { return boxLinesOf(id, Language::Japanese); }
std::span<const std::string_view> resultLinesOf(SkillId id) { return resultLinesOf(id, Language::Japanese); }
std::span<const std::string_view> panelLinesOf(SkillId id) { return panelLinesOf(id, Language::Japanese); }

}  // namespace zalmoa
