/*
 * Lays a fading notice over a finished window frame: Show copies the text into a fixed buffer and
 * sets a frame count, Advance counts it down once per shown frame, and DrawOnto wraps the text
 * into at most eight lines, darkens a plate sized to the widest line and blends each glyph's
 * coverage in white, both weighted by the frames left.
 */
#include "platform/notice_overlay.h"

#include <algorithm>
#include <cstring>

#include "platform/canvas.h"

namespace zalmoa {
namespace {

constexpr int kTextSize = 12;
constexpr int kLineHeight = kTextSize + 3;
constexpr int kPadding = 6;
constexpr int kTop = 4;
constexpr int kPlateAlpha = 190;
constexpr int kMaxLineWidth = NoticeOverlay::kBandRight - NoticeOverlay::kBandLeft - 2 * kPadding;
constexpr std::size_t kMaxLines = 8;

using Lines = std::array<std::string_view, kMaxLines>;

// Blends one channel-packed colour over a pixel with weight a/255.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, int a) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int u = static_cast<int>((under >> shift) & 0xFF), o = static_cast<int>((over >> shift) & 0xFF);
    // Only the three low bytes are blended, so the result's top byte is always 0; with under 0x00,
    // over 0xFF and a = 190 a channel becomes 190.
    out |= static_cast<std::uint32_t>(u + (o - u) * a / 255) << shift;
  }
  return out;
}

int Advance(std::string_view text, std::size_t& pos, GlyphCache& glyphs) {
  const Glyph* g = glyphs.Find(GlyphCache::DecodeUtf8(text, pos), kTextSize);
  return g ? g->advance : 0;
}

int TextWidth(std::string_view text, GlyphCache& glyphs) {
  int width = 0;
  for (std::size_t pos = 0; pos < text.size();) width += Advance(text, pos, glyphs);
  return width;
}

// The text's lines: one per "\n", each wrapped at its last space (or, for a word wider than the
// band, anywhere) before it grows wider than the band. Returns how many; any beyond kMaxLines are
// left out.
std::size_t LayOut(std::string_view text, GlyphCache& glyphs, Lines& lines) {
  std::size_t count = 0;
  const auto add = [&](std::string_view line) {
    if (count < kMaxLines) lines[count++] = line;
  };
  // Using <= lets a text ending in "\n" keep an empty last line, and an empty text still gives one
  // empty line.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::size_t lineStart = start, space = std::string_view::npos, pos = start;
    int width = 0;
    while (pos < end) {
      std::size_t next = pos;
      const int advance = Advance(text, next, glyphs);
      // The space is noted before the width test, so a space that itself overflows becomes the cut
      // point and is dropped.
      if (text[pos] == ' ') space = pos;
      // pos > lineStart keeps at least one character on each line, so a glyph wider than the band
      // cannot loop forever.
      if (width + advance > kMaxLineWidth && pos > lineStart) {
        const bool atSpace = space != std::string_view::npos;
        add(text.substr(lineStart, (atSpace ? space : pos) - lineStart));
        lineStart = pos = atSpace ? space + 1 : pos;
        space = std::string_view::npos;
        width = 0;
        continue;
      }
      width += advance;
      pos = next;
    }
    add(text.substr(lineStart, end - lineStart));
    start = end + 1;
  }
  return count;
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
  // Full strength until the last 20 frames, then linear: 10 frames left gives 10 × 255 / 20 = 127.
  const int fade = std::min(framesLeft_, kFadeFrames) * 255 / kFadeFrames;
  Lines lines;
  const std::size_t count = LayOut(text(), glyphs, lines);
  int textWidth = 0;
  for (std::size_t i = 0; i < count; ++i) textWidth = std::max(textWidth, TextWidth(lines[i], glyphs));
  const int width = std::min(textWidth + 2 * kPadding, kScreenWidth);
  // No gap after the last line: two lines give 2 × 15 − 3 + 12 = 39 pixels.
  const int height = static_cast<int>(count) * kLineHeight - (kLineHeight - kTextSize) + 2 * kPadding;
  // Centred on the band's middle, 356: a plate 100 wide starts at 306; a wider one spreads both
  // ways and the clamp keeps it on the screen, so the plate's columns need no check.
  const int left = std::clamp((kBandLeft + kBandRight - width) / 2, 0, kScreenWidth - width), top = kTop;
  const auto row = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
  };
  for (int y = top; y < top + height && y < kScreenHeight; ++y)
    for (int x = left; x < left + width; ++x) row(y)[x] = Blend(row(y)[x], 0x101018, kPlateAlpha * fade / 255);

  for (std::size_t line = 0; line < count; ++line) {
    const std::string_view shown = lines[line];
    int pen = left + kPadding;
    const int baseline = top + kPadding + static_cast<int>(line) * kLineHeight + glyphs.Ascent(kTextSize);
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
}

}  // namespace zalmoa
