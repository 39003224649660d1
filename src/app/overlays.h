// What the game draws over the design's screens to help a player learn it: the battle log, the
// help and the deck lab in the skill box. Each overlay is drawn only while it is open, over the scene's finished picture, so a game in
// which none is opened draws exactly what it always drew. No rule reads this record.
#pragma once

#include <memory>

#include "app/options_overlay.h"
#include "game/help_overlay.h"
#include "lab/lab_session.h"

namespace zalmoa {

struct GameState;
class Platform;

struct OverlayState {
  int logPinned = 0;   // the turn count was clicked: the log stays up until it is clicked again
  int logKeyHeld = 0;  // Tab is held
  HelpState help;
  OptionsState options;  // F3: the game's options, over everything else
  int swallowedPress = 0;  // a press an overlay took: the scenes see the button up until it is let go
  // The deck lab over the skill box (L): its worker threads, what it showed last, and the stage
  // its search is for.
  int labOpen = 0;
  int labStage = 1;
  long labEvaluations = 0;  // above 0: the search tries this many columns instead of watching the clock
  lab::LabView labView;
  std::shared_ptr<lab::LabSession> lab;
};

// Battles per stage and per column the lab in the box plays, and the search's time.
inline constexpr long kBoxLabBattles = 200;
inline constexpr double kBoxLabBudgetSeconds = 20;

// Before the scenes, each frame: the keys the overlays answer (F3 and the options' keys, Tab, F1 and
// the help's paging, L in the box) and a new press on open options, help or lab. While the options
// are open they have the keys and the press alone. Returns whether the scenes may see the button
// down. The lab's results are looked at without ever waiting for its threads.
bool StepOverlays(GameState& game, Platform& platform, bool buttonDown);
// The deck lab in the skill box: L opens and closes it, a new press (`newPress`) clicks in it, and
// its results are read without waiting; the desktop's plays on worker threads, the page has none.
void StepBoxLab(GameState& game, bool newPress);
void DrawBoxLab(const GameState& game, Platform& platform);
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
