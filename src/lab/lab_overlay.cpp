/*
 * Draws the lab panel over the skill box and decides what a click on it means, from a LabView the
 * caller supplies. Every position is a fixed pixel constant, and LabClickAt tests the same button
 * rectangles that DrawLabOverlay paints, so a drawn button and its hit area stay together. Suggest
 * and Apply respond only while no run is going, and Apply needs a found column, in both the
 * drawing and the click test.
 */
#include "lab/lab_overlay.h"

#include <algorithm>
#include <cstdio>

#include "catalogue/game_texts.h"
#include "game/overlay_panel.h"
#include "lab/lab_column.h"

namespace zalmoa::lab {
namespace {

using namespace overlay;  // NOLINT(google-build-using-namespace): the overlays' palette
constexpr Colour kGreen{120, 220, 120};
constexpr Colour kButton{60, 70, 120};

// Edges of the panel in screen pixels. LabClickAt treats them as half-open: a click at x = 624 is
// Outside.
constexpr int kLeft = 16, kRight = 624, kTop = 24, kBottom = 456;
constexpr int kTitleY = 32, kBarY = 54, kHeadY = 76, kFirstRowY = 94, kRowPitch = 16;
constexpr int kColumnsX = 372, kSuggestedX = 500;
struct Button {
  int x1, y1, x2, y2;
  // Half-open, so two buttons sharing an edge never both claim a pixel.
  bool contains(int x, int y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};
// These rectangles lie inside the panel, so LabClickAt's outside test never hides them.
constexpr Button kSuggest{24, 420, 232, 444}, kApply{372, 420, 460, 444}, kClose{520, 420, 616, 444};

void DrawButton(Platform& platform, const Button& b, std::string_view text, Colour colour) {
  platform.DrawBox(b.x1, b.y1, b.x2, b.y2, kButton);
  platform.DrawText(b.x1 + 8, b.y1 + 5, text, colour);
}

void DrawColumn(Platform& platform, int x, std::string_view head, const Column& column, Language language, Colour colour) {
  platform.DrawText(x, kHeadY, head, kGold);
  // One line per row, kRowPitch apart, starting under the heading at kFirstRowY.
  for (int row = 0; row < kColumnRows; ++row)
    platform.DrawText(x, kFirstRowY + row * kRowPitch, nameOf(column[static_cast<std::size_t>(row)], NameStyle::Standard, language),
                      colour);
}

}  // namespace

LabClick LabClickAt(int x, int y, const LabView& view) {
  if (x < kLeft || x >= kRight || y < kTop || y >= kBottom) return LabClick::Outside;
  // Close is tested before the running check, so the panel can be closed while battles are still
  // being played.
  if (kClose.contains(x, y)) return LabClick::Close;
  if (view.running) return LabClick::None;
  if (kSuggest.contains(x, y)) return LabClick::Suggest;
  if (view.suggestFound && kApply.contains(x, y)) return LabClick::Apply;
  return LabClick::None;
}

void DrawLabOverlay(const LabView& view, int suggestStage, const Column& current, Language language, Platform& platform) {
  DrawPanel(platform, kLeft, kTop, kRight, kBottom);
  platform.DrawText(24, kTitleY, phraseOf(Phrase::LabTitle, language), kGold);
  if (view.running) {
    const int width = 300;
    // min caps the bar at full width, and total > 0 avoids dividing by zero. For example, done 50
    // of total 200 gives 300 × 50 / 200 = 75 pixels.
    const int filled = view.total > 0 ? static_cast<int>(width * std::min(view.done, view.total) / view.total) : 0;
    platform.DrawBox(24, kBarY, 24 + width, kBarY + 10, kButton);
    platform.DrawBox(24, kBarY, 24 + filled, kBarY + 10, kGreen);
    platform.DrawText(336, kBarY - 2, phraseOf(Phrase::LabRunning, language), kDim);
  }
  platform.DrawText(24, kHeadY, phraseOf(Phrase::LabStage, language), kGold);
  platform.DrawText(184, kHeadY, phraseOf(Phrase::LabWinRate, language), kGold);
  platform.DrawText(248, kHeadY, phraseOf(Phrase::LabInterval, language), kGold);
  int y = kFirstRowY;
  for (const LabStageRow& row : view.rows) {
    // Rows still holding stage 0 are skipped and take no line.
    if (row.stage == 0) continue;
    platform.DrawFormatted(24, y, kWhite, "%2d", row.stage);
    platform.DrawText(48, y, opponentNameOf(row.stage, language), kWhite);
    platform.DrawFormatted(184, y, kWhite, "%5.1f %%", 100 * row.winRate);
    platform.DrawFormatted(248, y, kDim, "%5.1f - %5.1f %%", 100 * row.low, 100 * row.high);
    y += kRowPitch;
  }

  DrawColumn(platform, kColumnsX, phraseOf(Phrase::LabCurrent, language), current, language, kWhite);
  if (view.suggestStage != 0) {
    DrawColumn(platform, kSuggestedX, phraseOf(Phrase::LabSuggested, language), view.suggested, language,
               view.suggestFound ? kGreen : kDim);
    // Placed one row pitch plus 8 pixels below the last column row.
    const int statsY = kFirstRowY + kColumnRows * kRowPitch + 8;
    platform.DrawFormatted(kColumnsX, statsY, kWhite, "%5.1f %%", 100 * view.current.winRate);
    platform.DrawFormatted(kSuggestedX, statsY, view.suggestFound ? kGreen : kDim, "%5.1f %%", 100 * view.found.winRate);
    const std::string_view stage = phraseOf(Phrase::LabStage, language);
    // %.*s with an explicit length, because a string_view need not end in a terminator.
    platform.DrawFormatted(kColumnsX, statsY + kRowPitch, kDim, "%.*s %d", static_cast<int>(stage.size()), stage.data(),
                           view.suggestStage);
  }

  char suggest[96];
  const std::string_view phrase = phraseOf(Phrase::LabSuggest, language);
  // The phrase holds {1} where the stage number goes.
  const std::size_t at = phrase.find("{1}");
  if (at == std::string_view::npos) {
    // A phrase without the placeholder gets the number after a space. snprintf cuts off anything
    // past the 96-byte buffer.
    std::snprintf(suggest, sizeof suggest, "%.*s %d", static_cast<int>(phrase.size()), phrase.data(), suggestStage);
  } else {
    std::snprintf(suggest, sizeof suggest, "%.*s%d%.*s", static_cast<int>(at), phrase.data(), suggestStage,
                  static_cast<int>(phrase.size() - at - 3), phrase.data() + at + 3);
  }
  DrawButton(platform, kSuggest, suggest, view.running ? kDim : kWhite);
  // Same condition under which LabClickAt answers Apply.
  if (view.suggestFound && !view.running) DrawButton(platform, kApply, phraseOf(Phrase::LabApply, language), kGreen);
  DrawButton(platform, kClose, phraseOf(Phrase::LabClose, language), kWhite);
}

}  // namespace zalmoa::lab
