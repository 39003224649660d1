/*
 * Turns battle events into log lines. BattleEventLine picks a phrase for the event's kind, gathers
 * the fighter, skill, cause, element and number texts, and passes them to FillPhrase, which copies
 * the phrase into the caller's buffer with each {n} slot replaced. Append does all the copying and
 * ends the line at the buffer's end without splitting a UTF-8 character. The returned view points
 * into out, so it holds only until that buffer is written again.
 */
#include "battle/screen/battle_log_lines.h"

#include <array>
#include <cstdio>

#include "catalogue/skill_catalogue.h"

namespace zalmoa {
namespace {

// Copies text into out from `at`, never splitting a character; returns the new end. A text that
// does not fit whole is cut, and the line ends there: `cut` is set.
std::size_t Append(std::span<char> out, std::size_t at, std::string_view text, bool& cut) {
  std::size_t n = text.size();
  // When the text overruns, n becomes the room left, then backs off while text[n] is a UTF-8
  // continuation byte, so the copy ends just before a character's first byte. With one byte of
  // room and "é" (0xC3 0xA9), n goes 1 → 0, nothing is copied, and cut still ends the line.
  if (at + n > out.size()) {
    cut = true;
    n = out.size() - at;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;  // text[n] starts the cut
  }
  for (std::size_t i = 0; i < n; ++i) out[at + i] = text[i];
  return at + n;
}

std::string_view fighterName(Side side, int stage, Language language) {
  return side == Side::Player ? phraseOf(Phrase::PlayerName, language) : opponentNameOf(stage, language);
}

std::string_view elementName(Element element, Language language) {
  const int e = static_cast<int>(element);
  if (e < 1 || e >= kElementCount) return "";
  // Element phrases run in order from ElementPhysical: element 1 maps to it, element 2 to the
  // next. Values outside 1 to kElementCount-1 give an empty name, which Damage lines treat as a
  // plain blow.
  return phraseOf(Phrase(static_cast<int>(Phrase::ElementPhysical) + e - 1), language);
}

std::string_view skillName(SkillId skill, Language language) { return nameOf(skill, NameStyle::Standard, language); }

std::string_view sealName(Element element, Language language) {
  // Every element but Ice gets the fire seal's phrase.
  return phraseOf(element == Element::Ice ? Phrase::IceSealed : Phrase::FireSealed, language);
}

}  // namespace

std::string_view FillPhrase(std::string_view phrase, std::span<const std::string_view> values, std::span<char> out) {
  std::size_t at = 0;
  bool cut = false;
  for (std::size_t i = 0; i < phrase.size() && !cut;) {
    // A slot is exactly one digit 1–9 in braces, and {1} takes values[0]. A slot past the values,
    // such as {5} with four, is copied one character at a time and so stays as written.
    const bool slot = phrase[i] == '{' && i + 2 < phrase.size() && phrase[i + 1] >= '1' && phrase[i + 1] <= '9' &&
                      phrase[i + 2] == '}';
    const std::size_t index = slot ? static_cast<std::size_t>(phrase[i + 1] - '1') : 0;
    if (slot && index < values.size()) {
      at = Append(out, at, values[index], cut);
      i += 3;
    } else {
      at = Append(out, at, phrase.substr(i, 1), cut);
      i += 1;
    }
  }
  return {out.data(), at};
}

std::string_view BattleEventLine(const BattleEvent& event, int stage, Language language, std::span<char> out) {
  using K = BattleEventKind;
  std::array<char, 16> number{};
  std::snprintf(number.data(), number.size(), "%d", event.value);
  const std::string_view value(number.data());
  const std::string_view who = fighterName(event.side, stage, language);
  const std::string_view skill = skillName(event.skill, language);
  const std::string_view cause = skillName(event.cause, language);
  const std::string_view element = elementName(event.element, language);
  const auto fill = [&](Phrase phrase, std::initializer_list<std::string_view> values) {
    return FillPhrase(phraseOf(phrase, language), std::span(values.begin(), values.size()), out);
  };
  switch (event.kind) {
    case K::Used: return fill(Phrase::LogUsed, {who, skill});
    case K::Damage:
      if (element.empty()) return fill(Phrase::LogBlow, {who, value, skill});
      return fill(Phrase::LogDamage, {who, value, element, skill});
    case K::Nullified: return fill(Phrase::LogNullified, {who, cause, skill, element});
    case K::Heal: return fill(Phrase::LogHeal, {who, value, skill});
    case K::Destroyed: return fill(Phrase::LogDestroyed, {who, skill, cause});
    case K::ApDrained: return fill(Phrase::LogApDrained, {who, value, skill});
    case K::SealSet: return fill(Phrase::LogSealSet, {who, sealName(event.element, language), skill});
    case K::SealLifted: return fill(Phrase::LogSealLifted, {who, sealName(event.element, language)});
    case K::LifelineRevived: return fill(Phrase::LogLifeline, {who});
    case K::Transformed: return fill(Phrase::LogTransformed, {who, value, skill, cause});
    case K::MaxLifeCut: return fill(Phrase::LogMaxLife, {who, value, skill});
  }
  // A kind outside the switch gives an empty line.
  return {};
}

}  // namespace zalmoa
