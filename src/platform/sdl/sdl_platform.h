// The real game: an SDL2 window showing the 640 × 480 canvas, SDL2_mixer for sound, and a 60 Hz
// frame clock that holds whatever the display's refresh rate. The window is its own input face and
// presents the software video face's frames; the sound is the mixer's face once the card has
// opened, the silent face without one.
#pragma once

#include <array>
#include <string>
#include <cstdint>
#include <string_view>

#include <vector>

#include "platform/asset_files.h"
#include "platform/frame_input.h"
#include "platform/notice_overlay.h"
#include "platform/instance_lock.h"
#include "platform/platform.h"
#include "platform/platform_config.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/seeded_clock.h"
#include "platform/silent_audio.h"
#include "platform/software_video.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL names its type so
union SDL_Event;

namespace zalmoa {

// Tells the player why the game cannot start: one line on stderr and, when `messageBox` is set (the
// menu entry has no terminal to read it in), the same text in a message box.
void ReportStartupFailure(const std::string& text, bool messageBox);

class SdlPlatform final : public Platform, private Input, private Presenter {
 public:
  explicit SdlPlatform(PlatformConfig config);
  ~SdlPlatform() override;

  bool Initialise() override;
  void Shutdown() override;
  bool ProcessMessages() override;

  PointerState pointer() override;
  bool escapeDown() override;
  KeySet keys() override { return input_.keys; }
  PadState pad() override { return input_.pad; }
  void ShowCursor() override;
  void SetFramesShown(bool shown) override { framesShown_ = shown; }

  // The window and sound choices as the player has left them (full screen, mute, volumes). Full
  // screen counts only once a frame was shown over the whole display.
  DesktopChoices desktopChoices() const override;
  // Volumes, sound, speed and dead zone at once; full screen and the window's size as the desktop allows.
  void ChooseDesktop(const DesktopChoices& choices, int scale) override;
  int battleSpeed() const { return choices_.battleSpeed; }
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
  void ShowNotice(std::string_view text, int frames) override;
  const NoticeOverlay& notice() const { return notice_; }

  // The game's own frame, without what the window draws over it.
  const FrameLog& frameLog() const { return video_.frameLog(); }
  const Canvas& canvas() const { return video_.canvas(); }
  // The seed of the rule draws, for a recording.
  std::uint64_t seed() const { return clock_.seed(); }

 private:
  // Shows the frame in the window, with the notice over it, and waits for the next.
  void ShowFrame() override;
  const PlatformConfig& config() const { return config_; }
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
  void ShowVolumeNotice();
  void CycleBattleSpeed();
  void WaitWhileMinimised();
  void TakeFrameInput();
  void SaveScreenshot();
  PointerState LivePointer();
  KeySet LiveKeys();
  PadState LivePad();
  void OpenPads();
  void NotePadMessage(const ::SDL_Event& event);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool vsyncPaced_ = false;
  bool closed_ = false;
  bool sdlStarted_ = false;
  bool hangUpCaught_ = false;

  PlatformConfig config_;
  InstanceLock lock_;
  LocalFiles files_;
  SoftwareVideo video_;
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
  // The sound card's face once it has opened; until then, and without one, the silent face.
  MixerAudio mixer_;
  SilentAudio silent_;
  bool minimised_ = false;
  NoticeOverlay notice_;

  FrameInput input_;
  SeededClock clock_;  // its time is the frame input's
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
  // Keys and pad buttons that went down since the last frame took its input.
  KeySet keysSeen_;
  std::uint32_t padButtonsSeen_ = 0;
  // The pads plugged in, opened as SDL's game controllers; a pad pulled out leaves a gap.
  static constexpr int kMaxPads = 4;
  std::array<::_SDL_GameController*, kMaxPads> pads_{};  // NOLINT(bugprone-reserved-identifier)
  bool padsStarted_ = false;
  bool framesShown_ = true;

  std::uint64_t ticksPerFrame_ = 0;  // nanoseconds of the monotonic clock in 1/60 s
  std::uint64_t nextFrameAt_ = 0;
};

}  // namespace zalmoa
