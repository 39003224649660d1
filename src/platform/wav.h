// The sound effects' files: RIFF/WAVE holding 8- or 16-bit PCM in one or two channels (our
// generator writes 16-bit mono at 44100 Hz). Their headers are read here, from bytes that came from
// outside, before the mixer sees them: the mixer converts a sound whole to the sound card's rate
// when it loads it, so a few kilobytes claiming one sample a second would make it build gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zalmoa {

// What the samples of a usable sound file are, and where they lie in it.
struct WavSound {
  int channels = 0;       // 1 or 2
  int bitsPerSample = 0;  // 8 or 16
  int sampleRate = 0;     // samples a second in each channel
  std::size_t dataOffset = 0;
  std::size_t dataBytes = 0;

  std::size_t frames() const { return dataBytes / static_cast<std::size_t>(channels * bitsPerSample / 8); }
};

// What the sounds are played through.
struct SoundOutput {
  int sampleRate = 44100;
  int channels = 2;
};
// What the game asks the sound card for; the card may give another rate or channel count.
inline constexpr SoundOutput kGameSoundOutput{44100, 2};

inline constexpr int kMinSoundRate = 8000;
inline constexpr int kMaxSoundRate = 96000;
// The game's own sounds last under a second.
inline constexpr int kMaxSoundSeconds = 10;
// What converting one sound may allocate. Ten seconds at any rate we take fit it for a card of up
// to 48 kHz in eight channels or 192 kHz in two; at the game's 44.1 kHz stereo they take at most 7 MB.
inline constexpr std::uint64_t kMaxSoundConversionBytes = std::uint64_t{32} << 20;
// A sound file's own size: ten seconds of 16-bit stereo at 96 kHz are under 4 MB.
inline constexpr long long kMaxSoundFileBytes = 16LL << 20;

// The working buffer the mixer converts a sound in: 32-bit float samples, as many channels as the
// sound or the output has, whichever is more, and the rate's ratio rounded up to a whole number.
std::uint64_t SoundConversionBytes(const WavSound& sound, SoundOutput output);

// Reads the header of a WAV file held whole in `bytes`. Empty when the game can play it through
// `output`, with `sound` filled in; otherwise why not, in a few words that follow the file's name.
// Nothing is allocated for the samples either way.
std::string ReadWav(const unsigned char* bytes, std::size_t size, SoundOutput output, WavSound& sound);

// The whole of a sound file when it is a regular file the game can play through `output`;
// otherwise false and why not ("missing", "has 1 sample a second; …").
bool ReadSoundFile(const char* path, SoundOutput output, std::vector<unsigned char>& bytes, std::string& why);

}  // namespace zalmoa
