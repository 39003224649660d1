// The battle log in words: each event the rules told, as one line in the player's language. The
// words are the translation files' phrases, whose {1} … {4} are filled with names and numbers.
#pragma once

#include <span>
#include <string_view>

#include "battle/rules/battle_log.h"
#include "catalogue/game_texts.h"
#include "catalogue/language.h"

namespace zalmoa {

// The phrase with {1} … {4} replaced by the values, written into `out`, cut at its end (never inside
// a character). Returns the text written. A number with no value stays as it is.
std::string_view FillPhrase(std::string_view phrase, std::span<const std::string_view> values, std::span<char> out);

// One event as a line: the fighters are the player's name and the stage's opponent's.
std::string_view BattleEventLine(const BattleEvent& event, int stage, Language language, std::span<char> out);

}  // namespace zalmoa
