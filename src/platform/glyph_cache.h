// Japanese text: glyphs are rasterised once and kept, so drawing text never creates anything.
// 12 px text uses a crisp bitmap face; other sizes, and glyphs the bitmap face lacks, a Japanese
// outline face found through fontconfig (or the one the player names).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zalmoa {

struct Glyph {
  std::uint32_t offset = 0;  // into the coverage atlas
  std::int16_t width = 0, height = 0;
  std::int16_t left = 0, top = 0;  // from the pen position on the baseline
  std::int16_t advance = 0;
};

class GlyphCache {
 public:
  GlyphCache();
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // Loads the faces. `outlineFontFile` may be empty (fontconfig chooses). False when no face loads.
  bool Open(const char* outlineFontFile);
  bool open() const { return outline_ != nullptr || bitmap_ != nullptr; }
  // Whether the 12 px bitmap face draws this character itself (no outline stand-in).
  bool bitmapHas(char32_t codepoint) const;

  // Rasterises every glyph of the text at this size ahead of time.
  void Prepare(std::string_view utf8, int pixelSize);
  const Glyph* Find(char32_t codepoint, int pixelSize);
  int Ascent(int pixelSize);
  const std::uint8_t* coverage(const Glyph& g) const { return atlas_.data() + g.offset; }

  static char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

 private:
  struct Slot {
    std::uint32_t key = 0;  // codepoint << 8 | size; 0 = empty
    Glyph glyph;
  };
  const Glyph* Rasterise(char32_t codepoint, int pixelSize, Slot& slot, std::uint32_t key);

  void* library_ = nullptr;  // FT_Library
  void* bitmap_ = nullptr;   // FT_Face, 12 px
  void* outline_ = nullptr;  // FT_Face, scalable
  int outlineSize_ = 0;
  std::vector<Slot> slots_;
  std::vector<std::uint8_t> atlas_;
};

}  // namespace zalmoa
