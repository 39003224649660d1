// Everything the game asks of the machine, in faces: video (the picture, its text, showing it),
// audio, input (messages, pointer, Escape) and the clock (the time and the random numbers). Game
// code sees only this interface; the headless, SDL2 and web backends implement it.
#pragma once

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/video.h"

namespace zalmoa {

class Platform : public Video, public Audio, public Input, public Clock {
 public:
  ~Platform() override = default;

  // Opens the 640 × 480 window (or its stand-in). False when the game cannot run, for instance while
  // another copy holds the same save directory.
  virtual bool Initialise() = 0;
  virtual void Shutdown() = 0;

  // printf-style text of up to 1023 bytes, formatted into a fixed buffer (no allocation).
  void DrawFormatted(int x, int y, Colour colour, const char* format, ...) __attribute__((format(printf, 5, 6)));
};

}  // namespace zalmoa
