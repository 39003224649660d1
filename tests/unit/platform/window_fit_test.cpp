// The window's scale on desktops of every size: the largest whose picture and title bar fit the
// usable area; a scale the player asks for whenever the desktop can show its picture.
#include "platform/window_fit.h"

#include <gtest/gtest.h>

namespace zalmoa {
namespace {

TEST(WindowFit, TheLargestScaleTheDesktopCanShow) {
  const WindowFrame none, titleBar{24, 0, 0, 0}, framed{24, 1, 1, 1}, thick{30, 4, 4, 4};
  struct Case {
    int usableWidth, usableHeight;
    WindowFrame frame;
    int asked, scale;
    bool lowered;
  };
  const Case cases[] = {
      // 1280 × 1024: the picture at 2× is exactly as wide as the desktop.
      {1280, 1024, none, 0, 2, false},
      {1280, 1024, titleBar, 0, 2, false},
      {1280, 1024, framed, 0, 2, false},  // its edges may reach a pixel past the desktop's
      {1280, 984, framed, 0, 2, false},
      {1280, 983, framed, 0, 1, false},   // the title bar would push the picture's foot off
      {1280, 1024, framed, 2, 2, false},  // asked for, and the desktop shows the picture
      {1280, 1024, none, 3, 2, true},
      {1280, 1024, none, 1, 1, false},
      // A panel takes 40 rows of 1920 × 1080.
      {1920, 1040, titleBar, 0, 2, false},
      {1920, 1040, thick, 2, 2, false},
      {1920, 1040, none, 3, 2, true},
      {2560, 1400, thick, 0, 2, false},  // 3× would need 1470 rows with its title bar
      {2560, 1440, none, 0, 3, false},
      {3840, 2160, thick, 0, 4, false},
      {3840, 2160, thick, 16, 4, true},
      // The game's own size and smaller: never below 1, and 1 is no lowering.
      {640, 480, none, 0, 1, false},
      {640, 480, framed, 0, 1, false},
      {640, 480, none, 2, 1, true},
      {600, 400, framed, 1, 1, false},
      {600, 400, none, 0, 1, false},
  };
  for (const Case& c : cases) {
    const ScaleChoice choice = ChooseWindowScale(c.asked, c.usableWidth, c.usableHeight, c.frame);
    EXPECT_EQ(choice.scale, c.scale) << c.usableWidth << "x" << c.usableHeight << " frame " << c.frame.left << " asked "
                                     << c.asked;
    EXPECT_EQ(choice.lowered, c.lowered) << c.usableWidth << "x" << c.usableHeight << " asked " << c.asked;
  }
}

}  // namespace
}  // namespace zalmoa
