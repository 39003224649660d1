// Uncompressed 24-bit BI_RGB bitmaps, bottom-up, rows padded to 4 bytes:
// the only kind the game's picture loader reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

std::vector<std::uint8_t> encodeBmp24(int width, int height, const std::vector<std::uint8_t>& topDownRgb);
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace assetgen
