// The language the screens are drawn in. Japanese is the game as designed; English is a translation
// of every text, drawn at the same places, sizes and colours. Each language is a translation file
// in po/ that the build compiles in (text_table.h); a language beyond the two named here is the
// value of its place in the build's list. The language chooses strings and the title's two
// letters: no rule, timing or saved value depends on it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zalmoa {

enum class Language : std::uint8_t { Japanese, English };

// Every language the game is built with, Japanese first.
extern const std::span<const Language> kLanguages;

// "ja", "en" …, as the command line and the settings file write them.
std::string_view codeOf(Language language);
std::optional<Language> languageOfCode(std::string_view code);

}  // namespace zalmoa
