/*
 * Checks a WAV file held whole in memory before the mixer sees its samples. ReadWav walks the RIFF
 * chunks, takes the first "fmt " chunk through FormatProblem and stops at the first "data" chunk
 * after it. It then bounds the sound's length, and the mixer's conversion buffer through
 * SoundConversionBytes. ReadSoundFile keeps the file's bytes only when ReadWav finds nothing
 * wrong, and every refusal is a short phrase that follows the file's name.
 */
#include "platform/wav.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/regular_file.h"

namespace zalmoa {
namespace {

constexpr int kPcmFormat = 1;
constexpr std::size_t kFormatSize = 16;  // the PCM fields of a "fmt " chunk

// p[3] is widened before its shift by 24, so a top byte of 0x80 or more does not land in an int's
// sign bit.
std::uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::string Megabytes(std::uint64_t bytes) {
  char text[32];
  // Example: 33554432 bytes divided by 1 << 20 shows as "32.0 MB".
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
  return text;
}

// A chunk's four-letter name as it can be shown, whatever bytes stand there.
std::string ChunkName(const unsigned char* header) {
  // Bytes outside printable ASCII stay '?'.
  std::string name(4, '?');
  for (int i = 0; i < 4; ++i)
    if (header[i] >= 0x20 && header[i] < 0x7F) name[static_cast<std::size_t>(i)] = static_cast<char>(header[i]);
  return name;
}

// The fields of a "fmt " chunk of `size` bytes; empty when the game can play such samples.
std::string FormatProblem(const unsigned char* chunk, std::uint32_t size, WavSound& sound) {
  // All 16 PCM bytes must be present; an odd size is refused too.
  if (size < kFormatSize || size % 2 != 0) return "has a damaged format chunk (" + std::to_string(size) + " bytes)";
  const int tag = Le16(chunk), channels = Le16(chunk + 2), blockAlign = Le16(chunk + 12), bits = Le16(chunk + 14);
  const std::uint32_t rate = Le32(chunk + 4);
  if (tag != kPcmFormat) return "is not PCM sound (format " + std::to_string(tag) + ")";
  if (channels < 1 || channels > 2)
    return "has " + std::to_string(channels) + " channels, not one or two";
  if (bits != 8 && bits != 16) return "has " + std::to_string(bits) + "-bit samples, not 8 or 16 bits";
  if (rate < kMinSoundRate || rate > kMaxSoundRate)
    return "has " + std::to_string(rate) + (rate == 1 ? " sample" : " samples") + " a second, not " +
           std::to_string(kMinSoundRate) + " to " + std::to_string(kMaxSoundRate);
  // A frame's bytes must match: stereo 16-bit gives 2 × 16 / 8 = 4.
  if (blockAlign != channels * bits / 8) return "has a damaged format chunk (a frame of " + std::to_string(blockAlign) + " bytes)";
  sound.channels = channels;
  sound.bitsPerSample = bits;
  sound.sampleRate = static_cast<int>(rate);
  return {};
}

}  // namespace

std::uint64_t SoundConversionBytes(const WavSound& sound, SoundOutput output) {
  // The rate's ratio rounded up, e.g. 8000 Hz into 44100 Hz gives (44100 + 7999) / 8000 = 6; a
  // lower output rate counts as 1.
  const std::uint64_t stretch =
      output.sampleRate > sound.sampleRate
          ? (static_cast<std::uint64_t>(output.sampleRate) + sound.sampleRate - 1) / sound.sampleRate
          : 1;
  const std::uint64_t channels = static_cast<std::uint64_t>(std::max(sound.channels, output.channels));
  // Example: one second of 8000 Hz mono into 44100 Hz stereo is 8000 × 6 × 2 × 4 = 384000 bytes.
  return static_cast<std::uint64_t>(sound.frames()) * stretch * channels * sizeof(float);
}

std::string ReadWav(const unsigned char* b, std::size_t size, SoundOutput output, WavSound& sound) {
  sound = WavSound{};
  if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return "not a WAV file";
  // The chunks lie inside the RIFF chunk, and inside the file whatever the RIFF chunk claims.
  const std::size_t end = std::min<std::uint64_t>(size, std::uint64_t{8} + Le32(b + 4));
  WavSound found;
  bool format = false;
  std::size_t at = 12;
  while (!found.dataBytes && at < end) {
    if (end - at < 8) return "is cut off inside a chunk's header";
    const unsigned char* header = b + at;
    const std::uint32_t length = Le32(header + 4);
    // The length is compared with what remains instead of added to `at`, so a huge claim cannot
    // overflow.
    if (length > end - at - 8)
      return "is cut off: its \"" + ChunkName(header) + "\" chunk claims " +
             std::to_string(length) + " bytes, " + std::to_string(end - at - 8) + " follow";
    // A second "fmt " chunk is skipped like any unknown chunk.
    if (std::memcmp(header, "fmt ", 4) == 0 && !format) {
      if (const std::string wrong = FormatProblem(header + 8, length, found); !wrong.empty()) return wrong;
      format = true;
    } else if (std::memcmp(header, "data", 4) == 0) {
      if (!format) return "has its sound data before its format";
      // channels × bits / 8 is 1, 2 or 4 here, since FormatProblem has passed.
      if (length == 0 || length % static_cast<std::uint32_t>(found.channels * found.bitsPerSample / 8) != 0)
        return "has no whole samples";
      found.dataOffset = at + 8;
      found.dataBytes = length;
    }
    // Odd-length chunks carry a pad byte; `at` may then pass `end`, which ends the loop.
    at += 8 + std::size_t{length} + (length & 1);
  }
  if (!format || !found.dataBytes) return "is cut off: no complete format and sound data";

  const std::size_t rate = static_cast<std::size_t>(found.sampleRate);
  // The message rounds up, so 10.5 seconds reads "lasts 11 seconds".
  if (found.frames() > rate * kMaxSoundSeconds)
    return "lasts " + std::to_string((found.frames() + rate - 1) / rate) +
           " seconds; a sound of the game lasts at most " + std::to_string(kMaxSoundSeconds);
  if (const std::uint64_t conversion = SoundConversionBytes(found, output); conversion > kMaxSoundConversionBytes)
    return "would take " + Megabytes(conversion) + " to convert for the sound card's " +
           std::to_string(output.sampleRate) + " Hz in " + std::to_string(output.channels) + " channels; at most " +
           Megabytes(kMaxSoundConversionBytes);
  sound = found;
  return {};
}

bool ReadSoundFile(const char* path, SoundOutput output, std::vector<unsigned char>& bytes, std::string& why) {
  if (!ReadRegularFile(path, kMaxSoundFileBytes, "a sound of the game", bytes, why)) return false;
  WavSound sound;
  why = ReadWav(bytes.data(), bytes.size(), output, sound);
  if (why.empty()) return true;
  // A refused file leaves no bytes behind.
  bytes.clear();
  return false;
}

}  // namespace zalmoa
