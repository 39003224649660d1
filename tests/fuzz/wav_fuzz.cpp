// Feeds arbitrary bytes to the sound file reader as the contents of a WAV. Whatever the header
// claims, the reader must either refuse it or describe samples that lie inside the bytes and that
// the mixer can convert within its bound, for the game's sound card and for a demanding one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/wav.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void Check(const std::uint8_t* data, std::size_t size, zalmoa::SoundOutput output) {
  zalmoa::WavSound sound;
  if (!zalmoa::ReadWav(data, size, output, sound).empty()) {
    require(sound.dataBytes == 0);
    return;
  }
  require(sound.channels == 1 || sound.channels == 2);
  require(sound.bitsPerSample == 8 || sound.bitsPerSample == 16);
  require(sound.sampleRate >= zalmoa::kMinSoundRate && sound.sampleRate <= zalmoa::kMaxSoundRate);
  require(sound.dataBytes > 0 && sound.dataOffset <= size && sound.dataBytes <= size - sound.dataOffset);
  require(sound.dataBytes % static_cast<std::size_t>(sound.channels * sound.bitsPerSample / 8) == 0);
  require(sound.frames() <= static_cast<std::size_t>(sound.sampleRate) * zalmoa::kMaxSoundSeconds);
  require(zalmoa::SoundConversionBytes(sound, output) <= zalmoa::kMaxSoundConversionBytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Check(data, size, zalmoa::kGameSoundOutput);
  Check(data, size, zalmoa::SoundOutput{192000, 8});
  return 0;
}
