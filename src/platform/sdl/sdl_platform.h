// The real game: an SDL2 window showing the 640 × 480 canvas, SDL2_mixer for sound, and a 60 Hz
// frame clock that holds whatever the display's refresh rate.
#pragma once

#include <array>
#include <string>
#include <cstdint>
#include <string_view>

#include <vector>

#include "platform/frame_input.h"
#include "platform/notice_overlay.h"
#include "platform/software_platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct Mix_Chunk;
struct _Mix_Music;

namespace zalmoa {

// Tells the player why the game cannot start: one line on stderr and, when `messageBox` is set (the
// menu entry has no terminal to read it in), the same text in a message box.
void ReportStartupFailure(const std::string& text, bool messageBox);

class SdlPlatform final : public SoftwarePlatform {
 public:
  explicit SdlPlatform(PlatformConfig config);
  ~SdlPlatform() override;

  bool Initialise() override;
  void Shutdown() override;
  bool ProcessMessages() override;
  void Flip() override;

  void LoadSound(Sound sound) override;
  void LoadMusic(Music music) override;
  void SetSoundVolume(Sound sound, int volume) override;
  void PlayMusic(Music music, bool looped) override;
  void StopMusic(Music music) override;
  void SetMusicVolume(Music music, int volume) override;
  void StopAllSound() override;

  PointerState pointer() override;
  bool escapeDown() override;
  void ShowCursor() override;
  DateTime now() override;

  // The window and sound choices as the player has left them (full screen, mute, volumes). Full
  // screen counts only once a frame was shown over the whole display.
  DesktopChoices desktopChoices() const;
  // The scale asked for was more than the desktop can show, and a smaller one was taken.
  bool scaleLowered() const { return scaleLowered_; }

  // The input the current frame reads, taken once at its first message check.
  const FrameInput& frameInput() const { return input_; }
  // Frames that got as far as taking their input, i.e. that ran.
  long long framesBegun() const { return framesBegun_; }
  // Plays this input instead of the player's, from the next game frame on (the loading bar's frames
  // take none of it); the window closes after the last frame. The player can still end it early
  // with Escape or by closing the window.
  void ReplayInput(const std::vector<InputRun>* runs);

  // Shows one short line over the window's picture for this many frames; a new notice replaces
  // the one showing. The text is copied (and cut to fit), so the caller's string may go.
  void ShowNotice(std::string_view text, int frames);
  const NoticeOverlay& notice() const { return notice_; }

 protected:
  void StartSound(Sound sound) override;

 private:
  bool DisplayReachable();
  void CatchHangUp();
  bool OpenWindow();
  void OpenAudio();
  void Present();
  void WaitForNextFrame();
  void ToggleFullscreen();
  void EnterFullScreen();
  void CoverDisplay();
  void LeaveFullScreen();
  bool CoversDisplay();
  void WatchFullScreen();
  void PressDesktopKey(int key);
  void ApplyVolumes();
  void ShowVolumeNotice();
  void WaitWhileMinimised();
  void TakeFrameInput();
  void SaveScreenshot();
  PointerState LivePointer();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool vsyncPaced_ = false;
  bool closed_ = false;
  bool sdlStarted_ = false;
  bool hangUpCaught_ = false;

  bool audio_ = false;
  std::array<Mix_Chunk*, kSoundCount> sounds_{};
  std::array<_Mix_Music*, kMusicCount> music_{};
  std::array<int, kMusicCount> musicVolume_{};
  std::array<int, kSoundCount> soundVolume_{};
  DesktopChoices choices_;
  bool scaleLowered_ = false;
  // Full screen as a window manager shows it, or as the window itself covers the display where
  // no manager takes the request; and whether a frame has been shown that way.
  enum class FullScreen { Off, ByWindowManager, Bare };
  FullScreen fullScreen_ = FullScreen::Off;
  bool fullScreenShown_ = false;
  int fullScreenFramesLeft_ = 0;
  struct Place {
    int x = 0, y = 0, w = 0, h = 0;
  };
  Place windowed_;  // the window's place to go back to from covering the display
  bool minimised_ = false;
  NoticeOverlay notice_;
  int currentMusic_ = -1;

  FrameInput input_;
  bool inputTaken_ = false;
  const std::vector<InputRun>* replay_ = nullptr;
  std::size_t replayRun_ = 0;
  long long replayFrameInRun_ = 0;
  long long framesBegun_ = 0;
  bool screenshotWanted_ = false;
  // A left-button press or Escape arrived since the last frame took its input: a tap shorter than a
  // frame still counts.
  bool pressSeen_ = false;
  bool escapeSeen_ = false;

  std::uint64_t ticksPerFrame_ = 0;  // nanoseconds of the monotonic clock in 1/60 s
  std::uint64_t nextFrameAt_ = 0;
};

}  // namespace zalmoa
