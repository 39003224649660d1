// zalmoa-glyph-atlas OUT [FONT]: prepares every text the game can show, in both languages, with the
// desktop's faces and writes the glyphs they make to OUT, for the browser, which has no faces of its
// own. FONT names the outline face, as the game's --font does.
#include <cstdio>
#include <string>

#include "catalogue/game_texts.h"
#include "catalogue/language.h"
#include "platform/software_platform.h"

namespace zalmoa {
namespace {

// Only the text half of a platform is used: nothing is opened, shown or played.
class AtlasPlatform final : public SoftwarePlatform {
 public:
  using SoftwarePlatform::SoftwarePlatform;
  bool Initialise() override { return true; }
  void Shutdown() override {}
  bool ProcessMessages() override { return false; }
  void Flip() override {}
  PointerState pointer() override { return {}; }
  bool escapeDown() override { return false; }
  void ShowCursor() override {}
  DateTime now() override { return {}; }

  bool facesOpen() { return OpenFonts(); }
};

}  // namespace
}  // namespace zalmoa

int main(int argc, char** argv) {
  using namespace zalmoa;
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: zalmoa-glyph-atlas OUT [FONT]\n");
    return 2;
  }
  PlatformConfig config;
  if (argc == 3) config.fontFile = argv[2];
  AtlasPlatform platform(config);
  if (!platform.facesOpen()) {
    std::fprintf(stderr, "zalmoa-glyph-atlas: no face to draw text with\n");
    return 1;
  }
  for (Language language : kLanguages)
    ForEachShownText(language, [&](const ShownText& shown) { platform.PrepareText(shown.text, shown.pixelSize); });
  std::string error;
  if (!platform.WriteGlyphAtlas(argv[1], error)) {
    std::fprintf(stderr, "zalmoa-glyph-atlas: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
