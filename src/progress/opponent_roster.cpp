#include "progress/opponent_roster.h"

#include <array>

namespace zalmoa {
namespace {

using enum Sheet;

constexpr std::array<Opponent, kStageCount> kOpponentRoster = {{
    // stage  label          opponent        portrait
    {1,       "stage 01",    "エミリ",       A,  1},
    {2,       "stage 02",    "ゴンザレス",   A,  5},
    {3,       "stage 03",    "マイカ",       A,  6},
    {4,       "stage 04",    "オメガ",       A,  7},
    {5,       "stage 05",    "ナナシ",       A,  8},
    {6,       "stage 06",    "ギンダコ",     A,  9},
    {7,       "stage 07",    "ブラウン",     A2, 0},
    {8,       "stage 08",    "ユリコ",       A2, 1},
    {9,       "stage 09",    "クロック",     A2, 2},
    {10,      "stage 10",    "リナ",         A2, 3},
    {11,      "stage 11",    "ブブスカ",     A2, 4},
    {12,      "stage 12",    "ジン",         A2, 9},
    {13,      "stage 13",    "ヒマワリコ",   A2, 6},
    {14,      "stage 14",    "ヨシノリ",     A2, 7},
    {15,      "stage 15",    "モゾモゾ",     A2, 8},
    {16,      "stage 16",    "ゴエモン",     A2, 5},
    {17,      "stage extra", "ザルモア",     A2, 59},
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
