// Everything the game asks of the machine, in faces: video (the picture, its text, showing it),
// audio, input (messages, pointer, Escape, keys, pad) and the clock (the time and the random numbers). Game
// code sees only this aggregate, which hands each call to its face; a backend (headless, the SDL2
// window, the web page) puts its faces together and opens and closes them.
#pragma once

#include <string_view>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform_config.h"
#include "platform/video.h"

namespace zalmoa {

class Platform {
 public:
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  virtual ~Platform() = default;

  // Opens the 640 × 480 window (or its stand-in). False when the game cannot run, for instance while
  // another copy holds the same save directory.
  virtual bool Initialise() = 0;
  virtual void Shutdown() = 0;

  bool ProcessMessages() { return input_->ProcessMessages(); }
  PointerState pointer() { return input_->pointer(); }
  bool escapeDown() { return input_->escapeDown(); }
  KeySet keys() { return input_->keys(); }
  PadState pad() { return input_->pad(); }
  void ShowCursor() { input_->ShowCursor(); }

  // Whether the frames to come are shown, or only run: a battle played faster than it is shown runs
  // several frames for each one it shows. A backend that cannot leave one out shows them all.
  virtual void SetFramesShown(bool shown) { (void)shown; }

  // The player's window and sound choices as the backend holds them, and a change of them made in
  // the game's options (with the window's scale, 0 for the largest that fits). A backend shows what
  // it can of them and keeps the rest as they were asked for.
  virtual DesktopChoices desktopChoices() const { return desktop_; }
  virtual void ChooseDesktop(const DesktopChoices& choices, int scale) {
    desktop_ = choices;
    (void)scale;
  }

  void Clear() { video_->Clear(); }
  void Flip() { video_->Flip(); }
  void LoadPicture(Sheet sheet) { video_->LoadPicture(sheet); }
  void SetBlend(BlendMode mode, int p) { video_->SetBlend(mode, p); }
  void DrawTile(int x, int y, Sheet sheet, int tile) { video_->DrawTile(x, y, sheet, tile); }
  void DrawStretched(int x1, int y1, int x2, int y2, Sheet sheet, int tile) {
    video_->DrawStretched(x1, y1, x2, y2, sheet, tile);
  }
  void DrawMirrored(int x, int y, Sheet sheet, int tile) { video_->DrawMirrored(x, y, sheet, tile); }
  void DrawRotated(int cx, int cy, double scale, double angle, Sheet sheet, int tile) {
    video_->DrawRotated(cx, cy, scale, angle, sheet, tile);
  }
  void DrawBox(int x1, int y1, int x2, int y2, Colour colour) { video_->DrawBox(x1, y1, x2, y2, colour); }
  void DrawText(int x, int y, std::string_view text, Colour colour) { video_->DrawText(x, y, text, colour); }
  // printf-style text of up to 1023 bytes, formatted into a fixed buffer (no allocation).
  void DrawFormatted(int x, int y, Colour colour, const char* format, ...) __attribute__((format(printf, 5, 6)));
  void SetFontSize(int pixels) { video_->SetFontSize(pixels); }
  void SetFontThickness(int weight) { video_->SetFontThickness(weight); }
  void PrepareText(std::string_view text, int pixelSize) { video_->PrepareText(text, pixelSize); }

  void LoadSound(Sound sound) { audio_->LoadSound(sound); }
  void LoadMusic(Music music) { audio_->LoadMusic(music); }
  void PlaySound(Sound sound) { audio_->PlaySound(sound); }
  void SetSoundVolume(Sound sound, int volume) { audio_->SetSoundVolume(sound, volume); }
  void PlayMusic(Music music, bool looped) { audio_->PlayMusic(music, looped); }
  void StopMusic(Music music) { audio_->StopMusic(music); }
  void SetMusicVolume(Music music, int volume) { audio_->SetMusicVolume(music, volume); }
  void StopAllSound() { audio_->StopAllSound(); }

  // A short line the window shows over its picture for this many frames (never on the game's own
  // picture); where there is no window, nothing, or a note for the tests.
  virtual void ShowNotice(std::string_view /*text*/, int /*frames*/) {}

  DateTime now() { return clock_->now(); }
  int Random(int n) { return clock_->Random(n); }
  int CosmeticRandom(int n) { return clock_->CosmeticRandom(n); }

 protected:
  Platform() = default;
  // The backend hands in its faces from its constructor, once they exist; it may change one later
  // (the window's sound, once it knows whether there is a sound card).
  void UseVideo(Video& video) { video_ = &video; }
  void UseAudio(Audio& audio) { audio_ = &audio; }
  void UseInput(Input& input) { input_ = &input; }
  void UseClock(Clock& clock) { clock_ = &clock; }

 private:
  Video* video_ = nullptr;
  Audio* audio_ = nullptr;
  Input* input_ = nullptr;
  Clock* clock_ = nullptr;
  DesktopChoices desktop_;
};

}  // namespace zalmoa
