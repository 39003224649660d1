// Playing without the mouse: a focus over the things a player can click on each screen, moved by
// the arrows (or WASD, the pad's directions and its left stick), pressed by Enter or Space (the
// pad's A). The focus drives the same pointer the mouse does: while it is shown, the pointer the
// scenes read lies at the focused element, and a press is the button going down there for one
// frame. So a game played with keys is, to the rules, a game played with a mouse that jumps
// from element to element. A moved mouse takes the pointer back and hides the focus.
#pragma once

#include <array>

#include "game/press.h"
#include "game/scene.h"
#include "platform/input.h"

namespace zalmoa {

struct GameState;
class Platform;

// What a focusable element is, for the keys that jump to one.
enum class FocusKind : int { Stage, BoxButton, Row, BoxSlot, ReturnButton, MiddleRow, Target };

struct FocusTarget {
  int x = 0, y = 0, w = 0, h = 0;  // the element's box; a press lands in its middle
  FocusKind kind = FocusKind::Row;
  int number = 0;  // the row, stage, slot or target button it is

  int pressX() const { return x + w / 2; }
  int pressY() const { return y + h / 2; }
};

// The elements of one screen in their order: fixed room, filled anew each frame.
struct FocusTargets {
  static constexpr int kCapacity = 96;
  std::array<FocusTarget, kCapacity> items{};
  int count = 0;

  void Add(const FocusTarget& target) {
    if (count < kCapacity) items[static_cast<std::size_t>(count++)] = target;
  }
  int Find(FocusKind kind, int number) const;
};

struct KeyFocus {
  bool shown = false;         // a key was used and the mouse has not moved since
  int index = 0;              // into the current screen's targets
  FocusKind kind = FocusKind::Row;  // what it is on, kept when the screen's elements change
  int number = -1;                  // -1: nothing yet, the screen's first element
  Scene scene = Scene::StageSelect;
  bool pressNow = false;      // the button goes down in this frame at the focus
  bool pressNext = false;     // ... in the next frame (a jump to a row, then its press)
  bool realKnown = false;     // the mouse's own place, to see it move
  int realX = 0, realY = 0;
  int stickDirection = 0;     // the left stick's last direction (0 none, else 1 + Direction)
};

// The elements of the screen as the game now stands, in their natural order.
void CollectFocusTargets(const GameState& game, FocusTargets& targets);

// At the top of a frame, after the keys were taken: the mouse moving hides the focus; the keys move
// it and decide whether the button goes down in this frame.
void StepKeyFocus(GameState& game, PointerState realPointer);
// Whether the button is down in this frame: the mouse's, or a press the keys made.
bool ButtonDownThisFrame(const GameState& game, PointerState realPointer);
// At the end of a frame, where the mouse would be sampled: while the focus is shown the pointer is
// its element's middle (the focus kept on its screen, or put on the first element of a new one).
void SampleFocusPointer(GameState& game, PointerState realPointer);
// The highlight over the focused element, drawn over the frame's picture while the focus is shown.
void DrawKeyFocus(const GameState& game, Platform& platform);

}  // namespace zalmoa
