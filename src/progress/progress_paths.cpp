/*
 * Hands each stage-select and result-screen field to a visitor under the dotted name scripts use,
 * with an index suffix for array elements.
 */
#include "progress/progress_paths.h"

namespace zalmoa {

void VisitProgressPaths(StageSelectState& select, ResultState& result, StatePathVisitor& visit) {
  visit.Field("select.hoverIcon", select.hoverIcon);
  visit.Field("select.clickedIcon", select.clickedIcon);
  for (int k = 0; k < kPlaceCount; ++k) {
    // Each place is visited as an X then Y pair.
    visit.Indexed("select.iconX.%d", k, select.iconX[static_cast<std::size_t>(k)]);
    visit.Indexed("select.iconY.%d", k, select.iconY[static_cast<std::size_t>(k)]);
  }
  for (int k = 0; k <= kTitleLetters; ++k)
    visit.Indexed("select.letterState.%d", k, select.letterState[static_cast<std::size_t>(k)]);

  for (int i = 0; i < kRewardSlots; ++i) {
    // Slot i's won skill and its spinning picture are visited together, sharing the index.
    visit.Indexed("result.rewardSlots.%d", i, result.rewardSlots[static_cast<std::size_t>(i)]);
    visit.Indexed("result.rouletteIds.%d", i, result.rouletteIds[static_cast<std::size_t>(i)]);
  }
}

}  // namespace zalmoa
