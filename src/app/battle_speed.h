// A battle played faster than it is shown: while the player only watches (the moves of both sides,
// the opponent's turn), the window runs 2 or 4 of the game's fixed 1/60 s frames for each one it
// shows. Every frame still runs with its own input, so the rules, a recording and its replay are
// the same at every speed; the player's command is always waited for at the normal pace.
#pragma once

namespace zalmoa {

struct GameState;

// The battle is in a stretch the player only watches: not waiting for a command, not the
// StatueThrow's mash.
bool OnlyWatched(const GameState& game);

// Which frames are shown: asked once before each frame.
class FrameGroups {
 public:
  // Whether the frame about to run is shown; `speed` is the frames run for each one shown.
  bool NextShown(const GameState& game, int speed);

 private:
  int left_ = 0;  // frames still to run in this group, the shown one included
};

}  // namespace zalmoa
