// The window's notice: drawn over a copy of the frame at the top for a moment, then gone; the frame
// it lies over is untouched elsewhere, and never where a battle shows the life boxes or the turn.
#include "platform/notice_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace zalmoa {
namespace {

constexpr std::uint32_t kGround = 0x336699;

int ChangedPixels(const std::vector<std::uint32_t>& frame, int x0, int x1, int y0 = 0, int y1 = kScreenHeight) {
  int changed = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) changed += frame[static_cast<std::size_t>(y * kScreenWidth + x)] != kGround;
  return changed;
}

TEST(NoticeOverlay, ShowsForAMomentAtTheTop) {
  GlyphCache glyphs;
  ASSERT_TRUE(glyphs.Open(nullptr));
  NoticeOverlay notice;
  std::vector<std::uint32_t> frame(kScreenWidth * kScreenHeight, kGround);
  const int pitch = kScreenWidth * 4;

  notice.DrawOnto(frame.data(), pitch, glyphs);
  EXPECT_EQ(ChangedPixels(frame, 0, kScreenWidth), 0) << "nothing to show yet";

  notice.Show("Music ■■■□□□□□□□  Effects ■■■■■■■■■■", NoticeOverlay::kShownFrames);
  notice.DrawOnto(frame.data(), pitch, glyphs);
  EXPECT_GT(ChangedPixels(frame, 0, kScreenWidth, 0, 60), 3000);
  EXPECT_EQ(ChangedPixels(frame, 0, kScreenWidth, 60, kScreenHeight), 0) << "the rest stays as the game drew it";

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

// Every notice the window shows, short or long, leaves the battle's life boxes, the names in them
// and the turn count as the game drew them, and stays off the field object's balloon when short.
TEST(NoticeOverlay, LeavesTheLifeBoxesAndTheTurnCountInSight) {
  GlyphCache glyphs;
  ASSERT_TRUE(glyphs.Open(nullptr));
  struct Notice {
    std::string text;
    bool oneOrTwoLines;
  };
  const Notice notices[] = {
      {"Music ■■■■■■■□□□\nEffects ■■■■■■■■■■", true},
      {"Music ■■■■■■■■■■  Effects ■■■■■■■■■■", true},  // one line, wrapped at a space
      {"Sound off (M)", true},
      {"Saved zalmoa-2026-01-01-120000-2.png", true},
      {"Full screen is not available on this desktop", true},
      {"The save could not be read: this session is not saved (see the terminal).", false},
      {"Could not save the picture: No space left on device", false},
      {std::string(400, 'x'), false},
  };
  for (const Notice& n : notices) {
    NoticeOverlay notice;
    std::vector<std::uint32_t> frame(kScreenWidth * kScreenHeight, kGround);
    notice.Show(n.text, NoticeOverlay::kShownFrames);
    notice.DrawOnto(frame.data(), kScreenWidth * 4, glyphs);
    EXPECT_GT(ChangedPixels(frame, 0, kScreenWidth), 500) << n.text;
    EXPECT_EQ(ChangedPixels(frame, 0, NoticeOverlay::kBandLeft, 0, 80), 0) << "over the player's box: " << n.text;
    EXPECT_EQ(ChangedPixels(frame, NoticeOverlay::kBandRight, kScreenWidth, 0, 80), 0)
        << "over the opponent's name and LIFE: " << n.text;
    if (n.oneOrTwoLines) {
      EXPECT_EQ(ChangedPixels(frame, 0, kScreenWidth, 50, kScreenHeight), 0) << "too tall: " << n.text;
    }
  }
}

}  // namespace
}  // namespace zalmoa
