#include "platform/row_cover.h"

namespace zalmoa {
namespace {

// The bits x0..x1-1 of the 64-bit word that holds columns 64·word .. 64·word+63.
std::uint64_t WordMask(int word, int x0, int x1) {
  const int from = x0 - word * 64 > 0 ? x0 - word * 64 : 0;
  const int to = x1 - word * 64 < 64 ? x1 - word * 64 : 64;
  if (from >= to) return 0;
  const std::uint64_t upTo = to == 64 ? ~0ull : (1ull << to) - 1;
  return upTo & ~((1ull << from) - 1);
}

}  // namespace

void RowCover::Reset() {
  for (auto& row : bits_) row.fill(0);
}

void RowCover::Cover(int row, int x0, int x1) {
  for (int w = x0 / 64; w < kWords && w * 64 < x1; ++w) bits_[row][w] |= WordMask(w, x0, x1);
}

bool RowCover::Covered(int row, int x0, int x1) const {
  for (int w = x0 / 64; w < kWords && w * 64 < x1; ++w) {
    const std::uint64_t mask = WordMask(w, x0, x1);
    if ((bits_[row][w] & mask) != mask) return false;
  }
  return true;
}

RowSpan RowCover::Visible(int x0, int x1, int top, int bottom) const {
  if (x0 >= x1) return {top, top};
  while (top < bottom && Covered(top, x0, x1)) ++top;
  while (bottom > top && Covered(bottom - 1, x0, x1)) --bottom;
  return {top, bottom};
}

}  // namespace zalmoa
