// A short notice the window shows over the game's picture, such as the volumes after a volume key.
// It belongs to the window, not the game: it is drawn onto the window's copy of each frame, never
// onto the canvas, so it is in no state, recording, screenshot or headless picture.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/glyph_cache.h"

namespace zalmoa {

class NoticeOverlay {
 public:
  static constexpr int kShownFrames = 90;  // a second and a half
  static constexpr int kFadeFrames = 20;

  // Shows the text from the next frame on for this many frames, replacing any notice still showing.
  // Longer texts are cut, never inside a character.
  void Show(std::string_view text, int frames);
  // One frame of the notice's life.
  void Advance();
  bool visible() const { return framesLeft_ > 0; }
  std::string_view text() const { return {text_.data(), length_}; }

  // Draws a dark plate with the text at the top of a 640 × 480 buffer of 0x00RRGGBB pixels,
  // `pitch` bytes a row, fading out over its last frames. It lies between the two life boxes of a
  // battle, over the sky, right of the turn count: where no screen shows what the player needs.
  // A line ("\n" starts the next) wider than that band is wrapped at its spaces.
  void DrawOnto(void* pixels, int pitch, GlyphCache& glyphs) const;

  // The band the plate stays in where its text lets it.
  static constexpr int kBandLeft = 212, kBandRight = 500;

 private:
  std::array<char, 160> text_{};
  std::size_t length_ = 0;
  int framesLeft_ = 0;
};

}  // namespace zalmoa
