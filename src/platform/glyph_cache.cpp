/*
 * Renders glyphs through FreeType from a 12 px bitmap face and a scalable outline face into one
 * coverage buffer, found by codepoint and pixel size in an open-addressed table of slots. Open
 * must load a face before Find returns anything. A glyph not yet in the table is rendered into the
 * first empty slot its probe reaches and stays there. Ascent and Rasterise share outlineSize_ to
 * resize the outline face only when the size changes.
 */
#include "platform/glyph_cache.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <string>

namespace zalmoa {
namespace {

constexpr std::size_t kSlotCount = 1 << 14;  // power of two, far more than the game's texts need
constexpr int kBitmapSize = 12;
// The set of the family that holds both widths: digits and Latin letters come out as crisp as the kana.
constexpr const char* kBitmapFaceFile = "/usr/share/fonts/X11/misc/b12.pcf.gz";

FT_Library Lib(void* p) { return static_cast<FT_Library>(p); }
FT_Face Face(void* p) { return static_cast<FT_Face>(p); }

std::string FindJapaneseFace() {
  std::string file;
  // A configuration of our own, destroyed again: fontconfig's global one would outlive the game.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return file;
  if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja:style=Regular"))) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* path = nullptr;
      // The path belongs to the match pattern, so it is copied into the string before that pattern
      // is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<const char*>(path);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return file;
}

}  // namespace

GlyphCache::GlyphCache() = default;

GlyphCache::~GlyphCache() {
  // The faces are released before the library that made them.
  if (bitmap_) FT_Done_Face(Face(bitmap_));
  if (outline_) FT_Done_Face(Face(outline_));
  if (library_) FT_Done_FreeType(Lib(library_));
}

bool GlyphCache::Open(const char* outlineFontFile) {
  FT_Library lib;
  if (FT_Init_FreeType(&lib) != 0) return false;
  library_ = lib;
  // Every slot starts with key 0, which marks it empty.
  slots_.assign(kSlotCount, Slot{});
  // Reserving 4 MiB lets early glyphs be appended without reallocating the buffer.
  atlas_.reserve(4u << 20);

  FT_Face face;
  if (FT_New_Face(lib, kBitmapFaceFile, 0, &face) == 0) {
    // A face that cannot take 12 px is released rather than kept at another size.
    if (FT_Set_Pixel_Sizes(face, 0, kBitmapSize) == 0) bitmap_ = face;
    else FT_Done_Face(face);
  }
  const std::string outlineFile =
      outlineFontFile && *outlineFontFile ? std::string(outlineFontFile) : FindJapaneseFace();
  // A named file is used as given; if it fails to load, fontconfig is not asked instead.
  if (!outlineFile.empty() && FT_New_Face(lib, outlineFile.c_str(), 0, &face) == 0) outline_ = face;
  return open();
}

bool GlyphCache::bitmapHas(char32_t codepoint) const {
  return bitmap_ && FT_Get_Char_Index(Face(bitmap_), codepoint) != 0;
}

char32_t GlyphCache::DecodeUtf8(std::string_view s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  const int extra = lead < 0x80 ? 0 : lead < 0xC0 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (extra < 0) {  // a stray continuation byte
    ++pos;
    return U'?';
  }
  if (pos + extra >= s.size()) {  // cut off at the end
    pos = s.size();
    return U'?';
  }
  // For a three-byte lead such as E3 the mask is 0x3F >> 2 = 0x0F, leaving four payload bits.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) cp = cp << 6 | (byte(pos + i) & 0x3F);
  pos += 1 + extra;
  return cp;
}

void GlyphCache::Prepare(std::string_view utf8, int pixelSize) {
  for (std::size_t pos = 0; pos < utf8.size();) Find(DecodeUtf8(utf8, pos), pixelSize);
}

int GlyphCache::Ascent(int pixelSize) {
  // FreeType metrics are 26.6 fixed point, so >> 6 gives whole pixels: 832 becomes 13.
  if (pixelSize == kBitmapSize && bitmap_) return static_cast<int>(Face(bitmap_)->size->metrics.ascender >> 6);
  // Without an outline face the ascent is taken as seven eighths of the size, e.g. 14 for 16 px.
  if (!outline_) return pixelSize * 7 / 8;
  if (outlineSize_ != pixelSize) {
    FT_Set_Pixel_Sizes(Face(outline_), 0, static_cast<FT_UInt>(pixelSize));
    outlineSize_ = pixelSize;
  }
  return static_cast<int>(Face(outline_)->size->metrics.ascender >> 6);
}

const Glyph* GlyphCache::Find(char32_t codepoint, int pixelSize) {
  if (!open() || pixelSize <= 0 || pixelSize > 255 || codepoint > 0xFFFFFF) return nullptr;
  const std::uint32_t key = static_cast<std::uint32_t>(codepoint) << 8 | static_cast<std::uint32_t>(pixelSize);
  std::size_t i = (key * 2654435761u) & (kSlotCount - 1);
  for (std::size_t probes = 0; probes < kSlotCount; ++probes, i = (i + 1) & (kSlotCount - 1)) {
    Slot& slot = slots_[i];
    if (slot.key == key) return &slot.glyph;
    if (slot.key == 0) return Rasterise(codepoint, pixelSize, slot, key);
  }
  return nullptr;
}

const Glyph* GlyphCache::Rasterise(char32_t codepoint, int pixelSize, Slot& slot, std::uint32_t key) {
  FT_Face face = nullptr;
  FT_Int32 flags = FT_LOAD_RENDER;
  // The bitmap face serves only 12 px and only the characters it has, rendered one bit per pixel.
  if (pixelSize == kBitmapSize && bitmapHas(codepoint)) {
    face = Face(bitmap_);
    flags |= FT_LOAD_TARGET_MONO;
  } else if (outline_) {
    face = Face(outline_);
    if (outlineSize_ != pixelSize) {
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
      outlineSize_ = pixelSize;
    }
  } else if (bitmap_) {
    face = Face(bitmap_);
  }
  Glyph g;
  if (face && FT_Load_Char(face, codepoint, flags) == 0) {
    const FT_GlyphSlot s = face->glyph;
    const FT_Bitmap& bm = s->bitmap;
    g.width = static_cast<std::int16_t>(bm.width);
    g.height = static_cast<std::int16_t>(bm.rows);
    g.left = static_cast<std::int16_t>(s->bitmap_left);
    g.top = static_cast<std::int16_t>(s->bitmap_top);
    g.advance = static_cast<std::int16_t>(s->advance.x >> 6);
    g.offset = static_cast<std::uint32_t>(atlas_.size());
    for (unsigned y = 0; y < bm.rows; ++y) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      for (unsigned x = 0; x < bm.width; ++x) {
        const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
        // Mono rows pack eight pixels per byte, most significant bit first. For example, x = 10
        // reads bit 5 of byte 1, and a set bit becomes full coverage 255.
        const int v = mono ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
        atlas_.push_back(static_cast<std::uint8_t>(v));
      }
    }
  } else {
    // A missing face or glyph still fills the slot, with no pixels and half the size as advance
    // (12 for 24 px), so it is not tried again.
    g.advance = static_cast<std::int16_t>(pixelSize / 2);
  }
  slot.key = key;
  slot.glyph = g;
  return &slot.glyph;
}

}  // namespace zalmoa
