// The battle log over the finished battle picture: the last deeds of the battle in words, and, for
// the opponent's row under the pointer, that skill's card as the player's own command shows it.
#include <array>

#include "battle/screen/battle_log_lines.h"
#include "battle/screen/battle_log_overlay.h"
#include "battle/screen/screen_layers.h"

namespace zalmoa {
namespace {

constexpr Colour kPlate{12, 16, 36};
constexpr Colour kDim{170, 180, 200};
constexpr Colour kGold{255, 220, 120};
constexpr int kLeft = 8, kRight = 632, kTop = 68, kBottom = 248;
constexpr int kTitleY = 72, kHintY = 88, kFirstLineY = 106, kLinePitch = 15;
constexpr int kLinesShown = (kBottom - kFirstLineY) / kLinePitch;
// The card slides this far right for the opponent's command; the pointed card sits there too.
constexpr int kOpponentCardShift = 140;

}  // namespace

bool onTurnCounter(int x, int y) { return x >= 138 && x < 215 && y >= 6 && y < 34; }

int pointedOpponentRow(int x, int y) {
  const int left = kOpponentColumnOffset + kColumnClickLeft, right = kOpponentColumnOffset + kColumnClickRight;
  if (x < left || x >= right || y < kColumnTop) return 0;
  const int row = (y - kColumnTop) / kRowPitch + 1;
  return row <= kRowCount ? row : 0;
}

void DrawBattleLogOverlay(const ScreenView& view, int mouseX, int mouseY, Platform& platform) {
  platform.SetBlend(BlendMode::Alpha, 215);
  platform.DrawBox(kLeft, kTop, kRight, kBottom, kPlate);
  platform.SetBlend(BlendMode::None, 0);
  platform.DrawText(kLeft + 8, kTitleY, phraseOf(Phrase::LogTitle, view.language), kGold);
  platform.DrawText(kLeft + 8, kHintY, phraseOf(Phrase::LogHint, view.language), kDim);

  const BattleLog& log = view.fx.log;
  const int stage = view.duel.battle.stage;
  if (log.size() == 0) platform.DrawText(kLeft + 8, kFirstLineY, phraseOf(Phrase::LogEmpty, view.language), kWhite);
  std::array<char, 200> line{};
  const int first = log.size() > kLinesShown ? log.size() - kLinesShown : 0;
  for (int i = first, y = kFirstLineY; i < log.size(); ++i, y += kLinePitch) {
    const BattleEvent& event = log.at(i);
    platform.DrawFormatted(kLeft + 8, y, kDim, "%3d", event.turn);
    platform.DrawText(kLeft + 36, y, BattleEventLine(event, stage, view.language, line), kWhite);
  }

  const int row = pointedOpponentRow(mouseX, mouseY);
  const SkillId skill = row != 0 ? view.duel.opponent.row(row).skill : NoSkill;
  if (!isSkill(skill)) return;
  platform.DrawTile(kCardX + kOpponentCardShift, kCardY, Sheet::Karuta, 0);
  platform.DrawTile(kPanelX + kOpponentCardShift, kSkillPictureY, Sheet::B, pictureOf(skill));
  int y = kPanelY;
  for (const std::string_view text : panelLinesOf(skill, view.language)) {
    platform.DrawText(kPanelX + kOpponentCardShift, y, text, kWhite);
    y += kRowPitch;
  }
}

}  // namespace zalmoa
