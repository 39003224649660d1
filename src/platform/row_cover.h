// Which pixels of the screen the rest of a frame paints over with opaque pixels, kept row by row
// while the frame's draws are walked from the last to the first. A pixel that a later opaque draw
// paints keeps nothing of what was under it, so an earlier draw may leave out every row it would
// only paint where that happens: the sky and the hazes under the ground, the trees behind it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/canvas.h"

namespace zalmoa {

struct RowSpan {
  int top = 0, bottom = 0;  // rows top..bottom-1
};

class RowCover {
 public:
  // Nothing covered.
  void Reset();
  // Columns x0..x1-1 of rows top..bottom-1 will be painted over; with `rowFlags`, only the rows
  // whose flag is set (rowFlags[0] for row top).
  void Cover(int x0, int x1, int top, int bottom, const std::uint8_t* rowFlags = nullptr);
  // The rows of top..bottom-1 left once the rows covered across all of x0..x1-1 are taken off both
  // ends; the rows between keep their place even when covered.
  RowSpan Visible(int x0, int x1, int top, int bottom) const;

 private:
  static constexpr int kWords = (kScreenWidth + 63) / 64;

  std::array<std::array<std::uint64_t, kWords>, kScreenHeight> bits_{};
};

}  // namespace zalmoa
