/*
 * Converts float samples to 16-bit PCM, and wraps PCM in a 44-byte mono WAV header with every
 * field and sample stored little-endian.
 */
#include "writers/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {

std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const float s = std::clamp(samples[i], -1.0f, 1.0f);
    // Scales by 32767 and rounds half away from zero: 0.5 gives 16384 and -1 gives -32767, so
    // -32768 never appears.
    pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
  }
  return pcm;
}

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& pcm, int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<std::uint8_t> v(44 + dataBytes);
  size_t at = 0;
  auto put = [&](std::uint32_t x, int bytes) {
    for (int i = 0; i < bytes; ++i) v[at++] = static_cast<std::uint8_t>(x >> (8 * i));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) v[at++] = static_cast<std::uint8_t>(t[i]);
  };
  tag("RIFF");
  // The RIFF size counts everything after these 8 bytes: 36 header bytes plus the data.
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<std::uint32_t>(sampleRate), 4);
  // Two bytes per mono 16-bit frame, so 44100 Hz gives 88200.
  put(static_cast<std::uint32_t>(sampleRate) * 2, 4);  // byte rate
  put(2, 2);                                           // block align
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (std::int16_t s : pcm) put(static_cast<std::uint16_t>(s), 2);
  return v;
}

}  // namespace assetgen
