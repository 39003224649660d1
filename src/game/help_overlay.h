// How to play, inside the game: a few pages over whatever screen is showing, opened and closed with
// F1, paged with the arrow keys or the mouse, closed by a click outside it. Drawn only while open.
#pragma once

#include "catalogue/language.h"
#include "platform/platform.h"

namespace zalmoa {

inline constexpr int kHelpPageCount = 4;
inline constexpr int kHelpLinesPerPage = 8;

struct HelpState {
  int open = 0;
  int page = 0;  // 0..kHelpPageCount-1
};

// The help's frame edges, where a click turns the page; a click outside closes it.
inline constexpr int kHelpLeft = 16, kHelpRight = 624, kHelpTop = 40, kHelpBottom = 440;

// A new press at (x, y) while the help is open: inside, the left half goes back a page and the
// right half on; outside, the help closes.
void ClickHelp(HelpState& help, int x, int y);
// A page on (+1) or back (-1), staying within the pages.
void TurnHelpPage(HelpState& help, int by);
void DrawHelp(const HelpState& help, Language language, Platform& platform);

}  // namespace zalmoa
