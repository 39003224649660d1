// What the game draws over the design's screens to help a player learn it: the battle log and the
// help. Each overlay is drawn only while it is open, over the scene's finished picture, so a game in
// which none is opened draws exactly what it always drew. No rule reads this record.
#pragma once

#include "game/help_overlay.h"

namespace zalmoa {

struct GameState;
class Platform;

struct OverlayState {
  int logPinned = 0;   // the turn count was clicked: the log stays up until it is clicked again
  int logKeyHeld = 0;  // Tab is held
  HelpState help;
  int swallowedPress = 0;  // a press the help took: the scenes see the button up until it is let go
};

// Before the scenes, each frame: the keys the overlays answer (Tab, F1 and the help's paging) and
// a new press on the open help. Returns whether the scenes may see the button down.
bool StepOverlays(GameState& game, bool buttonDown);
// The battle's press on every frame the button is down: a new press on the turn count shows or
// hides the log.
void BattleOverlayPress(GameState& game);
// Over the scene's picture, once the scenes have drawn it.
void DrawOverlays(GameState& game, Platform& platform);

// The window's notice after a lost battle, pointing to the help and to the lab in the box.
void NoticeDefeat(const GameState& game, Platform& platform);
// The window's notice at the start of a new game, naming the help's key.
void NoticeHelpAtNewGame(const GameState& game, Platform& platform);

}  // namespace zalmoa
