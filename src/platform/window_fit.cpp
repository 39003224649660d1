/*
 * Picks the window's whole-number scale from the usable desktop area, counting the title bar when
 * the game chooses and only the picture when the player asks.
 */
#include "platform/window_fit.h"

#include <algorithm>

#include "platform/canvas.h"

namespace zalmoa {

int LargestFittingScale(int usableWidth, int usableHeight, const WindowFrame& frame) {
  const int across = usableWidth / kScreenWidth;
  // Only the title bar is subtracted; the side and bottom edges may overhang.
  const int down = (usableHeight - frame.top) / kScreenHeight;
  return std::max(1, std::min(across, down));
}

ScaleChoice ChooseWindowScale(int asked, int usableWidth, int usableHeight, const WindowFrame& frame) {
  if (asked <= 0) return {LargestFittingScale(usableWidth, usableHeight, frame), false};
  // The largest whose picture the desktop can show, frame or not.
  const int shown = std::max(1, std::min(usableWidth / kScreenWidth, usableHeight / kScreenHeight));
  return {std::min(asked, shown), asked > shown};
}

}  // namespace zalmoa
