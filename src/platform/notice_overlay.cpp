#include "platform/notice_overlay.h"

#include <algorithm>
#include <cstring>

#include "platform/canvas.h"

namespace zalmoa {
namespace {

constexpr int kTextSize = 12;
constexpr int kPadding = 6;
constexpr int kMargin = 8;
constexpr int kPlateAlpha = 190;

// Blends one channel-packed colour over a pixel with weight a/255.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, int a) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int u = static_cast<int>((under >> shift) & 0xFF), o = static_cast<int>((over >> shift) & 0xFF);
    out |= static_cast<std::uint32_t>(u + (o - u) * a / 255) << shift;
  }
  return out;
}

int TextWidth(std::string_view text, GlyphCache& glyphs) {
  int width = 0;
  for (std::size_t pos = 0; pos < text.size();)
    if (const Glyph* g = glyphs.Find(GlyphCache::DecodeUtf8(text, pos), kTextSize)) width += g->advance;
  return width;
}

}  // namespace

void NoticeOverlay::Show(std::string_view text, int frames) {
  length_ = std::min(text.size(), text_.size());
  while (length_ < text.size() && length_ > 0 && (static_cast<unsigned char>(text[length_]) & 0xC0) == 0x80) --length_;
  std::memcpy(text_.data(), text.data(), length_);
  framesLeft_ = frames;
}

void NoticeOverlay::Advance() {
  if (framesLeft_ > 0) --framesLeft_;
}

void NoticeOverlay::DrawOnto(void* pixels, int pitch, GlyphCache& glyphs) const {
  if (!visible() || !glyphs.open()) return;
  const int fade = std::min(framesLeft_, kFadeFrames) * 255 / kFadeFrames;
  const std::string_view shown = text();
  const int width = TextWidth(shown, glyphs) + 2 * kPadding, height = kTextSize + 2 * kPadding;
  const int left = std::max(0, kScreenWidth - kMargin - width), top = kMargin;
  const auto row = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
  };
  for (int y = top; y < top + height && y < kScreenHeight; ++y)
    for (int x = left; x < left + width && x < kScreenWidth; ++x) row(y)[x] = Blend(row(y)[x], 0x101018, kPlateAlpha * fade / 255);

  int pen = left + kPadding;
  const int baseline = top + kPadding + glyphs.Ascent(kTextSize);
  for (std::size_t pos = 0; pos < shown.size();) {
    const Glyph* g = glyphs.Find(GlyphCache::DecodeUtf8(shown, pos), kTextSize);
    if (!g) continue;
    const std::uint8_t* mask = glyphs.coverage(*g);
    for (int gy = 0; gy < g->height; ++gy) {
      const int y = baseline - g->top + gy;
      if (y < 0 || y >= kScreenHeight) continue;
      for (int gx = 0; gx < g->width; ++gx) {
        const int x = pen + g->left + gx;
        if (x < 0 || x >= kScreenWidth) continue;
        row(y)[x] = Blend(row(y)[x], 0xFFFFFF, mask[gy * g->width + gx] * fade / 255);
      }
    }
    pen += g->advance;
  }
}

}  // namespace zalmoa
