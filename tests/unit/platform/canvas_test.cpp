// The back buffer's drawing: colour key, the four blend modes, and the picture transforms.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/canvas_kernels.h"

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

// The vector loops against the plain ones, for every source and destination value of a channel in
// every channel, every opacity and every mode, with runs of every length from 1 to 21 so that the
// four-, eight- and sixteen-pixel steps and the leftovers all meet every value.
namespace vs {

std::uint32_t Pixel(int r, int g, int b) { return static_cast<std::uint32_t>(r << 16 | g << 8 | b); }
// Each channel sweeps every (below, source) pair when (d, s) does.
std::uint32_t Below(int d) { return Pixel(d, 255 - d, (d ^ 0x5A) & 0xFF); }
std::uint32_t Source(int s) { return Pixel(s, s ^ 0xA5, 255 - s); }

constexpr BlendMode kModes[] = {BlendMode::None, BlendMode::Alpha, BlendMode::Add, BlendMode::Subtract};

// Every vector width this processor has; each is held to the plain loop on its own.
std::vector<kernels::Lanes> VectorLanes() {
  std::vector<kernels::Lanes> lanes;
  for (const kernels::Lanes l : {kernels::Lanes::Sse2, kernels::Lanes::Avx2, kernels::Lanes::Avx512})
    if (kernels::Supported(l)) lanes.push_back(l);
  return lanes;
}

TEST(CanvasKernels, VectorPictureRunsMatchThePlainLoopForEveryValue) {
  std::vector<std::uint32_t> below(65536), source(65536), plain(65536), vector(65536);
  for (int d = 0; d < 256; ++d)
    for (int s = 0; s < 256; ++s) below[d * 256 + s] = Below(d), source[d * 256 + s] = Source(s);
  for (const kernels::Lanes lanes : VectorLanes()) {
    for (const BlendMode mode : kModes) {
      for (int p = 0; p < 256; ++p) {
        plain = below;
        vector = below;
        for (int at = 0, n = 1; at < 65536; at += n, n = n % 21 + 1) {
          const int len = std::min(n, 65536 - at);
          kernels::KeyedRowsWith(kernels::Lanes::Plain, mode, p, &plain[at], 0, &source[at], 0, len, 1, false);
          kernels::KeyedRowsWith(lanes, mode, p, &vector[at], 0, &source[at], 0, len, 1, false);
        }
        ASSERT_EQ(plain, vector) << "lanes " << static_cast<int>(lanes) << " mode " << static_cast<int>(mode)
                                 << " p " << p;
      }
    }
  }
}

TEST(CanvasKernels, VectorColourRunsMatchThePlainLoopForEveryValue) {
  std::vector<std::uint32_t> below(256), plain(256), vector(256);
  for (int d = 0; d < 256; ++d) below[d] = Below(d);
  for (const kernels::Lanes lanes : VectorLanes()) {
    for (const BlendMode mode : kModes) {
      for (int p = 0; p < 256; ++p) {
        for (int s = 0; s < 256; ++s) {
          plain = below;
          vector = below;
          for (int at = 0, n = 1; at < 256; at += n, n = n % 21 + 1) {
            const int len = std::min(n, 256 - at);
            kernels::ColourRunWith(kernels::Lanes::Plain, mode, p, &plain[at], len, Source(s));
            kernels::ColourRunWith(lanes, mode, p, &vector[at], len, Source(s));
          }
          ASSERT_EQ(plain, vector) << "lanes " << static_cast<int>(lanes) << " mode " << static_cast<int>(mode)
                                   << " p " << p << " colour " << s;
        }
      }
    }
  }
}

// The colour key, the mirrored reading and whole tiles: black pixels scattered singly and in runs,
// read both ways, several rows a call with the rows of picture and screen at different pitches.
TEST(CanvasKernels, VectorRunsKeepTheColourKeyAndReadMirroredPicturesBackwards) {
  constexpr int kPitch = 67, kRows = 3, kOutPitch = 71;
  std::vector<std::uint32_t> source(kPitch * kRows);
  for (int i = 0; i < kPitch * kRows; ++i)
    source[i] = (i % 7 == 3 || (i % kPitch >= 40 && i % kPitch < 48)) ? 0 : Source(i * 37 % 256);
  for (const kernels::Lanes lanes : VectorLanes()) {
    for (const BlendMode mode : kModes) {
      for (const bool backwards : {false, true}) {
        for (const int n : {1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 23, 60}) {
          std::vector<std::uint32_t> plain(kOutPitch * kRows), vector(kOutPitch * kRows);
          for (int i = 0; i < kOutPitch * kRows; ++i) plain[i] = vector[i] = Below(i * 11 % 256);
          const std::uint32_t* from = backwards ? &source[kPitch - 1] : &source[0];
          kernels::KeyedRowsWith(kernels::Lanes::Plain, mode, 140, plain.data(), kOutPitch, from, kPitch, n, kRows,
                                 backwards);
          kernels::KeyedRowsWith(lanes, mode, 140, vector.data(), kOutPitch, from, kPitch, n, kRows, backwards);
          ASSERT_EQ(plain, vector) << "lanes " << static_cast<int>(lanes) << " mode " << static_cast<int>(mode)
                                   << " backwards " << backwards << " n " << n;
        }
      }
    }
  }
}

}  // namespace vs

// The turned draw visits only the pixels inside the picture; it must land exactly where a visit of
// every pixel of the bounding box would, for right angles, near-right angles, tiny and large
// scales, and pictures hanging over the screen's edges.
TEST(Canvas, RotatedDrawHitsTheSamePixelsAsAVisitOfTheWholeBoundingBox) {
  Image image;
  image.width = 7;
  image.height = 5;
  for (int i = 0; i < 35; ++i) image.pixels.push_back(i % 6 == 0 ? 0 : vs::Source(i * 29 % 256));
  const ImageRegion region{&image, 0, 0, 7, 5};
  struct Case {
    int cx, cy;
    double scale, angle;
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {50, 50, 1.0, 0.0},        {50, 50, 2.0, pi / 2},        {50, 50, 3.0, pi},          {51, 49, 1.5, -pi / 2},
      {60, 60, 4.0, 1e-13},      {60, 60, 4.0, pi / 2 + 1e-12}, {100, 80, 0.5, 0.7},        {100, 80, 9.0, -2.3},
      {3, 4, 20.0, 0.3},         {636, 477, 20.0, 4.1},         {320, 240, 60.0, 100.0},    {-10, 200, 8.0, 0.01745},
      {200, 100, 1.0, 0.01745 - 24.0 * 40},
  };
  for (const BlendMode mode : {BlendMode::None, BlendMode::Add, BlendMode::Alpha}) {
    for (const Case& k : cases) {
      auto canvas = std::make_unique<Canvas>();
      canvas->DrawBox(0, 0, kScreenWidth, kScreenHeight, {20, 40, 60});
      canvas->SetBlend(mode, 150);
      canvas->DrawRotated(k.cx, k.cy, k.scale, k.angle, region);

      // The whole bounding box, pixel by pixel.
      std::vector<std::uint32_t> expected(kScreenWidth * kScreenHeight, 0x14283C);
      const double c = std::cos(k.angle), s = std::sin(k.angle);
      const double ex = std::abs(c) * 7 * k.scale / 2 + std::abs(s) * 5 * k.scale / 2;
      const double ey = std::abs(s) * 7 * k.scale / 2 + std::abs(c) * 5 * k.scale / 2;
      for (int py = std::max(0, static_cast<int>(std::floor(k.cy - ey)));
           py < std::min(kScreenHeight, static_cast<int>(std::ceil(k.cy + ey)) + 1); ++py) {
        for (int px = std::max(0, static_cast<int>(std::floor(k.cx - ex)));
             px < std::min(kScreenWidth, static_cast<int>(std::ceil(k.cx + ex)) + 1); ++px) {
          const double dx = px + 0.5 - k.cx, dy = py + 0.5 - k.cy;
          const double u = (dx * c + dy * s) * (1.0 / k.scale) + 7 / 2.0;
          const double v = (-dx * s + dy * c) * (1.0 / k.scale) + 5 / 2.0;
          if (u < 0 || v < 0 || u >= 7 || v >= 5) continue;
          const std::uint32_t p = image.at(static_cast<int>(u), static_cast<int>(v));
          std::uint32_t& d = expected[py * kScreenWidth + px];
          if (p != 0) d = kernels::BlendPixel(mode, 150, d, p);
        }
      }
      long different = 0;
      for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) different += canvas->pixels()[i] != expected[i];
      EXPECT_EQ(different, 0) << "centre " << k.cx << "," << k.cy << " scale " << k.scale << " angle " << k.angle
                              << " mode " << static_cast<int>(mode);
    }
  }
}

}  // namespace
}  // namespace zalmoa
