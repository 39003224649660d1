// What the overlays of ours (the help, the options, the deck lab) share: their colours and the
// panel they are drawn on over the design's picture.
#pragma once

#include "platform/platform.h"

namespace zalmoa::overlay {

inline constexpr Colour kPlate{10, 14, 34};
inline constexpr Colour kEdge{200, 170, 90};
inline constexpr Colour kGold{255, 220, 120};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kDim{170, 180, 200};

// The dark plate, see-through at `alpha` below 255, inside a two-pixel gold edge.
inline void DrawPanel(Platform& platform, int left, int top, int right, int bottom, int alpha = 255) {
  if (alpha < 255) platform.SetBlend(BlendMode::Alpha, alpha);
  platform.DrawBox(left, top, right, bottom, kPlate);
  if (alpha < 255) platform.SetBlend(BlendMode::None, 0);
  platform.DrawBox(left, top, right, top + 2, kEdge);
  platform.DrawBox(left, bottom - 2, right, bottom, kEdge);
  platform.DrawBox(left, top, left + 2, bottom, kEdge);
  platform.DrawBox(right - 2, top, right, bottom, kEdge);
}

}  // namespace zalmoa::overlay
