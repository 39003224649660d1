// The back buffer's drawing: colour key, the four blend modes, and the picture transforms.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <numbers>

namespace zalmoa {
namespace {

constexpr std::uint32_t kRed = 0xC80000, kGreen = 0x00FF00, kBlue = 0x000064;

// A 2 × 2 picture: red, green / blue, black (transparent).
Image Quad() {
  Image image;
  image.width = 2;
  image.height = 2;
  image.pixels = {kRed, kGreen, kBlue, 0};
  return image;
}

TEST(Canvas, DrawsTilesWithBlackAsTheColourKey) {
  const Image image = Quad();
  auto canvas = std::make_unique<Canvas>();
  canvas->DrawBox(0, 0, 10, 10, {9, 9, 9});
  canvas->DrawRegion(3, 4, {&image, 0, 0, 2, 2}, false);
  EXPECT_EQ(canvas->at(3, 4), kRed);
  EXPECT_EQ(canvas->at(4, 4), kGreen);
  EXPECT_EQ(canvas->at(3, 5), kBlue);
  EXPECT_EQ(canvas->at(4, 5), 0x090909u);  // the black pixel left the box showing

  canvas->DrawRegion(3, 4, {&image, 0, 0, 2, 2}, true);
  EXPECT_EQ(canvas->at(3, 4), kGreen);
  EXPECT_EQ(canvas->at(4, 4), kRed);
  EXPECT_EQ(canvas->at(4, 5), kBlue);
}

TEST(Canvas, BlendModes) {
  struct Case {
    BlendMode mode;
    int p;
    Colour below, source;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {BlendMode::None, 10, {100, 100, 100}, {200, 0, 50}, 0xC80032},
      {BlendMode::Alpha, 255, {100, 100, 100}, {200, 0, 50}, 0xC80032},
      {BlendMode::Alpha, 0, {100, 100, 100}, {200, 0, 50}, 0x646464},
      {BlendMode::Alpha, 140, {0, 100, 200}, {200, 100, 0}, 0x6D645B},  // 0+200·140/255, 100, 200−200·140/255
      {BlendMode::Add, 255, {100, 200, 0}, {200, 100, 50}, 0xFFFF32},   // saturates at 255
      {BlendMode::Add, 51, {100, 100, 100}, {250, 0, 50}, 0x96646E},    // source × 51/255 = 50, 0, 10
      {BlendMode::Subtract, 255, {100, 100, 100}, {200, 50, 0}, 0x003264},  // saturates at 0
      {BlendMode::Subtract, 300, {100, 100, 100}, {10, 20, 30}, 0x5A5046},  // p clamps to 255
  };
  for (const Case& c : cases) {
    auto canvas = std::make_unique<Canvas>();
    canvas->DrawBox(0, 0, 1, 1, c.below);
    canvas->SetBlend(c.mode, c.p);
    canvas->DrawBox(0, 0, 1, 1, c.source);
    EXPECT_EQ(canvas->at(0, 0), c.expected) << "mode " << static_cast<int>(c.mode) << " p " << c.p;
  }
}

TEST(Canvas, StretchedAndRotatedDraws) {
  const Image image = Quad();
  auto canvas = std::make_unique<Canvas>();
  canvas->DrawStretched(10, 10, 14, 14, {&image, 0, 0, 2, 2});
  EXPECT_EQ(canvas->at(10, 10), kRed);
  EXPECT_EQ(canvas->at(11, 11), kRed);
  EXPECT_EQ(canvas->at(12, 10), kGreen);
  EXPECT_EQ(canvas->at(13, 13), 0u);
  EXPECT_EQ(canvas->at(14, 14), 0u);  // the far corner is outside the rectangle

  // A quarter turn clockwise at twice the size, centred on (50, 50): red moves to the top right.
  canvas->DrawRotated(50, 50, 2.0, std::numbers::pi / 2, {&image, 0, 0, 2, 2});
  EXPECT_EQ(canvas->at(51, 48), kRed);
  EXPECT_EQ(canvas->at(51, 51), kGreen);
  EXPECT_EQ(canvas->at(48, 48), kBlue);
  EXPECT_EQ(canvas->at(48, 51), 0u);  // where the black pixel turned to
  EXPECT_EQ(canvas->at(52, 50), 0u);
}

TEST(Canvas, DrawsClipAtTheScreenEdges) {
  const Image image = Quad();
  auto canvas = std::make_unique<Canvas>();
  canvas->DrawRegion(639, 479, {&image, 0, 0, 2, 2}, false);
  canvas->DrawRegion(-1, -1, {&image, 0, 0, 2, 2}, false);
  canvas->DrawRotated(0, 0, 10.0, 0.3, {&image, 0, 0, 2, 2});
  canvas->DrawBox(-5, -5, 1000, 1000, {1, 2, 3});
  EXPECT_EQ(canvas->at(639, 479), 0x010203u);
}

}  // namespace
}  // namespace zalmoa
