#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace zalmoa {
namespace {

constexpr int R(std::uint32_t c) { return (c >> 16) & 0xFF; }
constexpr int G(std::uint32_t c) { return (c >> 8) & 0xFF; }
constexpr int B(std::uint32_t c) { return c & 0xFF; }
constexpr std::uint32_t Pack(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

// Blend one channel of source s over destination d.
template <BlendMode M>
inline int Mix(int p, int d, int s) {
  if constexpr (M == BlendMode::None) return s;
  if constexpr (M == BlendMode::Alpha) return d + (s - d) * p / 255;
  if constexpr (M == BlendMode::Add) return std::min(255, d + s * p / 255);
  if constexpr (M == BlendMode::Subtract) return std::max(0, d - s * p / 255);
  return s;
}

template <BlendMode M>
inline std::uint32_t Blend(int p, std::uint32_t d, std::uint32_t s) {
  if constexpr (M == BlendMode::None) return s;
  return Pack(Mix<M>(p, R(d), R(s)), Mix<M>(p, G(d), G(s)), Mix<M>(p, B(d), B(s)));
}

// Calls body.template operator()<M>() with the blend mode as a compile-time constant, so the
// per-pixel loops carry no switch.
template <class Body>
inline void WithMode(BlendMode mode, Body&& body) {
  switch (mode) {
    case BlendMode::None: body.template operator()<BlendMode::None>(); break;
    case BlendMode::Alpha: body.template operator()<BlendMode::Alpha>(); break;
    case BlendMode::Add: body.template operator()<BlendMode::Add>(); break;
    case BlendMode::Subtract: body.template operator()<BlendMode::Subtract>(); break;
  }
}

}  // namespace

Canvas::Canvas() { Clear(); }

void Canvas::Clear() { pixels_.fill(0); }

void Canvas::SetBlend(BlendMode mode, int p) {
  mode_ = mode;
  param_ = std::clamp(p, 0, 255);
}

inline void Canvas::Put(int x, int y, std::uint32_t s) {
  std::uint32_t& d = pixels_[y * kScreenWidth + x];
  WithMode(mode_, [&]<BlendMode M>() { d = Blend<M>(param_, d, s); });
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
  const int y0 = std::max(0, y), y1 = std::min(kScreenHeight, y + src.height);
  if (x0 >= x1) return;
  const int p = param_;
  WithMode(mode_, [&]<BlendMode M>() {
    for (int py = y0; py < y1; ++py) {
      const std::uint32_t* row = &src.image->pixels[static_cast<std::size_t>(src.y + (py - y)) * src.image->width];
      std::uint32_t* out = &pixels_[py * kScreenWidth];
      for (int px = x0; px < x1; ++px) {
        const int dx = px - x;
        const std::uint32_t s = row[src.x + (mirrored ? src.width - 1 - dx : dx)];
        if (s != 0) out[px] = Blend<M>(p, out[px], s);
      }
    }
  });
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
  const int cy0 = std::max(0, y1), cy1 = std::min(kScreenHeight, y2);
  for (int py = cy0; py < cy1; ++py) {
    int v = static_cast<int>((static_cast<long long>(py - y1) * src.height) / h);
    if (flipY) v = src.height - 1 - v;
    for (int px = cx0; px < cx1; ++px) {
      int u = static_cast<int>((static_cast<long long>(px - x1) * src.width) / w);
      if (flipX) u = src.width - 1 - u;
      const std::uint32_t s = src.image->at(src.x + u, src.y + v);
      if (s != 0) Put(px, py, s);
    }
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
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - ey)));
  const int y1 = std::min(kScreenHeight, static_cast<int>(std::ceil(cy + ey)) + 1);
  const double inv = 1.0 / scale;
  for (int py = y0; py < y1; ++py) {
    const double dy = py + 0.5 - cy;
    for (int px = x0; px < x1; ++px) {
      const double dx = px + 0.5 - cx;
      // Map the screen pixel back into the unturned, unscaled picture.
      const double u = (dx * c + dy * s) * inv + src.width / 2.0;
      const double v = (-dx * s + dy * c) * inv + src.height / 2.0;
      if (u < 0 || v < 0 || u >= src.width || v >= src.height) continue;
      const std::uint32_t p = src.image->at(src.x + static_cast<int>(u), src.y + static_cast<int>(v));
      if (p != 0) Put(px, py, p);
    }
  }
}

void Canvas::DrawBox(int x1, int y1, int x2, int y2, Colour colour) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int cx0 = std::max(0, x1), cx1 = std::min(kScreenWidth, x2);
  const int cy0 = std::max(0, y1), cy1 = std::min(kScreenHeight, y2);
  if (cx0 >= cx1 || cy0 >= cy1) return;
  const std::uint32_t s = Pack(colour.r, colour.g, colour.b);
  if (mode_ == BlendMode::None) {
    for (int py = cy0; py < cy1; ++py) std::fill(&pixels_[py * kScreenWidth + cx0], &pixels_[py * kScreenWidth + cx1], s);
    return;
  }
  // One colour over the whole box: each channel's result depends only on the pixel below, so three
  // tables of 256 entries do the blending (the sky hazes cover the whole screen several times).
  std::array<std::uint32_t, 256> red, green, blue;
  WithMode(mode_, [&]<BlendMode M>() {
    for (int v = 0; v < 256; ++v) {
      red[v] = static_cast<std::uint32_t>(Mix<M>(param_, v, colour.r)) << 16;
      green[v] = static_cast<std::uint32_t>(Mix<M>(param_, v, colour.g)) << 8;
      blue[v] = static_cast<std::uint32_t>(Mix<M>(param_, v, colour.b));
    }
  });
  for (int py = cy0; py < cy1; ++py) {
    std::uint32_t* out = &pixels_[py * kScreenWidth];
    for (int px = cx0; px < cx1; ++px) {
      const std::uint32_t d = out[px];
      out[px] = red[(d >> 16) & 0xFF] | green[(d >> 8) & 0xFF] | blue[d & 0xFF];
    }
  }
}

void Canvas::DrawMask(int x, int y, const std::uint8_t* mask, int width, int height, int pitch, Colour colour) {
  const std::uint32_t s = Pack(colour.r, colour.g, colour.b);
  for (int my = std::max(0, -y); my < height && y + my < kScreenHeight; ++my)
    for (int mx = std::max(0, -x); mx < width && x + mx < kScreenWidth; ++mx) {
      const int coverage = mask[my * pitch + mx];
      if (coverage != 0) PutCovered(x + mx, y + my, s, coverage);
    }
}

}  // namespace zalmoa
