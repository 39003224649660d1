// The 12 px face: every character the game can write at that size must come from the one bitmap
// face. A character it lacks falls back to the outline face, which draws it grey, blurred and off
// the line beside its crisp neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalogue/skill_catalogue.h"
#include "headless_fixture.h"
#include "platform/glyph_cache.h"

namespace zalmoa::testing {
namespace {

// Start-up prepares every text a screen can show; this video face keeps what it was asked for and
// draws nothing.
class PreparedTexts final : public Video {
 public:
  void PrepareText(std::string_view text, int pixelSize) override {
    if (pixelSize == 12) texts.emplace_back(text);
  }
  void Clear() override {}
  void Flip() override {}
  void LoadPicture(Sheet) override {}
  void SetBlend(BlendMode, int) override {}
  void DrawTile(int, int, Sheet, int) override {}
  void DrawStretched(int, int, int, int, Sheet, int) override {}
  void DrawMirrored(int, int, Sheet, int) override {}
  void DrawRotated(int, int, double, double, Sheet, int) override {}
  void DrawBox(int, int, int, int, Colour) override {}
  void DrawText(int, int, std::string_view, Colour) override {}
  void SetFontSize(int) override {}
  void SetFontThickness(int) override {}
  std::vector<std::string> texts;
};

// The headless platform drawing with that face.
class NotingPlatform final : public HeadlessPlatform {
 public:
  explicit NotingPlatform(PlatformConfig config) : HeadlessPlatform(std::move(config)) { UseVideo(video); }
  PreparedTexts video;
};

std::vector<std::string> TwelvePixelTexts() {
  HeadlessGame game;
  PlatformConfig config;
  config.assetDir = config.saveDir = game.saveDir;
  NotingPlatform platform(config);
  EXPECT_TRUE(StartUp(*game.game, platform));
  platform.Shutdown();
  std::vector<std::string> texts = std::move(platform.video.texts);
  // The catalogue in every naming style, whether or not start-up prepares that style.
  for (SkillId id = 0; id <= kSkillCount; ++id)
    for (NameStyle style : {NameStyle::Standard, NameStyle::SkillBalloon, NameStyle::LastDestroyed})
      texts.emplace_back(nameOf(id, style));
  return texts;
}

TEST(TextFace, OneBitmapFaceDrawsEveryTwelvePixelText) {
  GlyphCache glyphs;
  ASSERT_TRUE(glyphs.Open(""));
  const std::vector<std::string> texts = TwelvePixelTexts();
  // The gathering must have reached the screens and the catalogue, or the check below proves nothing.
  const std::set<std::string> all(texts.begin(), texts.end());
  for (const char* known : {"ターン", "APの残量切れ", "アルベルト", "0123456789"})
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const std::string& t) { return t.find(known) != t.npos; }))
        << "no prepared text holds " << known;

  std::set<char32_t> reported;
  for (const std::string& text : all) {
    for (std::size_t pos = 0; pos < text.size();) {
      const char32_t c = GlyphCache::DecodeUtf8(text, pos);
      if (!glyphs.bitmapHas(c) && reported.insert(c).second)
        ADD_FAILURE() << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c) << " of \"" << text
                      << "\" is not in the 12 px bitmap face";
    }
  }
}

// Digits, Latin letters and kana at 12 px come out of the bitmap: half or full width, no grey edges.
TEST(TextFace, DigitsAtTwelvePixelsAreCrispAndHalfWidth) {
  GlyphCache glyphs;
  ASSERT_TRUE(glyphs.Open(""));
  for (char32_t c : {U'0', U'5', U'9', U'A', U'/', U'～', U'ダ'}) {
    const Glyph* g = glyphs.Find(c, 12);
    ASSERT_NE(g, nullptr);
    const bool wide = c > 0x7F;
    EXPECT_EQ(g->advance, wide ? 12 : 6) << static_cast<unsigned>(c);
    // Two-level coverage: a bitmap glyph, not a smoothed outline.
    const std::uint8_t* cov = glyphs.coverage(*g);
    int inked = 0, grey = 0;
    for (int i = 0; i < g->width * g->height; ++i) {
      inked += cov[i] != 0;
      grey += cov[i] != 0 && cov[i] != 255;
    }
    EXPECT_GT(inked, 0) << static_cast<unsigned>(c);
    EXPECT_EQ(grey, 0) << "grey edge on U+" << std::hex << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace zalmoa::testing
