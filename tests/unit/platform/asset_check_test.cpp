// The asset check's verdicts on a usable directory and on broken ones.
#include "platform/asset_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/image.h"
#include "platform/platform.h"

namespace zalmoa {
namespace {

// Writes a 24-bit uncompressed BMP with every pixel black: a 14-byte file header, a 40-byte info
// header, then rows padded to four bytes. At 30 × 20, each 90-byte row pads to 92, and the file is
// 54 + 92 · 20 = 1894 bytes.
void WriteBmp(const std::string& path, int width, int height) {
  const int stride = (width * 3 + 3) & ~3;
  const int size = 54 + stride * height;
  std::vector<unsigned char> b(static_cast<std::size_t>(size), 0);
  // Stores v lowest byte first, the order BMP header fields are read in.
  const auto put32 = [&](int at, int v) {
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(at + i)] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  // Pixel data starts at byte 54, straight after the two headers; the 40 at byte 14 is the info
  // header's own size.
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  b[26] = 1;
  b[28] = 24;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), size);
}

// Binary mode, so the bytes land unchanged, with no newline translation.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// 16-bit mono PCM, by default at 22050 Hz: a "fmt " chunk and a "data" chunk of `samples` samples.
std::string Wav(int samples, std::uint32_t rate = 22050) {
  std::string b = "RIFF";
  const auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i)); };
  const auto put16 = [&](std::uint16_t v) { b += static_cast<char>(v); b += static_cast<char>(v >> 8); };
  // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the fmt chunk with its header
  // and 8 for the data chunk's header, plus 2 bytes a sample; 100 samples give 236.
  put32(static_cast<std::uint32_t>(36 + 2 * samples));
  b += "WAVEfmt ";
  put32(16);
  // PCM format 1, one channel, the rate, bytes a second (2 · rate), 2-byte blocks and 16 bits a
  // sample.
  put16(1), put16(1), put32(rate), put32(2 * rate), put16(2), put16(16);
  b += "data";
  put32(static_cast<std::uint32_t>(2 * samples));
  b += std::string(static_cast<std::size_t>(2 * samples), '\0');
  return b;
}

// An ID3v2 tag, then MPEG-1 layer III frames at 128 kbit/s and 44.1 kHz: 417 bytes each.
std::string Mp3(int frames) {
  std::string b("ID3\x03\0\0\0\0\0\x04", 10);
  // Ten header bytes and four zero bytes put the first frame at byte 14, the offset the cut test
  // counts from.
  b += std::string(4, '\0');
  for (int f = 0; f < frames; ++f) {
    std::string frame(417, '\0');
    frame[0] = '\xFF', frame[1] = '\xFB', frame[2] = '\x90';
    b += frame;
  }
  return b;
}

// Each sheet gets a picture exactly the size of its tile grid, and a sheet with no tile width gets
// a 30 × 20 one; each sound is 100 samples and each music file three frames.
void WriteUsablePack(const std::string& dir) {
  for (const SheetLayout& layout : kSheetLayouts) {
    const bool single = layout.tileWidth == 0;
    WriteBmp(dir + "/" + layout.file, single ? 30 : layout.columns * layout.tileWidth,
             single ? 20 : layout.rows * layout.tileHeight);
  }
  for (const char* file : kSoundFiles) WriteText(dir + "/" + file, Wav(100));
  for (const char* file : kMusicFiles) WriteText(dir + "/" + file, Mp3(3));
}

// Runs the check with its report going to a temporary file, then reads that file back whole; the
// verdict comes back through ok.
std::string Check(const std::string& dir, bool& ok) {
  std::FILE* out = std::tmpfile();
  ok = CheckAssets(dir, out);
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  return text;
}

TEST(AssetCheck, AUsablePackPasses) {
  const std::string dir = testing::MakeTempDir();
  WriteUsablePack(dir);
  bool ok = false;
  const std::string report = Check(dir, ok);
  EXPECT_TRUE(ok) << report;
  std::filesystem::remove_all(dir);
}

TEST(AssetCheck, NamesEachProblem) {
  const std::string dir = testing::MakeTempDir();
  WriteUsablePack(dir);
  // Each file broken below must be named with its own reason, so one broken file cannot hide
  // another.
  std::filesystem::remove(dir + "/hit06.wav");
  std::filesystem::remove(dir + "/karuta4.bmp");
  WriteBmp(dir + "/b.bmp", 1000, 600);  // one row of tiles short
  WriteText(dir + "/d.bmp", "not a picture");
  WriteText(dir + "/m1.mp3", "RIFF");
  WriteBmp(dir + "/suuji.bmp", 400, 200);  // larger is usable
  WriteText(dir + "/smoke00.wav", Wav(4074, 1));  // 8 KB the mixer would stretch to 1.4 GB
  bool ok = true;
  const std::string report = Check(dir, ok);
  EXPECT_FALSE(ok);
  for (const char* expected :
       {"hit06.wav: missing", "karuta4.bmp: missing", "b.bmp: is 1000 x 600, smaller than its 10 x 7 grid",
        "d.bmp: not a BMP", "m1.mp3: not an MP3", "suuji.bmp: is 400 x 200; only the top-left 200 x 200 is used",
        "smoke00.wav: has 1 sample a second, not 8000 to 96000"})
    EXPECT_NE(report.find(expected), std::string::npos) << "missing \"" << expected << "\" in:\n" << report;
  EXPECT_EQ(report.find("a2.bmp"), std::string::npos) << report;
  std::filesystem::remove_all(dir);
}

// Every file read whole: a header alone does not make a usable file. A cut-off picture claiming
// more pixels than it holds is refused before anything is allocated for it.
TEST(AssetCheck, CutOrDamagedFilesFail) {
  const std::string dir = testing::MakeTempDir();
  WriteUsablePack(dir);
  // Truncates a file of the usable pack to size bytes, keeping its header so that only the length
  // is wrong.
  const auto cut = [&](const char* file, std::uintmax_t size) { std::filesystem::resize_file(dir + "/" + file, size); };
  cut("c.bmp", 1000);
  cut("hit06.wav", 50);
  // The tag, one whole frame and 200 bytes of the second frame.
  cut("m1.mp3", 14 + 417 + 200);
  std::string damaged = Mp3(3);
  // Overwrites the second byte of the second frame's header, so the file keeps its full length yet
  // must be reported damaged, not cut off.
  damaged[14 + 417 + 1] = 'x';
  WriteText(dir + "/n28.mp3", damaged);
  std::string huge(54, '\0');  // 54 bytes claiming 16384 x 16384 pixels
  // Only the header fields are set; no pixel bytes follow the 54-byte header.
  huge[0] = 'B', huge[1] = 'M', huge[10] = 54, huge[14] = 40, huge[19] = 0x40, huge[23] = 0x40, huge[26] = 1, huge[28] = 24;
  WriteText(dir + "/d.bmp", huge);
  bool ok = true;
  const std::string report = Check(dir, ok);
  EXPECT_FALSE(ok);
  for (const char* expected : {"c.bmp: is cut off", "d.bmp: is cut off", "hit06.wav: is cut off", "m1.mp3: is cut off",
                               "n28.mp3: is damaged"})
    EXPECT_NE(report.find(expected), std::string::npos) << "missing \"" << expected << "\" in:\n" << report;

  // Loading the same file directly fails too and leaves the image with no pixels.
  Image image;
  EXPECT_FALSE(LoadBmp((dir + "/d.bmp").c_str(), image));
  EXPECT_TRUE(image.pixels.empty());
  std::filesystem::remove_all(dir);
}

TEST(AssetCheck, AMissingDirectoryIsOneLine) {
  bool ok = true;
  // A directory that does not exist yields exactly one report line and nothing about the files.
  const std::string report = Check("/no/such/zalmoa/dir", ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(report, "/no/such/zalmoa/dir: no such directory\n");
}

}  // namespace
}  // namespace zalmoa
