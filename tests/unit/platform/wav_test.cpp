// The sound file header reader's verdicts: our own sounds pass, and a header the mixer would turn
// into a huge conversion, or that reaches past its file, is refused before anything is allocated.
#include "platform/wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zalmoa {
namespace {

// A WAV file as a table row describes it; every field not given is what our generator writes.
struct Header {
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 44100;
  std::uint16_t bits = 16;
  std::uint32_t formatSize = 16;
  std::uint32_t frames = 4410;
  std::optional<std::uint32_t> riffLength = {};  // else what the chunks add up to
  std::optional<std::uint32_t> dataLength = {};  // else the samples written
  std::optional<std::size_t> cutTo = {};        // the file ends here
  bool dataFirst = false;
};

std::vector<unsigned char> Build(const Header& h) {
  const std::uint32_t frameBytes = h.channels * h.bits / 8u;
  const std::uint32_t samples = h.frames * frameBytes;
  std::vector<unsigned char> format, data;
  const auto put = [](std::vector<unsigned char>& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  const auto tag = [](std::vector<unsigned char>& b, const char* t) { b.insert(b.end(), t, t + 4); };
  tag(format, "fmt ");
  put(format, h.formatSize, 4);
  put(format, h.format, 2);
  put(format, h.channels, 2);
  put(format, h.rate, 4);
  put(format, h.rate * frameBytes, 4);
  put(format, frameBytes, 2);
  put(format, h.bits, 2);
  format.resize(8 + h.formatSize + (h.formatSize & 1), 0);
  tag(data, "data");
  put(data, h.dataLength.value_or(samples), 4);
  for (std::uint32_t i = 0; i < samples; ++i) data.push_back(static_cast<unsigned char>(i * 37));

  std::vector<unsigned char> file;
  tag(file, "RIFF");
  put(file, h.riffLength.value_or(static_cast<std::uint32_t>(4 + format.size() + data.size())), 4);
  tag(file, "WAVE");
  const auto& first = h.dataFirst ? data : format;
  const auto& second = h.dataFirst ? format : data;
  file.insert(file.end(), first.begin(), first.end());
  file.insert(file.end(), second.begin(), second.end());
  if (h.cutTo) file.resize(*h.cutTo);
  return file;
}

struct Case {
  const char* name;
  Header header;
  const char* refusal;  // the start of the reason; nullptr for a usable sound
  SoundOutput output = kGameSoundOutput;
};

const Case kCases[] = {
    {"what our generator writes", {}, nullptr},
    {"8-bit stereo at the lowest rate", {.channels = 2, .rate = 8000, .bits = 8}, nullptr},
    {"ten seconds of 16-bit stereo at the highest rate", {.channels = 2, .rate = 96000, .frames = 960000}, nullptr},
    {"a longer format chunk of even size", {.formatSize = 18}, nullptr},
    {"8 KB at 1 sample a second", {.rate = 1, .frames = 4074}, "has 1 sample a second"},
    {"10 MHz", {.rate = 10'000'000}, "has 10000000 samples a second"},
    {"just under the lowest rate", {.rate = 7999}, "has 7999 samples a second"},
    {"no channels", {.channels = 0}, "has 0 channels"},
    {"nine channels", {.channels = 9}, "has 9 channels"},
    {"24-bit samples", {.bits = 24}, "has 24-bit samples"},
    {"float samples", {.format = 3, .bits = 32}, "is not PCM sound (format 3)"},
    {"eleven seconds", {.rate = 8000, .frames = 88000}, "lasts 11 seconds"},
    {"data length beyond the file", {.dataLength = 8821}, "is cut off: its \"data\" chunk claims 8821 bytes, 8820 follow"},
    {"cut inside the format chunk", {.cutTo = 30}, "is cut off: its \"fmt \" chunk claims 16 bytes, 10 follow"},
    {"cut inside the data chunk's header", {.cutTo = 40}, "is cut off inside a chunk's header"},
    {"cut after the header", {.cutTo = 12}, "is cut off: no complete format and sound data"},
    {"an odd format size", {.formatSize = 17}, "has a damaged format chunk (17 bytes)"},
    {"a short format chunk", {.formatSize = 14}, "has a damaged format chunk (14 bytes)"},
    {"huge declared lengths", {.riffLength = 0xFFFFFFFF, .dataLength = 0xFFFFFFF0}, "is cut off: its \"data\" chunk"},
    {"a RIFF chunk ending before the data", {.riffLength = 4 + 24 + 4}, "is cut off inside a chunk's header"},
    {"data before the format", {.dataFirst = true}, "has its sound data before its format"},
    {"half a sample", {.dataLength = 8819, .cutTo = 44 + 8819}, "has no whole samples"},
    {"no sound at all", {.frames = 0}, "has no whole samples"},
    // Ten seconds fit the game's sound card, not one that converts them to 192 kHz in eight channels.
    {"a card that needs too much to convert", {.channels = 2, .rate = 44000, .frames = 440000},
     "would take 67.1 MB to convert for the sound card's 192000 Hz in 8 channels", SoundOutput{192000, 8}},
};

TEST(WavHeader, EachHeaderIsTakenOrRefusedWithItsReason) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<unsigned char> file = Build(c.header);
    WavSound sound;
    const std::string why = ReadWav(file.data(), file.size(), c.output, sound);
    if (!c.refusal) {
      EXPECT_EQ(why, "");
      EXPECT_EQ(sound.channels, c.header.channels);
      EXPECT_EQ(sound.bitsPerSample, c.header.bits);
      EXPECT_EQ(sound.sampleRate, static_cast<int>(c.header.rate));
      EXPECT_EQ(sound.frames(), c.header.frames);
      EXPECT_EQ(sound.dataOffset + sound.dataBytes, file.size());
      EXPECT_LE(SoundConversionBytes(sound, c.output), kMaxSoundConversionBytes);
    } else {
      EXPECT_EQ(why.rfind(c.refusal, 0), 0u) << why;
      EXPECT_EQ(sound.dataBytes, 0u);
    }
  }
}

// Not a RIFF file at all, and bytes too few to hold its header.
TEST(WavHeader, OtherFilesAreNoSound) {
  for (const std::string& bytes : {std::string("ID3\3\0\0\0\0\0\0", 10), std::string("RIFF"), std::string()}) {
    WavSound sound;
    EXPECT_EQ(ReadWav(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), kGameSoundOutput, sound),
              "not a WAV file");
  }
}

// Every sound our generator made passes as it is.
TEST(WavHeader, TheGeneratedSoundsAreUsable) {
  const std::filesystem::path assets = std::filesystem::path(ZALMOA_ZALMOA_EXE).parent_path() / "assets";
  if (!std::filesystem::exists(assets / kSoundFiles[0])) GTEST_SKIP() << "no generated asset pack in " << assets;
  for (const char* file : kSoundFiles) {
    std::vector<unsigned char> bytes;
    std::string why;
    EXPECT_TRUE(ReadSoundFile((assets / file).c_str(), kGameSoundOutput, bytes, why)) << file << ": " << why;
    EXPECT_FALSE(bytes.empty()) << file;
  }
}

}  // namespace
}  // namespace zalmoa
