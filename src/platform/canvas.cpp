#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/canvas_kernels.h"

namespace zalmoa {
namespace {

constexpr std::uint32_t Pack(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}
constexpr int R(std::uint32_t c) { return (c >> 16) & 0xFF; }
constexpr int G(std::uint32_t c) { return (c >> 8) & 0xFF; }
constexpr int B(std::uint32_t c) { return c & 0xFF; }

}  // namespace

Canvas::Canvas() { Clear(); }

void Canvas::Clear() { pixels_.fill(0); }

void Canvas::SetBlend(BlendMode mode, int p) {
  mode_ = mode;
  param_ = std::clamp(p, 0, 255);
}

void Canvas::ClipRows(int top, int bottom) {
  clipTop_ = std::clamp(top, 0, kScreenHeight);
  clipBottom_ = std::clamp(bottom, clipTop_, kScreenHeight);
}

inline void Canvas::Put(int x, int y, std::uint32_t s) {
  std::uint32_t& d = pixels_[y * kScreenWidth + x];
  d = kernels::BlendPixel(mode_, param_, d, s);
}

inline void Canvas::PutCovered(int x, int y, std::uint32_t s, int coverage) {
  if (coverage >= 255) {
    Put(x, y, s);
    return;
  }
  // Partial coverage (anti-aliased text edges): first take the share of the source, then blend.
  std::uint32_t& d = pixels_[y * kScreenWidth + x];
  const std::uint32_t covered =
      mode_ == BlendMode::None || mode_ == BlendMode::Alpha
          ? Pack(R(d) + (R(s) - R(d)) * coverage / 255, G(d) + (G(s) - G(d)) * coverage / 255,
                 B(d) + (B(s) - B(d)) * coverage / 255)
          : Pack(R(s) * coverage / 255, G(s) * coverage / 255, B(s) * coverage / 255);
  Put(x, y, covered);
}

void Canvas::DrawRegion(int x, int y, const ImageRegion& src, bool mirrored) {
  if (!src.valid()) return;
  const int x0 = std::max(0, x), x1 = std::min(kScreenWidth, x + src.width);
  const int y0 = std::max(clipTop_, y), y1 = std::min(clipBottom_, y + src.height);
  if (x0 >= x1) return;
  // The source column of screen column x0; a mirrored picture is read from right to left.
  const int dx0 = x0 - x;
  const int column = src.x + (mirrored ? src.width - 1 - dx0 : dx0);
  const auto rowOf = [&](int py) {
    return &src.image->pixels[static_cast<std::size_t>(src.y + (py - y)) * src.image->width] + column;
  };
  // A row without colour-key pixels, drawn unblended, is a plain copy; the rows between go to the
  // kernel together.
  const bool copyOpaque = src.opaqueRows != nullptr && mode_ == BlendMode::None && !mirrored;
  for (int py = y0; py < y1;) {
    if (copyOpaque && src.opaqueRows[py - y]) {
      std::memcpy(&pixels_[py * kScreenWidth + x0], rowOf(py),
                  static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
      ++py;
      continue;
    }
    int end = py + 1;
    while (end < y1 && !(copyOpaque && src.opaqueRows[end - y])) ++end;
    kernels::KeyedRows(mode_, param_, &pixels_[py * kScreenWidth + x0], kScreenWidth, rowOf(py), src.image->width,
                       x1 - x0, end - py, mirrored);
    py = end;
  }
}

void Canvas::DrawStretched(int x1, int y1, int x2, int y2, const ImageRegion& src) {
  if (!src.valid()) return;
  // A reversed rectangle draws the picture flipped, as the kit does.
  const bool flipX = x2 < x1, flipY = y2 < y1;
  if (flipX) std::swap(x1, x2);
  if (flipY) std::swap(y1, y2);
  const int w = x2 - x1, h = y2 - y1;
  if (w <= 0 || h <= 0) return;
  const int cx0 = std::max(0, x1), cx1 = std::min(kScreenWidth, x2);
  const int cy0 = std::max(clipTop_, y1), cy1 = std::min(clipBottom_, y2);
  if (cx0 >= cx1) return;
  // Every row picks the same source columns: gather them once per row into a run, then blend it.
  std::array<int, kScreenWidth> columns;
  for (int px = cx0; px < cx1; ++px) {
    int u = static_cast<int>((static_cast<long long>(px - x1) * src.width) / w);
    if (flipX) u = src.width - 1 - u;
    columns[px - cx0] = src.x + u;
  }
  std::array<std::uint32_t, kScreenWidth> run;
  for (int py = cy0; py < cy1; ++py) {
    int v = static_cast<int>((static_cast<long long>(py - y1) * src.height) / h);
    if (flipY) v = src.height - 1 - v;
    const std::uint32_t* row = &src.image->pixels[static_cast<std::size_t>(src.y + v) * src.image->width];
    for (int i = 0; i < cx1 - cx0; ++i) run[i] = row[columns[i]];
    kernels::KeyedRun(mode_, param_, &pixels_[py * kScreenWidth + cx0], run.data(), cx1 - cx0, false);
  }
}

void Canvas::DrawRotated(int cx, int cy, double scale, double angle, const ImageRegion& src) {
  if (!src.valid() || !(scale > 0.0) || !std::isfinite(scale) || !std::isfinite(angle)) return;
  const double c = std::cos(angle), s = std::sin(angle);
  const double halfW = src.width * scale / 2.0, halfH = src.height * scale / 2.0;
  // Bounding box of the turned picture.
  const double ex = std::abs(c) * halfW + std::abs(s) * halfH;
  const double ey = std::abs(s) * halfW + std::abs(c) * halfH;
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - ex)));
  const int x1 = std::min(kScreenWidth, static_cast<int>(std::ceil(cx + ex)) + 1);
  const int y0 = std::max(clipTop_, static_cast<int>(std::floor(cy - ey)));
  const int y1 = std::min(clipBottom_, static_cast<int>(std::ceil(cy + ey)) + 1);
  if (x0 >= x1) return;
  const double inv = 1.0 / scale;
  const double centreU = src.width / 2.0, centreV = src.height / 2.0;
  // The column's share of the mapping below, the same for every row.
  std::array<double, kScreenWidth> columnU, columnV;
  for (int px = x0; px < x1; ++px) {
    const double dx = px + 0.5 - cx;
    columnU[px] = dx * c;
    columnV[px] = -dx * s;
  }
  std::array<std::uint32_t, kScreenWidth> run;
  for (int py = y0; py < y1; ++py) {
    const double dy = py + 0.5 - cy;
    const double dyS = dy * s, dyC = dy * c;
    // Map a screen pixel back into the unturned, unscaled picture. u and v never decrease or never
    // increase along a row, so the pixels that land inside the picture form one span.
    const auto inside = [&](int px) {
      const double dx = px + 0.5 - cx;
      const double u = (dx * c + dyS) * inv + centreU;
      const double v = (-dx * s + dyC) * inv + centreV;
      return !(u < 0 || v < 0 || u >= src.width || v >= src.height);
    };
    // Where the span lies, worked out on the real line and widened by two pixels; then each end
    // is moved in until it lands inside, by the very test the pixels below are sampled with.
    int from = x0, to = x1;
    const auto narrow = [&](double a, double k, double limit) {
      // 0 <= a + k·dx < limit on the real line, with dx = px + 0.5 - cx.
      if (std::abs(k) < 1e-12) {
        if (a < -1e-9 || a > limit + 1e-9) from = to;
        return;
      }
      double lo = (0 - a) / k, hi = (limit - a) / k;
      if (lo > hi) std::swap(lo, hi);
      const double pxLo = lo + cx - 0.5, pxHi = hi + cx - 0.5;
      if (pxLo > x1 + 2.0 || pxHi < x0 - 2.0) {
        from = to;
        return;
      }
      from = static_cast<int>(std::max<double>(from, std::floor(pxLo) - 2));
      to = static_cast<int>(std::min<double>(to, std::ceil(pxHi) + 3));
    };
    narrow((dyS * inv + centreU), c * inv, src.width);
    narrow((dyC * inv + centreV), -s * inv, src.height);
    while (from < to && !inside(from)) ++from;
    while (to > from && !inside(to - 1)) --to;
    if (from >= to) continue;
    for (int px = from; px < to; ++px) {
      const double u = (columnU[px] + dyS) * inv + centreU;
      const double v = (columnV[px] + dyC) * inv + centreV;
      run[px - from] = src.image->at(src.x + static_cast<int>(u), src.y + static_cast<int>(v));
    }
    kernels::KeyedRun(mode_, param_, &pixels_[py * kScreenWidth + from], run.data(), to - from, false);
  }
}

void Canvas::DrawBox(int x1, int y1, int x2, int y2, Colour colour) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int cx0 = std::max(0, x1), cx1 = std::min(kScreenWidth, x2);
  const int cy0 = std::max(clipTop_, y1), cy1 = std::min(clipBottom_, y2);
  if (cx0 >= cx1 || cy0 >= cy1) return;
  const std::uint32_t s = Pack(colour.r, colour.g, colour.b);
  // A box as wide as the screen covers one stretch of memory: one run, not a run per row.
  if (cx0 == 0 && cx1 == kScreenWidth) {
    kernels::ColourRun(mode_, param_, &pixels_[cy0 * kScreenWidth], (cy1 - cy0) * kScreenWidth, s);
    return;
  }
  for (int py = cy0; py < cy1; ++py) kernels::ColourRun(mode_, param_, &pixels_[py * kScreenWidth + cx0], cx1 - cx0, s);
}

void Canvas::DrawMask(int x, int y, const std::uint8_t* mask, int width, int height, int pitch, Colour colour) {
  const std::uint32_t s = Pack(colour.r, colour.g, colour.b);
  for (int my = std::max(0, clipTop_ - y); my < height && y + my < clipBottom_; ++my)
    for (int mx = std::max(0, -x); mx < width && x + mx < kScreenWidth; ++mx) {
      const int coverage = mask[my * pitch + mx];
      if (coverage != 0) PutCovered(x + mx, y + my, s, coverage);
    }
}

}  // namespace zalmoa
