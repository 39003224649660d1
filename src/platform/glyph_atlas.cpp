// The part of the glyph cache that needs no face: looking glyphs up, and the atlas file.
//
// The atlas, little-endian:
//   "ZGLYPHS1"
//   u32 sizes,  then per size:  u16 pixel size, i16 ascent
//   u32 glyphs, then per glyph: u32 codepoint, u16 pixel size, u16 width, u16 height,
//                               i16 left, i16 top, i16 advance
//   u32 coverage bytes, then the glyphs' coverage rows, glyph after glyph, width × height each
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/glyph_cache.h"
#include "platform/regular_file.h"

namespace zalmoa {
namespace {

constexpr char kMagic[8] = {'Z', 'G', 'L', 'Y', 'P', 'H', 'S', '1'};
// The size limit handed to ReadRegularFile whenever an atlas is read.
constexpr long kMaxAtlasBytes = 64L << 20;
// The largest width or height a loaded glyph may claim, so one glyph holds at most 1024 × 1024
// coverage bytes.
constexpr int kMaxGlyphSide = 1024;

// Packs the codepoint above an 8-bit pixel size, e.g. 'A' (0x41) at 16 px gives 0x4110. With sizes
// kept to 1..255 a key is never 0, the value that marks an empty slot.
std::uint32_t KeyOf(char32_t codepoint, int pixelSize) {
  return static_cast<std::uint32_t>(codepoint) << 8 | static_cast<std::uint32_t>(pixelSize);
}

// Low byte first. Only the low 16 bits of v are written, so a negative ascent or offset comes back
// unchanged through I16.
void Put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Reads the atlas front to back; every read past the end fails the whole load.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  // Reads do not check bounds themselves, so each caller asks Has for the whole group of bytes it
  // is about to read.
  bool Has(std::size_t n) const { return bytes_.size() - pos_ >= n; }
  std::uint32_t U16() {
    const std::uint32_t v = bytes_[pos_] | static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8;
    pos_ += 2;
    return v;
  }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::uint32_t U32() {
    // The low half goes into its own variable first because two U16 calls in one expression could
    // run in either order.
    const std::uint32_t low = U16();
    return low | U16() << 16;
  }
  std::size_t pos() const { return pos_; }
  void Skip(std::size_t n) { pos_ += n; }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_ = 0;
};

bool ReadWholeFile(const char* path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::string why;
  if (ReadRegularFile(path, kMaxAtlasBytes, "a glyph atlas", bytes, why)) return true;
  error = std::string(path) + " " + why;
  return false;
}

}  // namespace

char32_t GlyphCache::DecodeUtf8(std::string_view s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  // The lead byte's high bits say how many continuation bytes follow. 0x80..0xBF can only be a
  // continuation, so it is marked -1.
  const int extra = lead < 0x80 ? 0 : lead < 0xC0 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (extra < 0) {  // a stray continuation byte
    ++pos;
    return U'?';
  }
  if (pos + extra >= s.size()) {  // cut off at the end
    pos = s.size();
    return U'?';
  }
  // The lead keeps only its payload bits. For C3 A9, extra is 1 and 0xC3 & 0x1F is 3, so 3 << 6 |
  // 0x29 gives U+00E9.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) cp = cp << 6 | (byte(pos + i) & 0x3F);
  pos += 1 + extra;
  return cp;
}

void GlyphCache::Prepare(std::string_view utf8, int pixelSize) {
  // Find is called only so that missing glyphs get rasterised; its result is dropped.
  for (std::size_t pos = 0; pos < utf8.size();) Find(DecodeUtf8(utf8, pos), pixelSize);
}

const Glyph* GlyphCache::Find(char32_t codepoint, int pixelSize) {
  // Sizes past 255 or codepoints past 24 bits would not fit the key, so they get no glyph.
  if (!open() || pixelSize <= 0 || pixelSize > 255 || codepoint > 0xFFFFFF) return nullptr;
  const std::uint32_t key = KeyOf(codepoint, pixelSize);
  // A multiplicative hash masked to the table, whose size is a power of two; collisions probe
  // linearly to the next slot.
  std::size_t i = (key * 2654435761u) & (kSlotCount - 1);
  for (std::size_t probes = 0; probes < kSlotCount; ++probes, i = (i + 1) & (kSlotCount - 1)) {
    Slot& slot = slots_[i];
    if (slot.key == key) return &slot.glyph;
    // An empty slot means the key is not in the table, so the glyph is made in that slot.
    if (slot.key == 0) return Rasterise(codepoint, pixelSize, slot, key);
  }
  return nullptr;
}

int GlyphCache::Ascent(int pixelSize) {
  // An ascent from a loaded atlas wins over the face's, but only for sizes the atlas listed.
  if (atlasLoaded_ && pixelSize > 0 && pixelSize < 256 && atlasAscents_[static_cast<std::size_t>(pixelSize)] != kNoAscent)
    return atlasAscents_[static_cast<std::size_t>(pixelSize)];
  return FaceAscent(pixelSize);
}

bool GlyphCache::WriteAtlas(const char* path, std::string& error) {
  // A first pass counts the sizes and glyphs, since the file gives each count before its table.
  std::array<bool, 256> sizeUsed{};
  std::uint32_t glyphCount = 0;
  for (const Slot& slot : slots_) {
    if (slot.key == 0) continue;
    sizeUsed[slot.key & 0xFF] = true;
    ++glyphCount;
  }
  std::vector<std::uint8_t> out(kMagic, kMagic + sizeof kMagic);
  std::uint32_t sizeCount = 0;
  for (bool used : sizeUsed) sizeCount += used ? 1 : 0;
  Put32(out, sizeCount);
  for (int size = 1; size < 256; ++size) {
    if (!sizeUsed[static_cast<std::size_t>(size)]) continue;
    Put16(out, size);
    Put16(out, Ascent(size));
  }
  Put32(out, glyphCount);
  std::uint32_t coverageBytes = 0;
  // Glyph records and, below, their coverage rows walk the slots in the same order, so LoadAtlas
  // can rebuild each offset as a running total.
  for (const Slot& slot : slots_) {
    if (slot.key == 0) continue;
    const Glyph& g = slot.glyph;
    Put32(out, slot.key >> 8);
    Put16(out, static_cast<int>(slot.key & 0xFF));
    Put16(out, g.width);
    Put16(out, g.height);
    Put16(out, g.left);
    Put16(out, g.top);
    Put16(out, g.advance);
    coverageBytes += static_cast<std::uint32_t>(g.width * g.height);
  }
  Put32(out, coverageBytes);
  for (const Slot& slot : slots_) {
    if (slot.key == 0) continue;
    const std::uint8_t* c = coverage(slot.glyph);
    out.insert(out.end(), c, c + slot.glyph.width * slot.glyph.height);
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path, "wb"), &std::fclose);
  // The unique_ptr closes the file on the failure paths. On success fclose is called through
  // release, so its result is checked and the file is not closed twice.
  if (!f || std::fwrite(out.data(), 1, out.size(), f.get()) != out.size() || std::fclose(f.release()) != 0) {
    error = std::string("cannot write ") + path;
    return false;
  }
  return true;
}

bool GlyphCache::LoadAtlas(const char* path, std::string& error) {
  std::vector<std::uint8_t> bytes;
  // Nothing in the cache changes until the whole file has passed every check, so a failed load
  // leaves the current glyphs in place.
  if (!ReadWholeFile(path, bytes, error)) return false;
  const auto broken = [&](const char* what) {
    error = std::string(path) + " is not a whole glyph atlas: " + what;
    return false;
  };
  Reader in(bytes);
  if (!in.Has(sizeof kMagic) || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return broken("wrong header");
  in.Skip(sizeof kMagic);

  // Sizes the file does not list keep kNoAscent, so Ascent falls back to the face for them. A size
  // listed twice keeps its last ascent.
  std::array<std::int16_t, 256> ascents;
  ascents.fill(kNoAscent);
  if (!in.Has(4)) return broken("cut off");
  const std::uint32_t sizeCount = in.U32();
  // The count is capped first so that sizeCount * 4 cannot overflow; each entry is 4 bytes.
  if (sizeCount > 255 || !in.Has(sizeCount * 4)) return broken("bad size table");
  for (std::uint32_t i = 0; i < sizeCount; ++i) {
    const std::uint32_t size = in.U16();
    const std::int16_t ascent = in.I16();
    if (size == 0 || size > 255) return broken("bad pixel size");
    ascents[size] = ascent;
  }

  if (!in.Has(4)) return broken("cut off");
  const std::uint32_t glyphCount = in.U32();
  // Half the table at most keeps every lookup short and leaves room for glyphs made later.
  if (glyphCount > kSlotCount / 2 || !in.Has(static_cast<std::size_t>(glyphCount) * 16)) return broken("bad glyph count");
  std::vector<Slot> slots(kSlotCount);
  std::uint64_t coverageTotal = 0;
  // Each record is 16 bytes, a u32 codepoint and six 16-bit fields, all covered by the Has check
  // above.
  for (std::uint32_t n = 0; n < glyphCount; ++n) {
    const std::uint32_t codepoint = in.U32();
    const std::uint32_t size = in.U16();
    const std::uint32_t width = in.U16(), height = in.U16();
    const std::int16_t left = in.I16(), top = in.I16(), advance = in.I16();
    if (codepoint > 0xFFFFFF || size == 0 || size > 255) return broken("bad glyph key");
    if (width > kMaxGlyphSide || height > kMaxGlyphSide) return broken("glyph too large");
    const std::uint32_t key = KeyOf(codepoint, static_cast<int>(size));
    // The same hash and probing as Find, so each glyph lands where Find will look. With at most
    // half the slots filled, the probe always reaches an empty one.
    std::size_t i = (key * 2654435761u) & (kSlotCount - 1);
    while (slots[i].key != 0 && slots[i].key != key) i = (i + 1) & (kSlotCount - 1);
    if (slots[i].key == key) return broken("a glyph comes twice");
    Glyph g;
    // Offsets are running totals: a 3 × 4 glyph first takes bytes 0..11, and the next glyph starts
    // at 12.
    g.offset = static_cast<std::uint32_t>(coverageTotal);
    g.width = static_cast<std::int16_t>(width);
    g.height = static_cast<std::int16_t>(height);
    g.left = left;
    g.top = top;
    g.advance = advance;
    slots[i] = {key, g};
    // Summed in 64 bits, so even the largest allowed table of 1024 × 1024 glyphs cannot wrap
    // before the comparison below.
    coverageTotal += static_cast<std::uint64_t>(width) * height;
  }
  if (!in.Has(4)) return broken("cut off");
  const std::uint32_t coverageBytes = in.U32();
  if (coverageBytes != coverageTotal) return broken("coverage does not match the glyphs");
  // The coverage must fill the rest of the file exactly; trailing bytes are refused too.
  if (bytes.size() - in.pos() != coverageBytes) return broken("wrong length");

  slots_ = std::move(slots);
  // Only the coverage bytes are kept, so each glyph's offset indexes from the start of atlas_.
  atlas_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(in.pos()), bytes.end());
  atlasAscents_ = ascents;
  atlasLoaded_ = true;
  return true;
}

}  // namespace zalmoa
