// zalmoa-glyph-atlas OUT [FONT]: prepares every text the game can show, in both languages, with the
// desktop's faces and writes the glyphs they make to OUT, for the browser, which has no faces of its
// own. FONT names the outline face, as the game's --font does.
#include <cstdio>
#include <string>

#include "catalogue/game_texts.h"
#include "catalogue/language.h"
#include "platform/asset_files.h"
#include "platform/software_video.h"

namespace zalmoa {
namespace {

// Only the text half of the video face is used: no picture is loaded or shown.
class NoPresenter final : public Presenter {
 public:
  void ShowFrame() override {}
};

}  // namespace
}  // namespace zalmoa

int main(int argc, char** argv) {
  using namespace zalmoa;
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: zalmoa-glyph-atlas OUT [FONT]\n");
    return 2;
  }
  LocalFiles files(".");
  NoPresenter presenter;
  SoftwareVideo video(files, argc == 3 ? argv[2] : "", presenter);
  if (!video.OpenFonts()) {
    std::fprintf(stderr, "zalmoa-glyph-atlas: no face to draw text with\n");
    return 1;
  }
  for (Language language : kLanguages)
    ForEachShownText(language, [&](const ShownText& shown) { video.PrepareText(shown.text, shown.pixelSize); });
  std::string error;
  if (!video.WriteGlyphAtlas(argv[1], error)) {
    std::fprintf(stderr, "zalmoa-glyph-atlas: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
