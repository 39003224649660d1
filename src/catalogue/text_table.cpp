// The languages the game is built with, found by their codes, and the msgctxt of each place.
#include "catalogue/text_table.h"

namespace zalmoa {

std::string contextOf(TextPlace place) {
  const std::string n = std::to_string(place.index);
  switch (place.kind) {
    case TextKind::Caption: return "window title";
    case TextKind::Phrase: {
      // Stage labels are tried first. An index at or past StageLabel1 becomes a stage label, one
      // at or past OpponentName1 but below it becomes an opponent name, and any lower index gets
      // its kPhraseNames entry. StageLabel1 + 16 gives "stage 17 label".
      const int opponent = place.index - static_cast<int>(Phrase::OpponentName1);
      const int label = place.index - static_cast<int>(Phrase::StageLabel1);
      if (label >= 0) return "stage " + std::to_string(label + 1) + " label";
      if (opponent >= 0) return "opponent " + std::to_string(opponent + 1) + " name";
      return "phrase " + std::string(kPhraseNames[static_cast<std::size_t>(place.index)]);
    }
    case TextKind::SkillName: return "skill " + n + " name";
    case TextKind::BalloonName: return "skill " + n + " balloon name";
    case TextKind::LastDestroyedName: return "skill " + n + " last-destroyed name";
    case TextKind::BoxLines: return "skill " + n + " box description";
    case TextKind::CardLines: return "skill " + n + " card description";
    case TextKind::ResultLines: return "skill " + n + " result description";
  }
  return {};
}

const TextTable& textsOf(Language language) {
  const auto at = static_cast<std::size_t>(language);
  // A value past the built tables falls back to the first table instead of indexing out of range.
  return at < kTextTables.size() ? kTextTables[at] : kTextTables[0];
}

std::string_view codeOf(Language language) { return textsOf(language).code; }

std::optional<Language> languageOfCode(std::string_view code) {
  // The first language whose table carries the code wins; an unknown code gives nullopt.
  for (const Language language : kLanguages)
    if (codeOf(language) == code) return language;
  return std::nullopt;
}

}  // namespace zalmoa
