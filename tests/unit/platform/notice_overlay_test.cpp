// The window's notice: drawn over a copy of the frame near the top-right corner for a moment, then
// gone; the frame it lies over is untouched elsewhere.
#include "platform/notice_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace zalmoa {
namespace {

constexpr std::uint32_t kGround = 0x336699;

int ChangedPixels(const std::vector<std::uint32_t>& frame, int x0, int x1) {
  int changed = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = x0; x < x1; ++x) changed += frame[static_cast<std::size_t>(y * kScreenWidth + x)] != kGround;
  return changed;
}

TEST(NoticeOverlay, ShowsForAMomentInTheTopRightCorner) {
  GlyphCache glyphs;
  ASSERT_TRUE(glyphs.Open(nullptr));
  NoticeOverlay notice;
  std::vector<std::uint32_t> frame(kScreenWidth * kScreenHeight, kGround);
  const int pitch = kScreenWidth * 4;

  notice.DrawOnto(frame.data(), pitch, glyphs);
  EXPECT_EQ(ChangedPixels(frame, 0, kScreenWidth), 0) << "nothing to show yet";

  notice.Show("Music ■■■□□□□□□□  Effects ■■■■■■■■■■", NoticeOverlay::kShownFrames);
  notice.DrawOnto(frame.data(), pitch, glyphs);
  EXPECT_GT(ChangedPixels(frame, kScreenWidth / 2, kScreenWidth), 1000);
  EXPECT_EQ(ChangedPixels(frame, 0, 200), 0) << "the left of the picture stays as the game drew it";

  for (int i = 0; i < NoticeOverlay::kShownFrames; ++i) notice.Advance();
  EXPECT_FALSE(notice.visible());
  std::fill(frame.begin(), frame.end(), kGround);
  notice.DrawOnto(frame.data(), pitch, glyphs);
  EXPECT_EQ(ChangedPixels(frame, 0, kScreenWidth), 0) << "gone after its time";

  // A text longer than the notice holds is cut, not overrun.
  notice.Show(std::string(400, 'x'), NoticeOverlay::kShownFrames);
  EXPECT_EQ(notice.text().size(), 160u);
  // ... and never inside a character: "■" is three bytes.
  std::string squares;
  for (int i = 0; i < 100; ++i) squares += "■";
  notice.Show(squares, NoticeOverlay::kShownFrames);
  EXPECT_EQ(notice.text().size() % 3, 0u);
  EXPECT_GT(notice.text().size(), 150u);
}

}  // namespace
}  // namespace zalmoa
