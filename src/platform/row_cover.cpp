/*
 * Keeps one bit per screen pixel, 64 columns a word; Cover sets bits for painted spans and Visible
 * trims fully covered rows off a span's ends, both through the word masks ColumnsOf builds.
 */
#include "platform/row_cover.h"

namespace zalmoa {
namespace {

// Columns x0..x1-1 (0 <= x0 < x1 <= the screen's width) as the words that hold them and the bits
// of the first and the last of those words.
struct Columns {
  int first, last;
  std::uint64_t firstMask, lastMask;
};

Columns ColumnsOf(int x0, int x1) {
  // For x0 = 10, x1 = 70: words 0 and 1, bits 10–63 of the first and bits 0–5 (columns 64–69) of
  // the last.
  Columns c{x0 / 64, (x1 - 1) / 64, ~0ull << (x0 % 64), ~0ull >> (63 - (x1 - 1) % 64)};
  // Within one word both masks must hold, so x0 = 3, x1 = 8 gives bits 3–7.
  if (c.first == c.last) c.firstMask = c.lastMask = c.firstMask & c.lastMask;
  return c;
}

template <class Row>
bool Covered(const Row& row, const Columns& c) {
  if ((row[c.first] & c.firstMask) != c.firstMask || (row[c.last] & c.lastMask) != c.lastMask) return false;
  for (int w = c.first + 1; w < c.last; ++w)
    if (row[w] != ~0ull) return false;
  return true;
}

}  // namespace

void RowCover::Reset() {
  for (auto& row : bits_) row.fill(0);
}

void RowCover::Cover(int x0, int x1, int top, int bottom, const std::uint8_t* rowFlags) {
  if (x0 >= x1) return;
  const Columns c = ColumnsOf(x0, x1);
  for (int y = top; y < bottom; ++y) {
    if (rowFlags && !rowFlags[y - top]) continue;
    auto& row = bits_[y];
    row[c.first] |= c.firstMask;
    for (int w = c.first + 1; w < c.last; ++w) row[w] = ~0ull;
    row[c.last] |= c.lastMask;
  }
}

RowSpan RowCover::Visible(int x0, int x1, int top, int bottom) const {
  // An empty area comes back as an empty span at top.
  if (x0 >= x1 || top >= bottom) return {top, top};
  const Columns c = ColumnsOf(x0, x1);
  while (top < bottom && Covered(bits_[top], c)) ++top;
  while (bottom > top && Covered(bits_[bottom - 1], c)) --bottom;
  return {top, bottom};
}

}  // namespace zalmoa
