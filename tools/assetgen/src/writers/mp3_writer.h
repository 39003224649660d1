// Music encoding through libmp3lame: mono, 44.1 kHz, constant bitrate.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

std::vector<std::uint8_t> encodeMp3(const std::vector<std::int16_t>& monoPcm, int sampleRate, int kbps);

// Decodes with lame's own decoder; used to check the tracks loop cleanly.
struct DecodedMp3 {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> left;
};
DecodedMp3 decodeMp3(const std::vector<std::uint8_t>& mp3);

}  // namespace assetgen
