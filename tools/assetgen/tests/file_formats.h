// Independent readers for the files the generator writes, strict about the
// exact formats the game's loaders accept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetcheck {

std::vector<std::uint8_t> readBytes(const std::string& path);

struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // top-down r,g,b
  bool isKey(int x, int y) const {
    const std::uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
  }
};
// Empty string on success, otherwise what is wrong with the file.
std::string parseBmp24(const std::vector<std::uint8_t>& bytes, Bitmap& out);

struct Wave {
  int sampleRate = 0, channels = 0, bits = 0;
  std::vector<std::int16_t> samples;
};
std::string parseWav(const std::vector<std::uint8_t>& bytes, Wave& out);

}  // namespace assetcheck
