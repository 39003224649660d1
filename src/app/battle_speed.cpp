#include "app/battle_speed.h"

#include <algorithm>

#include "app/game_state.h"

namespace zalmoa {

bool OnlyWatched(const GameState& game) {
  if (game.scene != Scene::Battle) return false;
  const BattleState& b = game.duel.battle;
  return b.phase != BattlePhase::PlayerCommand && b.mashCount == 0;
}

// A group ends as soon as the player has something to do, so that frame is shown at once.
bool FrameGroups::NextShown(const GameState& game, int speed) {
  if (!OnlyWatched(game)) left_ = 0;
  if (left_ <= 0) left_ = OnlyWatched(game) ? std::clamp(speed, 1, 4) : 1;
  return --left_ == 0;
}

}  // namespace zalmoa
