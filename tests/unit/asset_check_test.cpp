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

// Writes a 24-bit BMP whose pixels are all zero: a 54-byte header (14 for the file, 40 for the
// info block), then rows padded to four bytes. Compression and the other header fields stay zero.
void WriteBmp(const std::string& path, int width, int height) {
  // Rounds each row up to a multiple of four bytes, so a width of 30 gives 90 bytes and a stride
  // of 92.
  const int stride = (width * 3 + 3) & ~3;
  const int size = 54 + stride * height;
  std::vector<unsigned char> b(static_cast<std::size_t>(size), 0);
  // Stores v little-endian, lowest byte first, at byte offset at.
  const auto put32 = [&](int at, int v) {
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(at + i)] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  // Sets one colour plane at offset 26 and 24 bits per pixel at offset 28.
  b[26] = 1;
  b[28] = 24;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), size);
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Sizes each tiled sheet exactly to its columns by rows of tiles. A sheet with tileWidth 0 is a
// single picture and gets 30 x 20.
void WriteUsablePack(const std::string& dir) {
  for (const SheetLayout& layout : kSheetLayouts) {
    const bool single = layout.tileWidth == 0;
    WriteBmp(dir + "/" + layout.file, single ? 30 : layout.columns * layout.tileWidth,
             single ? 20 : layout.rows * layout.tileHeight);
  }
  // The explicit length of 16 keeps the embedded zero bytes, which a plain C string would stop at.
  for (const char* file : kSoundFiles) WriteText(dir + "/" + file, std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
  for (const char* file : kMusicFiles) WriteText(dir + "/" + file, "ID3\x03");
}

// CheckAssets writes its report to a temporary FILE, which is rewound and read back into a string.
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
  std::filesystem::remove(dir + "/hit06.wav");
  std::filesystem::remove(dir + "/karuta4.bmp");
  WriteBmp(dir + "/b.bmp", 1000, 600);  // one row of tiles short
  WriteText(dir + "/d.bmp", "not a picture");
  WriteText(dir + "/m1.mp3", "RIFF");
  WriteBmp(dir + "/suuji.bmp", 400, 200);  // larger is usable
  bool ok = true;
  const std::string report = Check(dir, ok);
  EXPECT_FALSE(ok);
  for (const char* expected :
       {"hit06.wav: missing", "karuta4.bmp: missing", "b.bmp: is 1000 x 600, smaller than its 10 x 7 grid",
        "d.bmp: not a BMP", "m1.mp3: not an MP3", "suuji.bmp: is 400 x 200; only the top-left 200 x 200 is used"})
    EXPECT_NE(report.find(expected), std::string::npos) << "missing \"" << expected << "\" in:\n" << report;
  // A file left intact must not be named in the report.
  EXPECT_EQ(report.find("a2.bmp"), std::string::npos) << report;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zalmoa
