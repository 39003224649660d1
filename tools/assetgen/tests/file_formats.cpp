/*
 * Reads the writers' output back so the checks can inspect it. readBytes loads a whole file, then
 * parseBmp24 or parseWav validates the headers and decodes the payload into a Bitmap or a Wave.
 * Each parser returns an empty string on success and an error text otherwise. parseBmp24 touches
 * out only after every check passes, while parseWav fills fields as it reads the chunks.
 */
#include "file_formats.h"

#include <fstream>
#include <iterator>

namespace assetcheck {
namespace {

// Little-endian reads; the caller must keep at+3 (at+1 for u16) inside the vector.
std::uint32_t u32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t u16(const std::vector<std::uint8_t>& b, size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }

}  // namespace

// A file that cannot be opened yields an empty vector, which both parsers reject as too short.
std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string parseBmp24(const std::vector<std::uint8_t>& b, Bitmap& out) {
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return "not a BMP";
  // Header offsets used: 2 file size, 10 pixel offset, 14 info header size, 18 width, 22 height,
  // 26 planes, 28 bits, 30 compression.
  if (u32(b, 2) != b.size()) return "file size field " + std::to_string(u32(b, 2)) + " != " + std::to_string(b.size());
  if (u32(b, 14) != 40) return "info header is not BITMAPINFOHEADER";
  const std::int32_t w = static_cast<std::int32_t>(u32(b, 18)), h = static_cast<std::int32_t>(u32(b, 22));
  // A negative height would mean a top-down image, and that is refused.
  if (w <= 0 || h <= 0) return "not bottom-up or empty";
  if (u16(b, 26) != 1 || u16(b, 28) != 24) return "not 24 bits per pixel";
  if (u32(b, 30) != 0) return "compressed (not BI_RGB)";
  const size_t offset = u32(b, 10), row = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
  // The pixel data must end exactly at the end of the file: a 3x2 image at offset 54 needs 54 +
  // 2*12 = 78 bytes.
  if (offset + row * h != b.size()) return "pixel data size does not match padded rows";
  out.width = w;
  out.height = h;
  out.rgb.assign(static_cast<size_t>(w) * h * 3, 0);
  for (int y = 0; y < h; ++y) {
    // Stored row 0 is the bottom row, so output row y reads stored row h-1-y, and the bytes are
    // swapped from BGR to RGB.
    const std::uint8_t* src = &b[offset + row * static_cast<size_t>(h - 1 - y)];
    for (int x = 0; x < w; ++x) {
      std::uint8_t* dst = &out.rgb[(static_cast<size_t>(y) * w + x) * 3];
      dst[0] = src[x * 3 + 2];
      dst[1] = src[x * 3 + 1];
      dst[2] = src[x * 3 + 0];
    }
  }
  return "";
}

std::string parseWav(const std::vector<std::uint8_t>& b, Wave& out) {
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return "not a RIFF/WAVE file";
  // The RIFF size excludes the 8 bytes of the RIFF tag and size field.
  if (u32(b, 4) + 8 != b.size()) return "RIFF size does not match the file";
  size_t at = 12;
  bool haveFmt = false;
  // Walks the chunks that follow the 12-byte RIFF header, skipping any that are neither fmt nor
  // data.
  while (at + 8 <= b.size()) {
    const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    const size_t len = u32(b, at + 4);
    if (at + 8 + len > b.size()) return "chunk " + id + " runs past the end";
    if (id == "fmt ") {
      if (u16(b, at + 8) != 1) return "not PCM";
      out.channels = u16(b, at + 10);
      out.sampleRate = static_cast<int>(u32(b, at + 12));
      out.bits = u16(b, at + 22);
      haveFmt = true;
    } else if (id == "data") {
      if (!haveFmt) return "data before fmt";
      // Reads 16-bit little-endian pairs whatever the bits field says, skips an odd final byte and
      // appends to out.samples; parsing stops at the first data chunk.
      for (size_t i = 0; i + 1 < len; i += 2) out.samples.push_back(static_cast<std::int16_t>(u16(b, at + 8 + i)));
      return "";
    }
    // Chunks are padded to even length, so an odd-length chunk skips one extra byte.
    at += 8 + len + (len & 1);
  }
  return "no data chunk";
}

}  // namespace assetcheck
