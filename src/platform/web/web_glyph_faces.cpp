// In the browser there are no faces: every glyph comes from the atlas. A character the atlas lacks
// advances the pen as a character no face has does on the desktop.
#include "platform/glyph_cache.h"

namespace zalmoa {

GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

bool GlyphCache::Open(const char*) { return false; }
bool GlyphCache::bitmapHas(char32_t) const { return false; }

int GlyphCache::FaceAscent(int pixelSize) { return pixelSize * 7 / 8; }

const Glyph* GlyphCache::Rasterise(char32_t, int pixelSize, Slot& slot, std::uint32_t key) {
  Glyph g;
  g.advance = static_cast<std::int16_t>(pixelSize / 2);
  slot.key = key;
  slot.glyph = g;
  return &slot.glyph;
}

}  // namespace zalmoa
