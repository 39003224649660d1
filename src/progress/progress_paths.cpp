// Stage select's and the result screen's fields as scenario scripts name them ("select.iconY.5",
// "result.rewardSlots.0").
#include "game/game_state.h"
#include "script/state_paths.h"

namespace zalmoa {

void VisitProgressPaths(GameState& game, StatePathVisitor& visit) {
  StageSelectState& select = game.select;
  visit.Field("select.hoverIcon", select.hoverIcon);
  visit.Field("select.clickedIcon", select.clickedIcon);
  for (int k = 0; k < kPlaceCount; ++k) {
    visit.Indexed("select.iconX.%d", k, select.iconX[static_cast<std::size_t>(k)]);
    visit.Indexed("select.iconY.%d", k, select.iconY[static_cast<std::size_t>(k)]);
  }
  for (int k = 0; k <= kTitleLetters; ++k)
    visit.Indexed("select.letterState.%d", k, select.letterState[static_cast<std::size_t>(k)]);

  ResultState& result = game.result;
  for (int i = 0; i < kRewardSlots; ++i) {
    visit.Indexed("result.rewardSlots.%d", i, result.rewardSlots[static_cast<std::size_t>(i)]);
    visit.Indexed("result.rouletteIds.%d", i, result.rouletteIds[static_cast<std::size_t>(i)]);
  }
}

}  // namespace zalmoa
