// Who is met on which stage: the portrait that stage select, the intro and the battle start from.
// Where each face sits is the asset manifest's (kOpponentPortraits), shared with the asset generator;
// the opponents' names and the stage labels are texts of the catalogue's table (opponentNameOf).
#pragma once

#include <iterator>
#include <string_view>

#include "catalogue/asset_manifest.h"

namespace zalmoa {

inline constexpr int kStageCount = 17;  // stages 1..16 and the extra stage 17
inline constexpr int kExtraStage = 17;

// A roster row: the stage and its opponent's face, as the asset manifest places it.
using Opponent = OpponentPortrait;
static_assert(std::size(kOpponentPortraits) == kStageCount, "one portrait per stage");

// The roster row of a stage 1..17; nullptr for anything else (no stage, or the box button's 19).
const Opponent* opponentOf(int stage);

}  // namespace zalmoa
