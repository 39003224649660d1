// How large the window opens: the game's 640 × 480 picture at a whole-number scale that the
// desktop can show.
#pragma once

namespace zalmoa {

// What the window manager draws around the picture (title bar, edges), in desktop pixels; all 0
// where there is none or it is not known.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

struct ScaleChoice {
  int scale = 1;
  bool lowered = false;  // the scale asked for was too large for the desktop
};

// The largest scale whose picture and title bar fit a usable area of this size; at least 1. The
// frame's thin edges may reach past it: on a desktop as wide as the picture at 2× they would
// otherwise cost the player half the picture for a pixel of border each side.
int LargestFittingScale(int usableWidth, int usableHeight, const WindowFrame& frame);

// The window's scale. `asked` 0 takes the largest that fits with its title bar. A scale asked for is
// kept when the usable area can show its picture (its frame may then reach past the edge: the
// player asked for it); a larger one is lowered to the largest whose picture it can show.
ScaleChoice ChooseWindowScale(int asked, int usableWidth, int usableHeight, const WindowFrame& frame);

}  // namespace zalmoa
