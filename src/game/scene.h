#pragma once

namespace zalmoa {

// The value of GameState::scene. BattleWon and LeavingBox last one frame: the end-of-frame step
// resolves them, so no scene step ever sees them.
enum class Scene : int {
  Battle = 1,
  StageSelect = 2,
  SkillBox = 3,
  BattleWon = 4,
  LeavingBox = 5,
  Result = 7,
  StageIntro = 8,
};

}  // namespace zalmoa
