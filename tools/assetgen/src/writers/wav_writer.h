// 16-bit PCM mono WAV at 44.1 kHz for the sound effects.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

// Samples are floats in -1..1; anything beyond is clipped.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples);
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& pcm, int sampleRate = kSampleRate);

}  // namespace assetgen
