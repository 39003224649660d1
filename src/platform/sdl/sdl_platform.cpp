#include "platform/sdl/sdl_platform.h"

#include "catalogue/game_texts.h"
#include "platform/regular_file.h"
#include "platform/sdl/x11_desktop.h"
#include "platform/window_fit.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zalmoa {
namespace {

constexpr int kFramesPerSecond = 60;
// After a stall (a dragged window, a slow disk) the clock catches up at most this many frames.
constexpr int kMaxCatchUpFrames = 4;
constexpr std::uint64_t kNanosecondsPerSecond = 1'000'000'000;

std::uint64_t MonotonicNanoseconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::uint64_t>(t.tv_sec) * kNanosecondsPerSecond + static_cast<std::uint64_t>(t.tv_nsec);
}

WindowFrame FrameOf(SDL_Window* window) {
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
  return frame;
}

// A window that went full screen and has not covered the display after this many frames is given
// back its place on the desktop.
constexpr int kFullScreenWaitFrames = kFramesPerSecond;

// Keys for the sound: [ and ] the music, - and = (or the keypad's - and +) the effects, M mute.
enum class DesktopKey { None, MusicDown, MusicUp, EffectsDown, EffectsUp, Mute };
DesktopKey desktopKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFTBRACKET: return DesktopKey::MusicDown;
    case SDLK_RIGHTBRACKET: return DesktopKey::MusicUp;
    case SDLK_MINUS: case SDLK_KP_MINUS: return DesktopKey::EffectsDown;
    case SDLK_EQUALS: case SDLK_PLUS: case SDLK_KP_PLUS: return DesktopKey::EffectsUp;
    case SDLK_m: return DesktopKey::Mute;
    default: return DesktopKey::None;
  }
}

// SDL turns SIGTERM and SIGINT into a quit message; a closed terminal (SIGHUP) asks the same, so
// the skill box is saved as when the window is closed. The handler may only set this flag.
volatile std::sig_atomic_t hungUp = 0;

void NoteHangUp(int) { hungUp = 1; }

// The game's keys by where they lie on the keyboard (WASD stays WASD on any layout); the keypad's
// Enter and digits count as the main ones.
std::optional<Key> KeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_1: case SDL_SCANCODE_KP_1: return Key::Digit1;
    case SDL_SCANCODE_2: case SDL_SCANCODE_KP_2: return Key::Digit2;
    case SDL_SCANCODE_3: case SDL_SCANCODE_KP_3: return Key::Digit3;
    case SDL_SCANCODE_4: case SDL_SCANCODE_KP_4: return Key::Digit4;
    case SDL_SCANCODE_5: case SDL_SCANCODE_KP_5: return Key::Digit5;
    case SDL_SCANCODE_6: case SDL_SCANCODE_KP_6: return Key::Digit6;
    case SDL_SCANCODE_7: case SDL_SCANCODE_KP_7: return Key::Digit7;
    case SDL_SCANCODE_8: case SDL_SCANCODE_KP_8: return Key::Digit8;
    case SDL_SCANCODE_9: case SDL_SCANCODE_KP_9: return Key::Digit9;
    case SDL_SCANCODE_0: case SDL_SCANCODE_KP_0: return Key::Digit0;
    case SDL_SCANCODE_F1: return Key::F1;
    case SDL_SCANCODE_F2: return Key::F2;
    case SDL_SCANCODE_F3: return Key::F3;
    case SDL_SCANCODE_F4: return Key::F4;
    case SDL_SCANCODE_F: return Key::F;
    case SDL_SCANCODE_L: return Key::L;
    case SDL_SCANCODE_H: return Key::H;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    default: return std::nullopt;
  }
}

// SDL's game controller buttons in our order; the two tables are the same list.
constexpr SDL_GameControllerButton kSdlPadButtons[] = {
    SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
static_assert(std::size(kSdlPadButtons) == static_cast<std::size_t>(PadButton::Count));
constexpr SDL_GameControllerAxis kSdlPadAxes[] = {
    SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,       SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};
static_assert(std::size(kSdlPadAxes) == static_cast<std::size_t>(PadAxis::Count));

std::optional<PadButton> PadButtonOf(int sdlButton) {
  for (std::size_t i = 0; i < std::size(kSdlPadButtons); ++i)
    if (kSdlPadButtons[i] == sdlButton) return static_cast<PadButton>(i);
  return std::nullopt;
}

// Alt+Enter is the window's full-screen key, not the game's Enter.
bool AltHeld() { return (SDL_GetModState() & KMOD_ALT) != 0; }

bool Requested(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

void ReportStartupFailure(const std::string& text, bool messageBox) {
  std::fprintf(stderr, "zalmoa: %s\n", text.c_str());
  std::fflush(stderr);
  // Needs no SDL_Init; without any display it fails at once, and stderr has said it already.
  // Under the design's own title: a failure may come before the settings name a language.
  if (messageBox) {
    const std::string caption(captionOf(Language::Japanese));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
  }
}

SdlPlatform::SdlPlatform(PlatformConfig config)
    : config_(std::move(config)),
      files_(config_.assetDir),
      video_(files_, config_.fontFile, *this),
      mixer_(files_, choices_),
      silent_(files_, video_.frameLog()),
      clock_(input_.clock, config_.seed) {
  UseVideo(video_);
  UseAudio(silent_);
  UseInput(*this);
  UseClock(clock_);
}

SdlPlatform::~SdlPlatform() { Shutdown(); }

bool SdlPlatform::Initialise() {
  if (!DisplayReachable()) return false;
  std::string why;
  if (config_.lockSaveDir && !lock_.Acquire(config_.saveDir, why)) {
    ReportStartupFailure(why, config().messageBox);
    return false;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    ReportStartupFailure(std::string("cannot start SDL: ") + SDL_GetError(), config().messageBox);
    return false;
  }
  sdlStarted_ = true;
  OpenPads();
  CatchHangUp();
  // Without X or Wayland SDL may still find a console or offscreen driver that shows nothing; a
  // game nobody can see must not run (and hold the save directory).
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool visible = driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
  if (!visible && !Requested("SDL_VIDEODRIVER")) {
    ReportStartupFailure(std::string("no display to show the game on (SDL found only \"") + (driver ? driver : "none") +
                             "\"); start it from a desktop session with X or Wayland",
                         config().messageBox);
    return false;
  }
  if (!OpenWindow()) return false;
  OpenAudio();
  // The volume notice's glyphs are made with start-up's texts, so showing it creates nothing.
  PrepareText("Music Effects ■□ Sound off (M) No sound (--mute) Battle speed 124x (F)", 12);
  if (!config().seeded) clock_.Reseed((SDL_GetPerformanceCounter() ^ static_cast<std::uint64_t>(std::time(nullptr))) & 0x7FFFFFFF);
  ticksPerFrame_ = (kNanosecondsPerSecond + kFramesPerSecond / 2) / kFramesPerSecond;
  nextFrameAt_ = MonotonicNanoseconds() + ticksPerFrame_;
  return true;
}

// Checked before anything else, so a game started where no one can see it ends at once.
bool SdlPlatform::DisplayReachable() {
  if (Requested("DISPLAY") || Requested("WAYLAND_DISPLAY") || Requested("SDL_VIDEODRIVER")) return true;
  std::fprintf(stderr,
               "zalmoa: no display: neither DISPLAY (X) nor WAYLAND_DISPLAY (Wayland) is set; start the game "
               "from a desktop session, or run scripts without a window with --headless\n");
  return false;
}

bool SdlPlatform::OpenWindow() {
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  const bool usableKnown = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  const int asked = config().scale;
  const std::string caption(captionOf(config().language));
  // The window manager's frame is known only once the window is on the desktop: it opens at the
  // largest scale whose picture fits, and is made smaller below if its frame then does not fit.
  ScaleChoice choice = usableKnown ? ChooseWindowScale(asked, usable.w, usable.h, {}) : ScaleChoice{std::max(asked, 1)};
  const auto centred = [&](int size, int from, int room, int before, int after) {
    return usableKnown ? from + std::max(0, (room - size - before - after) / 2) + before : SDL_WINDOWPOS_CENTERED;
  };
  // High-DPI where the desktop offers it: the picture is still shown at a whole-number scale of the
  // window's real pixels.
  window_ =
      SDL_CreateWindow(caption.c_str(), centred(kScreenWidth * choice.scale, usable.x, usable.w, 0, 0),
                       centred(kScreenHeight * choice.scale, usable.y, usable.h, 0, 0), kScreenWidth * choice.scale,
                       kScreenHeight * choice.scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::fprintf(stderr, "zalmoa: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  // Smaller than the game's own size would crop it.
  SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
  // Let vsync pace the frames only where the display runs at 60 Hz; elsewhere our own clock does.
  SDL_DisplayMode mode;
  const bool display60 = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
                         (mode.refresh_rate == 60 || mode.refresh_rate == 59);
  if (display60) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_) {
      SDL_RendererInfo info;
      vsyncPaced_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
                    !(info.flags & SDL_RENDERER_SOFTWARE);
    }
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // The dummy video driver and some remote displays offer only the software renderer.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::fprintf(stderr, "zalmoa: cannot draw to the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                               kScreenHeight);
  if (!texture_) {
    std::fprintf(stderr, "zalmoa: cannot create the screen texture: %s\n", SDL_GetError());
    return false;
  }
  // Once the renderer is made, which may make the window anew.
  WindowFrame frame = FrameOf(window_);
  // A window manager names the frame it draws a moment after the window is shown; without one there
  // is none to wait for.
  if (usableKnown && !frame.top && X11WindowManager(window_).runs) {
    for (int wait = 0; wait < 25 && !frame.top; ++wait) {
      SDL_Delay(10);
      SDL_PumpEvents();
      frame = FrameOf(window_);
    }
  }
  if (usableKnown && (frame.top || frame.left || frame.bottom || frame.right)) {
    choice = ChooseWindowScale(asked, usable.w, usable.h, frame);
    const int width = kScreenWidth * choice.scale, height = kScreenHeight * choice.scale;
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, centred(width, usable.x, usable.w, frame.left, frame.right),
                          centred(height, usable.y, usable.h, frame.top, frame.bottom));
  }
  scaleLowered_ = choice.lowered;
  if (choice.lowered)
    std::fprintf(stderr, "zalmoa: the desktop (%d x %d usable) cannot show a scale of %d; using %d\n", usable.w,
                 usable.h, asked, choice.scale);
  choices_ = config().desktop;
  if (choices_.fullScreen) EnterFullScreen();
  return true;
}

// No sound card is no reason not to play: the game then plays silent.
void SdlPlatform::OpenAudio() {
  if (!config().mute && mixer_.Open()) UseAudio(mixer_);
}

void SdlPlatform::Shutdown() {
  if (!sdlStarted_) {
    lock_.Release();
    return;
  }
  mixer_.Close();
  UseAudio(silent_);
  for (SDL_GameController*& pad : pads_) {
    if (pad) SDL_GameControllerClose(pad);
    pad = nullptr;
  }
  padsStarted_ = false;
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
  sdlStarted_ = false;
  if (hangUpCaught_) std::signal(SIGHUP, SIG_DFL);
  hangUpCaught_ = false;
  lock_.Release();
}

// A game started with SIGHUP ignored (nohup) keeps ignoring it.
void SdlPlatform::CatchHangUp() {
  hungUp = 0;
  struct sigaction before {};
  if (::sigaction(SIGHUP, nullptr, &before) != 0 || before.sa_handler != SIG_DFL) return;
  struct sigaction action {};
  action.sa_handler = NoteHangUp;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  hangUpCaught_ = ::sigaction(SIGHUP, &action, nullptr) == 0;
}

bool SdlPlatform::ProcessMessages() {
  if (hungUp) closed_ = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) pressSeen_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
    NotePadMessage(event);
    if (event.type == SDL_KEYDOWN && !event.key.repeat && !(event.key.keysym.sym == SDLK_RETURN && AltHeld()))
      if (const std::optional<Key> game = KeyOf(event.key.keysym.scancode)) keysSeen_.set(*game, true);
    if (event.type == SDL_KEYDOWN) {
      const SDL_Keycode key = event.key.keysym.sym;
      // Volume keys repeat while held; the others act once per press.
      if (!event.key.repeat || desktopKeyOf(key) != DesktopKey::Mute) PressDesktopKey(key);
      if (event.key.repeat) continue;
      if (key == SDLK_F11 || (key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT))) ToggleFullscreen();
      if (key == SDLK_F12) screenshotWanted_ = true;
      if (key == SDLK_f && !(event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) CycleBattleSpeed();
      if (key == SDLK_ESCAPE) escapeSeen_ = true;
    }
  }
  if (minimised_ && !closed_) WaitWhileMinimised();
  if (!closed_ && !inputTaken_) TakeFrameInput();
  return !closed_;
}

void SdlPlatform::TakeFrameInput() {
  inputTaken_ = true;
  ++framesBegun_;
  if (replay_) {
    while (replayRun_ < replay_->size() && replayFrameInRun_ >= (*replay_)[replayRun_].frames) {
      ++replayRun_;
      replayFrameInRun_ = 0;
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    if (replayRun_ >= replay_->size() || (keys && keys[SDL_SCANCODE_ESCAPE])) {
      closed_ = true;
      inputTaken_ = false;
      --framesBegun_;
      return;
    }
    input_ = (*replay_)[replayRun_].input;
    return;
  }
  input_.pointer = LivePointer();
  // A click shorter than a frame still counts as a press in this frame.
  input_.pointer.leftDown = input_.pointer.leftDown || pressSeen_;
  pressSeen_ = false;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  input_.escape = (keys && keys[SDL_SCANCODE_ESCAPE]) || escapeSeen_;
  escapeSeen_ = false;
  input_.keys = KeySet::FromBits(LiveKeys().bits() | keysSeen_.bits());
  keysSeen_ = {};
  input_.pad = LivePad();
  input_.pad.buttons |= padButtonsSeen_;
  padButtonsSeen_ = 0;
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  input_.clock = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void SdlPlatform::ToggleFullscreen() {
  if (fullScreen_ == FullScreen::Off) {
    EnterFullScreen();
  } else {
    LeaveFullScreen();
  }
}

// A window manager is asked to show the window full screen; without one that takes the request (a
// bare X session) SDL would still draw for the whole display into a window that kept its size, and
// show nothing, so the window is moved over the display itself, without edges.
void SdlPlatform::EnterFullScreen() {
  fullScreenShown_ = false;
  fullScreenFramesLeft_ = kFullScreenWaitFrames;
  if (!OnX11(window_) || X11WindowManager(window_).fullScreen) {
    fullScreen_ = FullScreen::ByWindowManager;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    CoverDisplay();
  }
}

void SdlPlatform::CoverDisplay() {
  SDL_Rect display;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  fullScreen_ = FullScreen::Bare;
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
}

void SdlPlatform::LeaveFullScreen() {
  if (fullScreen_ == FullScreen::ByWindowManager) SDL_SetWindowFullscreen(window_, 0);
  if (fullScreen_ == FullScreen::Bare) {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    SDL_SetWindowBordered(window_, SDL_TRUE);
  }
  fullScreen_ = FullScreen::Off;
  fullScreenShown_ = false;
}

// Whether the window really covers its display, as the X server has it; elsewhere SDL's word holds.
bool SdlPlatform::CoversDisplay() {
  SDL_Rect display, place;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0 ||
      !X11WindowPlace(window_, place))
    return true;
  return place.x <= display.x && place.y <= display.y && place.x + place.w >= display.x + display.w &&
         place.y + place.h >= display.y + display.h;
}

// After each frame shown while full screen is wanted: a frame over the whole display makes full
// screen a choice to remember; a window that never got there goes back to its place, so a setting
// can never bring back a black screen.
void SdlPlatform::WatchFullScreen() {
  if (fullScreen_ == FullScreen::ByWindowManager && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) {
    fullScreen_ = FullScreen::Off;  // left through the window manager
    return;
  }
  if (fullScreen_ == FullScreen::Off || fullScreenShown_) return;
  if (CoversDisplay()) {
    fullScreenShown_ = true;
    return;
  }
  if (--fullScreenFramesLeft_ > 0) return;
  const bool askedManager = fullScreen_ == FullScreen::ByWindowManager;
  LeaveFullScreen();
  if (askedManager && OnX11(window_)) {  // a manager that did not answer: cover the display without it
    fullScreenFramesLeft_ = kFullScreenWaitFrames;
    CoverDisplay();
    return;
  }
  std::fprintf(stderr, "zalmoa: the window could not be shown full screen on this desktop; it stays a window\n");
  ShowNotice("Full screen is not available on this desktop", NoticeOverlay::kShownFrames * 2);
}

DesktopChoices SdlPlatform::desktopChoices() const {
  DesktopChoices choices = choices_;
  choices.fullScreen = fullScreen_ != FullScreen::Off && fullScreenShown_;
  return choices;
}

void SdlPlatform::ChooseDesktop(const DesktopChoices& wanted, int scale) {
  const bool full = fullScreen_ != FullScreen::Off;
  choices_ = wanted;
  mixer_.ApplyVolumes();
  if (wanted.fullScreen != full) ToggleFullscreen();
  if (scale == config_.scale || !window_) return;
  config_.scale = scale;
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  const ScaleChoice choice = SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) == 0
                                 ? ChooseWindowScale(scale, usable.w, usable.h, FrameOf(window_))
                                 : ScaleChoice{std::max(scale, 1)};
  scaleLowered_ = choice.lowered;
  if (fullScreen_ != FullScreen::Off) return;  // the window takes its new size when it leaves full screen
  SDL_SetWindowSize(window_, kScreenWidth * choice.scale, kScreenHeight * choice.scale);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlPlatform::PressDesktopKey(int key) {
  const auto step = [](int& volume, int by) {
    volume = std::clamp(volume + by, 0, DesktopChoices::kVolumeSteps);
  };
  switch (desktopKeyOf(key)) {
    case DesktopKey::None: return;
    case DesktopKey::MusicDown: step(choices_.musicVolume, -1); break;
    case DesktopKey::MusicUp: step(choices_.musicVolume, 1); break;
    case DesktopKey::EffectsDown: step(choices_.effectVolume, -1); break;
    case DesktopKey::EffectsUp: step(choices_.effectVolume, 1); break;
    case DesktopKey::Mute: choices_.mute = !choices_.mute; break;
  }
  mixer_.ApplyVolumes();
  ShowVolumeNotice();
}

// 1×, 2×, 4× and back: how many frames a battle runs for each one shown while it animates. The
// speed is the window's, as the volumes are: the game's rules and recordings never see it.
void SdlPlatform::CycleBattleSpeed() {
  choices_.battleSpeed = choices_.battleSpeed >= 4 ? 1 : choices_.battleSpeed * 2;
  char text[64];
  std::snprintf(text, sizeof text, "Battle speed %dx (F)", choices_.battleSpeed);
  notice_.Show(text, NoticeOverlay::kShownFrames);
}

// "Music ■■■■■■■□□□  Effects ■■■■■■■■■■", or that sound is off.
void SdlPlatform::ShowVolumeNotice() {
  char text[128];
  if (choices_.mute) {
    std::snprintf(text, sizeof text, "%s", mixer_.open() ? "Sound off (M)" : "No sound (--mute)");
  } else {
    const auto meter = [](char* out, int level) {
      for (int i = 0; i < DesktopChoices::kVolumeSteps; ++i) out = std::strcpy(out, i < level ? "■" : "□") + 3;
    };
    char music[64] = {}, effects[64] = {};
    meter(music, choices_.musicVolume);
    meter(effects, choices_.effectVolume);
    std::snprintf(text, sizeof text, "Music %s\nEffects %s", music, effects);
  }
  notice_.Show(text, NoticeOverlay::kShownFrames);
}

// While the window is minimised the game stands still: no frames run, and the sound waits where it
// was. The frame clock starts afresh afterwards, so nothing is caught up.
void SdlPlatform::WaitWhileMinimised() {
  mixer_.Pause();
  SDL_Event event;
  while (!closed_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) {
    if (hungUp) closed_ = true;
    if (!SDL_WaitEventTimeout(&event, 100)) continue;
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
  }
  minimised_ = false;
  mixer_.Resume();
  nextFrameAt_ = MonotonicNanoseconds() + ticksPerFrame_;
}

void SdlPlatform::ShowFrame() {
  // A frame run but not shown: the next one follows at once.
  if (!framesShown_) {
    if (inputTaken_ && replay_) ++replayFrameInRun_;
    inputTaken_ = false;
    return;
  }
  mixer_.StartFrameGroup();
  video_.RenderFrame();
  if (screenshotWanted_) SaveScreenshot();
  Present();
  WatchFullScreen();
  video_.PreparePendingGlyphs();  // start-up's texts, once the loading picture is on screen
  notice_.Advance();
  WaitForNextFrame();
  // Only a frame that took its input used up a frame of the replay.
  if (inputTaken_ && replay_) ++replayFrameInRun_;
  inputTaken_ = false;
}

void SdlPlatform::ReplayInput(const std::vector<InputRun>* runs) {
  replay_ = runs;
  replayRun_ = 0;
  replayFrameInRun_ = 0;
}

void SdlPlatform::ShowNotice(std::string_view text, int frames) {
  notice_.Show(text, frames);
  // Rasterised now, so the frames that show it create nothing.
  PrepareText(notice_.text(), 12);
}

// The player's pictures directory as xdg-user-dirs names it, else ~/Pictures; made when it is not
// there yet. The save directory only when there is no home at all.
static std::string PicturesDirectory(const std::string& fallback) {
  const char* home = std::getenv("HOME");
  const std::string homeDir = home && *home ? home : "";
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string userDirs = (config && *config ? std::string(config) : homeDir + "/.config") + "/user-dirs.dirs";
  std::string found;
  std::vector<unsigned char> bytes;
  std::string why;
  // A few lines; a FIFO or a huge file in its place is passed over, never waited on.
  if (ReadRegularFile(userDirs.c_str(), 64 << 10, "user-dirs.dirs", bytes, why)) {
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::string text;
    while (std::getline(lines, text)) {
      const std::string key = "XDG_PICTURES_DIR=\"";
      if (text.rfind(key, 0) != 0) continue;
      text = text.substr(key.size());
      text = text.substr(0, text.find('"'));
      if (text.rfind("$HOME", 0) == 0) text = homeDir + text.substr(5);
      found = text;
    }
  }
  if (found.empty() && !homeDir.empty()) found = homeDir + "/Pictures";
  std::error_code ignored;
  if (!found.empty() && (std::filesystem::create_directories(found, ignored), std::filesystem::is_directory(found)))
    return found;
  return fallback;
}

void SdlPlatform::SaveScreenshot() {
  constexpr int kNoticeFrames = 3 * kFramesPerSecond;
  screenshotWanted_ = false;
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[64];
  std::strftime(stamp, sizeof stamp, "zalmoa-%Y-%m-%d-%H%M%S", &local);
  const std::string directory = PicturesDirectory(config().saveDir);
  // A second picture within the same second gets "-2", and so on: one never replaces another. The
  // name is taken by creating the file, so two copies of the game cannot pick the same one.
  std::string path;
  int fd = -1;
  for (int n = 1; n <= 999 && fd < 0; ++n) {
    path = directory + "/" + stamp + (n > 1 ? "-" + std::to_string(n) : std::string()) + ".png";
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  std::string why = fd < 0 ? std::strerror(errno) : "";
  const bool saved = fd >= 0 && video_.WritePng(fd, why);
  // A picture cut short is no picture; the file was made just now, by us.
  if (fd >= 0 && !saved) ::unlink(path.c_str());
  if (saved) {
    // The notice names the file; the terminal says the folder too.
    std::fprintf(stderr, "zalmoa: saved the screen to %s\n", path.c_str());
    std::fflush(stderr);
    ShowNotice("Saved " + std::filesystem::path(path).filename().string(), kNoticeFrames);
  } else {
    std::fprintf(stderr, "zalmoa: could not save the screen to %s: %s\n", path.c_str(), why.c_str());
    std::fflush(stderr);
    ShowNotice("Could not save the picture: " + why, kNoticeFrames);
  }
}

void SdlPlatform::Present() {
  void* pixels;
  int pitch;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
    const std::uint32_t* src = canvas().pixels();
    for (int y = 0; y < kScreenHeight; ++y)
      std::memcpy(static_cast<char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch, src + y * kScreenWidth,
                  kScreenWidth * sizeof(std::uint32_t));
    notice_.DrawOnto(pixels, pitch, video_.glyphCache());
    SDL_UnlockTexture(texture_);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

// Logic runs at exactly 60 frames a second. The thread sleeps until the frame's deadline on the
// monotonic clock, an absolute time, so it wakes when the frame is due without spinning, and a late
// wake-up does not push the deadlines after it.
void SdlPlatform::WaitForNextFrame() {
  if (vsyncPaced_) return;
  std::uint64_t now = MonotonicNanoseconds();
  if (now < nextFrameAt_) {
    const timespec deadline{static_cast<time_t>(nextFrameAt_ / kNanosecondsPerSecond),
                            static_cast<long>(nextFrameAt_ % kNanosecondsPerSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
    now = MonotonicNanoseconds();
  }
  nextFrameAt_ += ticksPerFrame_;
  if (now > nextFrameAt_ + ticksPerFrame_ * kMaxCatchUpFrames) nextFrameAt_ = now + ticksPerFrame_;
}

PointerState SdlPlatform::pointer() { return input_.pointer; }

PointerState SdlPlatform::LivePointer() {
  int wx, wy;
  const Uint32 buttons = SDL_GetMouseState(&wx, &wy);
  float lx = 0, ly = 0;
  // Window pixels back to the game's 640 × 480, whatever the scale and letterbox.
  SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
  return {static_cast<int>(std::floor(lx)), static_cast<int>(std::floor(ly)),
          (buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0};
}

bool SdlPlatform::escapeDown() { return input_.escape; }

KeySet SdlPlatform::LiveKeys() {
  KeySet held;
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  if (!state) return held;
  for (int code = 0; code < count; ++code)
    if (state[code])
      if (const std::optional<Key> key = KeyOf(static_cast<SDL_Scancode>(code))) held.set(*key, true);
  if (AltHeld()) held.set(Key::Enter, false);
  return held;
}

// A game without the joystick subsystem (no permission for the devices, say) plays on without pads.
// SDL reads its own mapping database and a user's file named by SDL_GAMECONTROLLERCONFIG_FILE;
// pads plugged in already arrive as messages too, so they open as those do.
void SdlPlatform::OpenPads() {
  padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!padsStarted_) std::fprintf(stderr, "zalmoa: game pads cannot be used: %s\n", SDL_GetError());
}

void SdlPlatform::NotePadMessage(const SDL_Event& event) {
  if (!padsStarted_) return;
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    SDL_GameController* opened = SDL_GameControllerOpen(event.cdevice.which);
    if (!opened) return;
    for (SDL_GameController* pad : pads_)
      if (pad == opened) return;  // SDL hands back the pad it has open already
    for (SDL_GameController*& pad : pads_)
      if (!pad) {
        pad = opened;
        return;
      }
    SDL_GameControllerClose(opened);  // more pads than the game reads
  }
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    for (SDL_GameController*& pad : pads_)
      if (pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == event.cdevice.which) {
        SDL_GameControllerClose(pad);
        pad = nullptr;
      }
  }
  if (event.type == SDL_CONTROLLERBUTTONDOWN) {
    if (const std::optional<PadButton> button = PadButtonOf(event.cbutton.button))
      padButtonsSeen_ |= std::uint32_t{1} << static_cast<int>(*button);
    if (event.cbutton.button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) CycleBattleSpeed();
  }
}

// Every pad plugged in plays: a button held on any is held, and each axis reads the pad pushed
// furthest. A stick within the dead zone reads 0.
PadState SdlPlatform::LivePad() {
  PadState state;
  const int deadZone = std::clamp(choices_.padDeadZone, 0, DesktopChoices::kMaxDeadZone) * kPadAxisMax / 100;
  for (SDL_GameController* pad : pads_) {
    if (!pad) continue;
    for (std::size_t b = 0; b < std::size(kSdlPadButtons); ++b)
      if (SDL_GameControllerGetButton(pad, kSdlPadButtons[b])) state.set(static_cast<PadButton>(b), true);
    for (std::size_t a = 0; a < std::size(kSdlPadAxes); ++a) {
      const int value = SDL_GameControllerGetAxis(pad, kSdlPadAxes[a]);
      const PadAxis axis = static_cast<PadAxis>(a);
      if (std::abs(value) > deadZone && std::abs(value) > std::abs(state.axis(axis))) state.setAxis(axis, value);
    }
  }
  return state;
}

void SdlPlatform::ShowCursor() { SDL_ShowCursor(SDL_ENABLE); }

}  // namespace zalmoa
