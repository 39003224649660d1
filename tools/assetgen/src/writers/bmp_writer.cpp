/*
 * Encodes a top-down RGB pixel buffer as an uncompressed 24-bit BMP in memory, and writes any byte
 * buffer to disk. encodeBmp24 emits a 14-byte file header and a 40-byte info header (54 bytes in
 * all), then the rows bottom to top in BGR order, each zero-padded to a multiple of 4 bytes.
 */
#include "writers/bmp_writer.h"

#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

void put16(std::vector<std::uint8_t>& v, std::uint32_t x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  put16(v, x & 0xffff);
  put16(v, x >> 16);
}

}  // namespace

std::vector<std::uint8_t> encodeBmp24(int width, int height, const std::vector<std::uint8_t>& rgb) {
  // The buffer must hold exactly 3 bytes per pixel: a 3x2 image needs 18 bytes.
  if (rgb.size() != static_cast<size_t>(width) * height * 3) throw std::invalid_argument("bmp pixel count");
  // Rounds each row up to a multiple of 4: width 3 gives 9+3=12, width 5 gives 15+3=18, masked
  // down to 16.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
  std::vector<std::uint8_t> v;
  v.reserve(54 + pixelBytes);
  v.push_back('B');
  v.push_back('M');
  put32(v, 54 + pixelBytes);  // file size
  put32(v, 0);                // reserved
  put32(v, 54);               // offset of the pixels
  put32(v, 40);               // BITMAPINFOHEADER
  put32(v, static_cast<std::uint32_t>(width));
  put32(v, static_cast<std::uint32_t>(height));  // positive: bottom-up
  put16(v, 1);                                   // planes
  put16(v, 24);                                  // bits per pixel
  put32(v, 0);                                   // BI_RGB
  put32(v, pixelBytes);
  // 2835 pixels per metre, horizontally and vertically.
  put32(v, 2835);  // 72 dpi
  put32(v, 2835);
  put32(v, 0);
  put32(v, 0);
  // Source rows are walked from the last to the first, because a positive height makes the file
  // start with the bottom row.
  for (int y = height - 1; y >= 0; --y) {
    const std::uint8_t* row = &rgb[static_cast<size_t>(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      v.push_back(row[x * 3 + 2]);
      v.push_back(row[x * 3 + 1]);
      v.push_back(row[x * 3 + 0]);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < rowBytes; ++pad) v.push_back(0);
  }
  return v;
}

// Truncates any existing file, and throws both when it cannot be opened and when the write fails.
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw std::runtime_error("cannot write " + path);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("write failed: " + path);
}

}  // namespace assetgen
