/*
 * Keeps the help overlay's page in range and draws it: a click inside the frame turns the page by
 * half, a click outside closes it, and DrawHelp picks each page's lines by page number from a run
 * of consecutive phrases.
 */
#include "game/help_overlay.h"

#include <algorithm>

#include "catalogue/game_texts.h"
#include "game/overlay_panel.h"

namespace zalmoa {
namespace {

using namespace overlay;  // NOLINT(google-build-using-namespace): the overlays' palette
constexpr int kTextX = kHelpLeft + 16;
// The first of the eight lines sits 44 below the frame's top and each next one 24 lower: with
// kHelpTop 40, that is y 84 to 252.
constexpr int kTitleY = kHelpTop + 12, kFirstLineY = kHelpTop + 44, kLinePitch = 24;
constexpr int kFootY = kHelpBottom - 26;

Phrase lineOf(int page, int line) {
  return Phrase(static_cast<int>(Phrase::Help1Line1) + page * kHelpLinesPerPage + line);
}

}  // namespace

void TurnHelpPage(HelpState& help, int by) { help.page = std::clamp(help.page + by, 0, kHelpPageCount - 1); }

void ClickHelp(HelpState& help, int x, int y) {
  const bool inside = x >= kHelpLeft && x < kHelpRight && y >= kHelpTop && y < kHelpBottom;
  if (!inside) {
    help.open = 0;
    return;
  }
  // The halves meet at x 320; x 624, the frame's right edge, already counts as outside and closes.
  TurnHelpPage(help, x < (kHelpLeft + kHelpRight) / 2 ? -1 : 1);
}

void DrawHelp(const HelpState& help, Language language, Platform& platform) {
  DrawPanel(platform, kHelpLeft, kHelpTop, kHelpRight, kHelpBottom, 235);

  platform.DrawText(kTextX, kTitleY, phraseOf(Phrase::HelpTitle, language), kGold);
  platform.DrawFormatted(kHelpRight - 56, kTitleY, kGold, "%d / %d", help.page + 1, kHelpPageCount);
  for (int line = 0; line < kHelpLinesPerPage; ++line)
    platform.DrawText(kTextX, kFirstLineY + line * kLinePitch, phraseOf(lineOf(help.page, line), language), kWhite);
  platform.DrawText(kTextX, kFootY, phraseOf(Phrase::HelpPaging, language), kDim);
  // The page's arrows, where a click turns it.
  if (help.page > 0) platform.DrawText(kHelpLeft + 6, (kHelpTop + kHelpBottom) / 2, "<", kGold);
  if (help.page + 1 < kHelpPageCount) platform.DrawText(kHelpRight - 12, (kHelpTop + kHelpBottom) / 2, ">", kGold);
}

}  // namespace zalmoa
