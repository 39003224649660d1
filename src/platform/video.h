// The picture face of the platform: the 640 × 480 picture of a frame, the game's text and showing
// the picture. Every backend draws with the one software video face (software_video.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "catalogue/asset_manifest.h"

namespace zalmoa {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Colour, Colour) = default;
};

// 0 none; 1 alpha with opacity p; 2 add source × p/255; 3 subtract source × p/255, saturating.
enum class BlendMode : std::uint8_t { None = 0, Alpha = 1, Add = 2, Subtract = 3 };

class Video {
 public:
  virtual ~Video() = default;

  // A new picture begins: black, nothing drawn yet.
  virtual void Clear() = 0;
  // The picture is done: it is shown, and the frame ends.
  virtual void Flip() = 0;

  // Loading never fails loudly: a missing or broken file leaves the picture blank.
  virtual void LoadPicture(Sheet sheet) = 0;

  virtual void SetBlend(BlendMode mode, int p) = 0;
  virtual void DrawTile(int x, int y, Sheet sheet, int tile) = 0;
  virtual void DrawStretched(int x1, int y1, int x2, int y2, Sheet sheet, int tile) = 0;
  virtual void DrawMirrored(int x, int y, Sheet sheet, int tile) = 0;
  virtual void DrawRotated(int cx, int cy, double scale, double angle, Sheet sheet, int tile) = 0;
  virtual void DrawBox(int x1, int y1, int x2, int y2, Colour colour) = 0;
  virtual void DrawText(int x, int y, std::string_view text, Colour colour) = 0;
  virtual void SetFontSize(int pixels) = 0;
  virtual void SetFontThickness(int weight) = 0;
  // Makes the glyphs of a text ready at start-up, so that drawing it later creates nothing.
  virtual void PrepareText(std::string_view text, int pixelSize) = 0;
};

}  // namespace zalmoa
