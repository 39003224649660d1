// What the game draws over the design's screens to help a player learn it: the battle log. Each
// overlay is drawn only while it is open, over the scene's finished picture, so a game in which
// none is opened draws exactly what it always drew. No rule reads this record.
#pragma once

namespace zalmoa {

struct GameState;
class Platform;

struct OverlayState {
  int logPinned = 0;   // the turn count was clicked: the log stays up until it is clicked again
  int logKeyHeld = 0;  // Tab is held
};

// The battle's press on every frame the button is down: a new press on the turn count shows or
// hides the log.
void BattleOverlayPress(GameState& game);
// Over the scene's picture, once the scenes have drawn it.
void DrawOverlays(GameState& game, Platform& platform);

}  // namespace zalmoa
