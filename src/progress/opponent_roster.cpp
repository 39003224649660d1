#include "progress/opponent_roster.h"

#include <array>

namespace zalmoa {
namespace {

using enum Sheet;

constexpr std::array<Opponent, kStageCount> kOpponentRoster = {{
    // stage  portrait
    {1  , A,  1},
    {2  , A,  5},
    {3  , A,  6},
    {4  , A,  7},
    {5  , A,  8},
    {6  , A,  9},
    {7  , A2, 0},
    {8  , A2, 1},
    {9  , A2, 2},
    {10 , A2, 3},
    {11 , A2, 4},
    {12 , A2, 9},
    {13 , A2, 6},
    {14 , A2, 7},
    {15 , A2, 8},
    {16 , A2, 5},
    {17 , A2, 59},
}};

constexpr bool rowsFollowTheStages() {
  for (int i = 0; i < kStageCount; ++i)
    if (kOpponentRoster[static_cast<std::size_t>(i)].stage != i + 1) return false;
  return true;
}
static_assert(rowsFollowTheStages(), "row k of the roster is stage k + 1");

}  // namespace

const Opponent* opponentOf(int stage) {
  if (stage < 1 || stage > kStageCount) return nullptr;
  return &kOpponentRoster[static_cast<std::size_t>(stage - 1)];
}

void DrawOpponentPortrait(Platform& platform, int stage) {
  if (const Opponent* opponent = opponentOf(stage))
    platform.DrawTile(kRosterPortraitX, kRosterPortraitY, opponent->portraitSheet, opponent->portraitTile);
}

}  // namespace zalmoa
