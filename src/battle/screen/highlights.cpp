// The pulsing bands over rows: the player's pick, the opponent's pick, the picked target row, the
// rows an effect has just changed, and the rows that ride Lantern's strips.
#include "battle/screen/screen_layers.h"

namespace zalmoa {
namespace {

// Two lines of suuji tiles, the upper one on the line above the row. Changed rows use a different
// middle piece.
struct Band {
  int upperMiddle, lowerMiddle;
};
constexpr Band kPlainBand{15, 25};
constexpr Band kChangedBand{13, 23};
constexpr int kUpperLeft = 14, kUpperRight = 16, kLowerLeft = 24, kLowerRight = 26;

void DrawBand(Platform& platform, int left, int row, Band band) {
  const int upperY = 230 + kRowPitch * row, lowerY = 250 + kRowPitch * row;
  platform.DrawTile(left, upperY, Sheet::Suuji, kUpperLeft);
  platform.DrawTile(left, lowerY, Sheet::Suuji, kLowerLeft);
  for (int i = 1; i <= 6; ++i) {
    platform.DrawTile(left + 20 * i, upperY, Sheet::Suuji, band.upperMiddle);
    platform.DrawTile(left + 20 * i, lowerY, Sheet::Suuji, band.lowerMiddle);
  }
  platform.DrawTile(left + 140, upperY, Sheet::Suuji, kUpperRight);
  platform.DrawTile(left + 140, lowerY, Sheet::Suuji, kLowerRight);
}

bool isRow(int row) { return row >= 1 && row <= kRowCount; }

void DrawChangedRows(Platform& platform, const Combatant& side, int left) {
  for (const int mark : side.changedRows) {
    if (isRow(mark)) DrawBand(platform, left, mark, kChangedBand);
  }
}

bool isLantern(BattlePhase phase) { return phase == BattlePhase::PlayerLantern || phase == BattlePhase::OpponentLantern; }

}  // namespace

void DrawHighlights(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  platform.SetBlend(BlendMode::Alpha, view.anim.pulse);
  if (isRow(b.selectedRow)) DrawBand(platform, 0, b.selectedRow, kPlainBand);
  // Marks wait for the player's next pick: a turn that starts with no row chosen shows none.
  if (b.selectedRow <= kRowCount) {
    DrawChangedRows(platform, view.duel.player, 0);
    DrawChangedRows(platform, view.duel.opponent, kOpponentColumnOffset);
  }
  if (isRow(b.opponentRow + 1)) DrawBand(platform, kOpponentColumnOffset, b.opponentRow + 1, kPlainBand);
  if (isRow(b.targetRow)) DrawBand(platform, b.middleColumnX, b.targetRow, kPlainBand);
  if (b.phase == BattlePhase::OpponentMagesHeart && b.phaseTimer >= 10 && isRow(b.opponentTarget)) {
    DrawBand(platform, kOpponentColumnOffset, b.opponentTarget, kPlainBand);
  }
  if (isLantern(b.phase)) {
    DrawBand(platform, view.fx.stripAX, kRowCount, kPlainBand);
    DrawBand(platform, view.fx.stripBX, kRowCount, kPlainBand);
  }
  platform.SetBlend(BlendMode::None, 0);
}

}  // namespace zalmoa
