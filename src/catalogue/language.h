// The language the screens are drawn in. Japanese is the game as designed; English is a translation
// of every text, drawn at the same places, sizes and colours. The language only chooses strings: no
// rule, timing, picture or saved value depends on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zalmoa {

enum class Language : std::uint8_t { Japanese, English };
inline constexpr Language kLanguages[] = {Language::Japanese, Language::English};

// "ja" and "en", as the command line and the settings file write them.
constexpr std::string_view codeOf(Language language) { return language == Language::English ? "en" : "ja"; }
constexpr std::optional<Language> languageOfCode(std::string_view code) {
  if (code == "ja") return Language::Japanese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

}  // namespace zalmoa
