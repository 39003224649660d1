/*
 * Checks that a glyph atlas written from the faces' prepared glyphs loads into a fresh GlyphCache
 * with the same metrics and coverage. It also checks that a damaged file is refused without
 * disturbing an atlas already loaded. The fixture opens the faces, prepares every sample at its
 * size, writes the atlas to a temporary file and removes it afterwards. The damaged cases are
 * single edits of that file's bytes, at offsets worked out from its header layout.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/glyph_cache.h"

namespace zalmoa {
namespace {

// One line of text and the pixel size it is prepared and compared at.
struct Sample {
  const char* text;
  int size;
};
// The crisp 12 px face, an outline size, a glyph no face has, and a space (no pixels at all).
constexpr Sample kSamples[] = {{"ターン 先手 AP:123", 12}, {"ステージ", 24}, {"\xF0\x9F\x82\xA1 x", 12}, {"\xE5\x9C\x9F", 22}};

// All files share one prefix in the system temp directory, and the name keeps the good, bad and
// missing files apart.
std::filesystem::path TempPath(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("zalmoa-atlas-") + name);
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so a shorter case replaces the whole of an earlier, longer file; the empty case
// leaves a zero-byte file.
void WriteAll(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class GlyphAtlas : public ::testing::Test {
 protected:
  // Every sample is prepared before the atlas is written, so each glyph the tests look up has
  // already been made by the faces; with no face the test is skipped, not failed.
  void SetUp() override {
    if (!faces_.Open("")) GTEST_SKIP() << "no Japanese face on this machine";
    for (const Sample& s : kSamples) faces_.Prepare(s.text, s.size);
    std::string error;
    ASSERT_TRUE(faces_.WriteAtlas(path_.c_str(), error)) << error;
  }
  void TearDown() override { std::filesystem::remove(path_); }

  GlyphCache faces_;
  std::filesystem::path path_ = TempPath("good");
};

// Text drawn from the atlas must be the faces' text pixel for pixel: same metrics, same coverage,
// same baseline at every size.
TEST_F(GlyphAtlas, GivesBackEveryGlyphAndAscentTheFacesMade) {
  GlyphCache atlas;
  std::string error;
  // This cache never opened a face, so every glyph it finds comes from the file.
  ASSERT_TRUE(atlas.LoadAtlas(path_.c_str(), error)) << error;
  for (const Sample& s : kSamples) {
    EXPECT_EQ(atlas.Ascent(s.size), faces_.Ascent(s.size)) << s.size;
    const std::string_view text = s.text;
    for (std::size_t pos = 0; pos < text.size();) {
      // Decodes one code point and moves pos past its bytes, so a multi-byte character is compared
      // once.
      const char32_t cp = GlyphCache::DecodeUtf8(text, pos);
      const Glyph* want = faces_.Find(cp, s.size);
      const Glyph* got = atlas.Find(cp, s.size);
      ASSERT_NE(want, nullptr);
      ASSERT_NE(got, nullptr);
      SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(cp) << " at " << std::dec << s.size);
      EXPECT_EQ(got->width, want->width);
      EXPECT_EQ(got->height, want->height);
      EXPECT_EQ(got->left, want->left);
      EXPECT_EQ(got->top, want->top);
      EXPECT_EQ(got->advance, want->advance);
      // coverage points at width · height bytes, one a pixel; they are copied out so that whole
      // glyphs compare at once.
      const std::vector<std::uint8_t> a(atlas.coverage(*got), atlas.coverage(*got) + got->width * got->height);
      const std::vector<std::uint8_t> b(faces_.coverage(*want), faces_.coverage(*want) + want->width * want->height);
      EXPECT_EQ(a, b);
    }
  }
  // A glyph the atlas lacks still advances the pen, like one no face has.
  const Glyph* missing = atlas.Find(U'\u9F98', 12);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->width * missing->height, 0);
  EXPECT_EQ(missing->advance, 6);
}

// A damaged or foreign atlas is refused as a whole with a reason, and leaves a loaded one alone.
TEST_F(GlyphAtlas, RefusesDamagedFiles) {
  const std::vector<std::uint8_t> good = ReadAll(path_);
  ASSERT_GT(good.size(), 40u);
  const auto with = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> b = good;
    b[at] = value;
    return b;
  };
  // The first 8 bytes, a 4-byte field and one 4-byte entry for each size put the glyph count at
  // byte 24 and the first glyph record at byte 28.
  const std::size_t glyphCountAt = 8 + 4 + 4 * 3;  // three sizes in the samples: 12, 22 and 24
  const std::size_t firstGlyphAt = glyphCountAt + 4;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"wrong header", with(0, 'X')},
      {"cut in the coverage", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
      {"trailing bytes", [&] { auto b = good; b.push_back(0); return b; }()},
      {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 10)},
      {"size table beyond the file", with(11, 0x7F)},
      {"glyph count beyond the table", with(glyphCountAt + 3, 0x40)},
      {"pixel size 0", [&] { auto b = with(firstGlyphAt + 4, 0); b[firstGlyphAt + 5] = 0; return b; }()},
      {"glyph wider than anything drawn", with(firstGlyphAt + 7, 0x7F)},
      {"duplicate glyph", [&] {  // the second record made a copy of the first
         auto b = good;
         // Records are 16 bytes long, so this writes the first record over the second.
         std::copy(good.begin() + firstGlyphAt, good.begin() + firstGlyphAt + 16, b.begin() + firstGlyphAt + 16);
         return b;
       }()},
  };
  // Each case loads the good atlas first. The bad file must then fail, name its own path in the
  // error, and leave the good atlas's ascent and glyphs in place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path bad = TempPath("bad");
    WriteAll(bad, c.bytes);
    GlyphCache atlas;
    std::string error;
    ASSERT_TRUE(atlas.LoadAtlas(path_.c_str(), error)) << error;
    const int ascent = atlas.Ascent(24);
    EXPECT_FALSE(atlas.LoadAtlas(bad.c_str(), error));
    EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
    EXPECT_EQ(atlas.Ascent(24), ascent);
    ASSERT_NE(atlas.Find(U'タ', 12), nullptr);
    EXPECT_GT(atlas.Find(U'タ', 12)->width, 0);
    std::filesystem::remove(bad);
  }
  // A file that does not exist fails too, and a cache that never loaded anything stays closed.
  GlyphCache none;
  std::string error;
  EXPECT_FALSE(none.LoadAtlas(TempPath("missing").c_str(), error));
  EXPECT_FALSE(none.open());
}

}  // namespace
}  // namespace zalmoa
