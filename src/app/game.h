// Start-up, one iteration of the frame loop, and shutdown. The SDL game runs them in a loop; the
// headless runner runs them as its script asks.
#pragma once

namespace zalmoa {

struct GameState;
class Platform;

// Opens the platform, loads every asset behind the loading bar, reads the save file and sets the
// first scene. False when the platform cannot be initialised.
bool StartUp(GameState& game, Platform& platform);

// One frame. False once the loop is to end (window closed, or Escape down at the end of the frame).
bool RunFrame(GameState& game, Platform& platform);

void ShutDown(Platform& platform);

// The whole program: 0 after a normal end, -1 when the platform cannot be initialised.
int RunGame(GameState& game, Platform& platform);

}  // namespace zalmoa
