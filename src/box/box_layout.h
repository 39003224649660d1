// Where things lie on the box screen. The column's rows are 20 pixels apart from y 130 at the left;
// the box is four columns of sixteen slots, 124 pixels apart from x 137. Every hit band is open: a
// pointer exactly on an edge hits nothing.
#pragma once

#include "box/skill_box.h"

namespace zalmoa::box_layout {

inline constexpr int kBoxColumns = 4;
inline constexpr int kSlotsPerColumn = 16;
inline constexpr int kFirstSlot = 1;
inline constexpr int kLastSlot = kBoxColumns * kSlotsPerColumn;
inline constexpr int kLeftCursor = 99;  // both cursors once the box has been left

constexpr bool between(int low, int value, int high) { return low < value && value < high; }

// The pointer must lie below the top edge of row 1 for any row or slot pick.
constexpr bool belowBoxTop(int y) { return y > 130; }

constexpr bool inRowArea(int x, int y) { return belowBoxTop(y) && between(20, x, 145); }
constexpr bool inRowBand(int row, int y) { return between(110 + 20 * row, y, 130 + 20 * row); }

constexpr bool inBoxColumn(int column, int x, int y) {
  return belowBoxTop(y) && between(137 + 124 * column, x, 257 + 124 * column);
}
constexpr bool inLineBand(int line, int y) { return between(110 + 20 * line, y, 130 + 20 * line); }

constexpr bool onReturnButton(int x, int y) { return between(6, x, 132) && y > 448; }

constexpr bool isRow(int row) { return row >= 1 && row <= kRowCount; }
constexpr bool isBoxSlot(int slot) { return slot >= kFirstSlot && slot <= kLastSlot; }

struct SlotPlace {
  int column;  // 0..3
  int line;    // 1..16
};
constexpr SlotPlace placeOf(int slot) {
  const int column = (slot - 1) / kSlotsPerColumn;
  return {column, slot - kSlotsPerColumn * column};
}
constexpr int slotAt(int column, int line) { return kSlotsPerColumn * column + line; }

constexpr int rowTextY(int row) { return 112 + 20 * row; }
inline constexpr int kRowTextX = 15;
constexpr int slotNameX(int column) { return 147 + 124 * column; }
constexpr int slotCountX(int column) { return 255 + 124 * column; }
constexpr int slotTextY(int line) { return 112 + 20 * line; }

}  // namespace zalmoa::box_layout
