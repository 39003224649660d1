#include "game/help_overlay.h"

#include <algorithm>

#include "catalogue/game_texts.h"

namespace zalmoa {
namespace {

constexpr Colour kPlate{10, 14, 34};
constexpr Colour kEdge{200, 170, 90};
constexpr Colour kGold{255, 220, 120};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kDim{170, 180, 200};
constexpr int kTextX = kHelpLeft + 16;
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
  TurnHelpPage(help, x < (kHelpLeft + kHelpRight) / 2 ? -1 : 1);
}

void DrawHelp(const HelpState& help, Language language, Platform& platform) {
  platform.SetBlend(BlendMode::Alpha, 235);
  platform.DrawBox(kHelpLeft, kHelpTop, kHelpRight, kHelpBottom, kPlate);
  platform.SetBlend(BlendMode::None, 0);
  platform.DrawBox(kHelpLeft, kHelpTop, kHelpRight, kHelpTop + 2, kEdge);
  platform.DrawBox(kHelpLeft, kHelpBottom - 2, kHelpRight, kHelpBottom, kEdge);
  platform.DrawBox(kHelpLeft, kHelpTop, kHelpLeft + 2, kHelpBottom, kEdge);
  platform.DrawBox(kHelpRight - 2, kHelpTop, kHelpRight, kHelpBottom, kEdge);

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
