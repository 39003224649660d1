// The replay leaves work out: rows that later opaque tiles and boxes paint over, and the colour-key
// border around each tile's drawn pixels. Neither may change a pixel. Random frames of the real
// sheets are drawn both by the platform and by a plain canvas that draws every op whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/canvas.h"
#include "platform/headless/headless_platform.h"

namespace zalmoa::testing {
namespace {

std::string AssetDir() { return (std::filesystem::path(ZALMOA_ZALMOA_EXE).parent_path() / "assets").string(); }

// The whole tile, as the sheet's grid cuts it.
ImageRegion WholeTile(const Image& image, Sheet sheet, int tile) {
  const SheetLayout& layout = layoutOf(sheet);
  return {&image, (tile % layout.columns) * layout.tileWidth, (tile / layout.columns) * layout.tileHeight,
          layout.tileWidth, layout.tileHeight};
}

TEST(FrameReplay, LeavingOutCoveredRowsAndColourKeyBordersChangesNoPixel) {
  constexpr Sheet kSheets[] = {Sheet::Haikei, Sheet::Suuji, Sheet::D};
  std::array<Image, 3> images;
  for (int i = 0; i < 3; ++i)
    if (!LoadBmp((AssetDir() + "/" + layoutOf(kSheets[i]).file).c_str(), images[i]))
      GTEST_SKIP() << "no generated asset pack in " << AssetDir();

  PlatformConfig config;
  config.assetDir = AssetDir();
  config.saveDir = AssetDir();
  config.lockSaveDir = false;
  auto platform = std::make_unique<HeadlessPlatform>(config);
  for (const Sheet sheet : kSheets) platform->LoadPicture(sheet);
  auto plain = std::make_unique<Canvas>();

  std::mt19937 random(7);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  constexpr BlendMode kModes[] = {BlendMode::None, BlendMode::Alpha, BlendMode::Add, BlendMode::Subtract};
  for (int frame = 0; frame < 40; ++frame) {
    platform->SetBlend(BlendMode::None, 255);
    platform->Clear();
    plain->Clear();
    plain->SetBlend(BlendMode::None, 255);
    for (int op = 0; op < 300; ++op) {
      const int what = pick(0, 99);
      if (what < 8) {
        // Mostly unblended, so that opaque draws cover what came before.
        const BlendMode mode = pick(0, 2) == 0 ? kModes[pick(1, 3)] : BlendMode::None;
        const int p = pick(0, 255);
        platform->SetBlend(mode, p);
        plain->SetBlend(mode, p);
      } else if (what < 16) {
        // Boxes as wide as the screen (the sky and the hazes) and smaller ones, some reversed.
        const bool wide = pick(0, 1) == 0;
        const int x1 = wide ? pick(-5, 0) : pick(-40, 640), x2 = wide ? pick(640, 700) : pick(-40, 680);
        const int y1 = pick(-40, 480), y2 = pick(-40, 520);
        const Colour colour{static_cast<std::uint8_t>(pick(0, 255)), static_cast<std::uint8_t>(pick(0, 255)),
                            static_cast<std::uint8_t>(pick(0, 255))};
        platform->DrawBox(x1, y1, x2, y2, colour);
        plain->DrawBox(x1, y1, x2, y2, colour);
      } else {
        const int s = pick(0, 2);
        const int tile = pick(0, layoutOf(kSheets[s]).tiles - 1);
        const int x = pick(-110, 650), y = pick(-110, 490);
        const bool mirrored = pick(0, 4) == 0;
        if (mirrored)
          platform->DrawMirrored(x, y, kSheets[s], tile);
        else
          platform->DrawTile(x, y, kSheets[s], tile);
        plain->DrawRegion(x, y, WholeTile(images[s], kSheets[s], tile), mirrored);
      }
    }
    platform->RenderFrame();
    const Canvas& drawn = platform->canvas();
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        ASSERT_EQ(drawn.at(x, y), plain->at(x, y)) << "frame " << frame << " at " << x << ", " << y;
  }
}

}  // namespace
}  // namespace zalmoa::testing
