#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zalmoa {

// Pixels as 0x00RRGGBB. A pixel of exactly 0 is the colour key: it is never drawn.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool valid() const { return width > 0 && height > 0; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reads an uncompressed BMP (24 or 32 bits, or 8 bits with a palette). False, with `image` left
// empty, for a missing or unreadable file.
// A file that is not a regular one, or holds fewer bytes than its header promises, is no picture:
// nothing is allocated for it.
bool LoadBmp(const char* path, Image& image);
// The same from bytes in memory.
bool DecodeBmp(const unsigned char* data, std::size_t size, Image& image);
// Width and height from the header only; false when the file is not a BMP we can read.
bool ReadBmpSize(const char* path, int& width, int& height);

}  // namespace zalmoa
