// Everything the game asks of the machine: window, drawing, sound, input, time and random numbers.
// Game code sees only this interface; the SDL2 backend and the headless backend implement it.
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

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
};

// The clock of a run that reads no real time: a headless script until its first `clock`, a replay
// until its first recorded tick, the browser's fixed-clock pages.
inline constexpr DateTime kFixedClock{2026, 1, 1, 12, 0, 0};

struct PointerState {
  int x = 0, y = 0;
  bool leftDown = false;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Opens the 640 × 480 window (or its stand-in). False when the game cannot run, for instance while
  // another copy holds the same save directory.
  virtual bool Initialise() = 0;
  virtual void Shutdown() = 0;
  // False once the window has been closed.
  virtual bool ProcessMessages() = 0;

  virtual void Clear() = 0;
  virtual void Flip() = 0;

  // Loading never fails loudly: a missing or broken file leaves the picture or sound silent.
  virtual void LoadPicture(Sheet sheet) = 0;
  virtual void LoadSound(Sound sound) = 0;
  virtual void LoadMusic(Music music) = 0;

  virtual void SetBlend(BlendMode mode, int p) = 0;
  virtual void DrawTile(int x, int y, Sheet sheet, int tile) = 0;
  virtual void DrawStretched(int x1, int y1, int x2, int y2, Sheet sheet, int tile) = 0;
  virtual void DrawMirrored(int x, int y, Sheet sheet, int tile) = 0;
  virtual void DrawRotated(int cx, int cy, double scale, double angle, Sheet sheet, int tile) = 0;
  virtual void DrawBox(int x1, int y1, int x2, int y2, Colour colour) = 0;
  virtual void DrawText(int x, int y, std::string_view text, Colour colour) = 0;
  // printf-style text of up to 1023 bytes, formatted into a fixed buffer (no allocation).
  void DrawFormatted(int x, int y, Colour colour, const char* format, ...)
      __attribute__((format(printf, 5, 6)));
  virtual void SetFontSize(int pixels) = 0;
  virtual void SetFontThickness(int weight) = 0;
  // Makes the glyphs of a text ready at start-up, so that drawing it later creates nothing.
  virtual void PrepareText(std::string_view text, int pixelSize) = 0;

  virtual void PlaySound(Sound sound) = 0;
  virtual void SetSoundVolume(Sound sound, int volume) = 0;
  virtual void PlayMusic(Music music, bool looped) = 0;
  virtual void StopMusic(Music music) = 0;
  virtual void SetMusicVolume(Music music, int volume) = 0;
  virtual void StopAllSound() = 0;

  virtual PointerState pointer() = 0;
  virtual bool escapeDown() = 0;
  virtual void ShowCursor() = 0;
  virtual DateTime now() = 0;

  // Rule draws: uniform in 0..n inclusive, from the seeded stream that replays reproduce.
  virtual int Random(int n) = 0;
  // Decoration draws: uniform in 0..n inclusive, from a stream that rules never read.
  virtual int CosmeticRandom(int n) = 0;
};

}  // namespace zalmoa
