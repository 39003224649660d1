// The 640 × 480 back buffer and the drawing it supports. Both backends draw with it, so the
// window and the headless runner show the same pixels.
#pragma once

#include <array>
#include <cstdint>

#include "platform/image.h"
#include "platform/platform.h"

namespace zalmoa {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// A rectangle of an image: a tile of a sheet, or a whole single image.
struct ImageRegion {
  const Image* image = nullptr;
  int x = 0, y = 0, width = 0, height = 0;
  // One flag per row of the region, set where the row has no colour-key pixel; null when not known.
  const std::uint8_t* opaqueRows = nullptr;
  bool valid() const { return image != nullptr && image->valid() && width > 0 && height > 0; }
};

class Canvas {
 public:
  Canvas();

  void Clear();
  void SetBlend(BlendMode mode, int p);
  // Draws touch only rows top..bottom-1 (within the screen) until the next call.
  void ClipRows(int top, int bottom);

  void DrawRegion(int x, int y, const ImageRegion& src, bool mirrored);
  // Fills x1..x2-1, y1..y2-1 with the region, nearest-neighbour.
  void DrawStretched(int x1, int y1, int x2, int y2, const ImageRegion& src);
  // Centred on (cx, cy); angle in radians, clockwise on screen.
  void DrawRotated(int cx, int cy, double scale, double angle, const ImageRegion& src);
  void DrawBox(int x1, int y1, int x2, int y2, Colour colour);
  // An 8-bit coverage mask in the given colour, its top-left at (x, y).
  void DrawMask(int x, int y, const std::uint8_t* mask, int width, int height, int pitch, Colour colour);

  const std::uint32_t* pixels() const { return pixels_.data(); }
  std::uint32_t at(int x, int y) const { return pixels_[y * kScreenWidth + x]; }

 private:
  void Put(int x, int y, std::uint32_t source);
  void PutCovered(int x, int y, std::uint32_t source, int coverage);

  std::array<std::uint32_t, kScreenWidth * kScreenHeight> pixels_;
  BlendMode mode_ = BlendMode::None;
  int param_ = 255;
  int clipTop_ = 0, clipBottom_ = kScreenHeight;
};

}  // namespace zalmoa
