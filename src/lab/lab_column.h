// Columns as the lab's command line writes them: ten skills by the name the box shows in either
// language ("Fireball", "ファイアボール"), by identifier ("FireBullet") or by number, and the checks
// against what a save owns.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "lab/lab_battle.h"

namespace zalmoa::lab {

using OwnedCounts = std::array<int, kSkillIndexCount>;

// The identifier of a skill ("ShockWave"), "-" for an empty row.
std::string_view identifierOf(SkillId skill);
// A skill by identifier or by the name the box shows in either language (any case, spaces left
// out), or by number 0..64; "-" and "0" are an empty row.
std::optional<SkillId> skillNamed(std::string_view text);

// "S1,...,S10": exactly ten entries. On failure `error` says what is wrong in one line.
std::optional<Column> ParseColumn(std::string_view text, std::string& error);
std::string FormatColumn(const Column& column);

// Empty when the column uses no more copies of any skill than owned; else names the first excess.
std::string excessCopies(const Column& column, const OwnedCounts& owned);

}  // namespace zalmoa::lab
