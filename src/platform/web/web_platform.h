// The platform in a web page. The software video face draws the frame; the page shows it on a
// <canvas>, plays the sounds with WebAudio and keeps the save in the browser's storage. The page's
// half lives in web_platform.js; this half, its own input face, asks it for input once a frame and
// presents it the frame.
//
// Files are fetched from the page's own server as the game asks for them, so start-up's loading bar
// follows the download. Text comes from the glyph atlas the desktop build wrote.
#pragma once

#include <array>
#include <string>

#include "platform/frame_input.h"
#include "platform/platform.h"
#include "platform/platform_config.h"
#include "platform/seeded_clock.h"
#include "platform/software_video.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_files.h"

namespace zalmoa {

class WebPlatform final : public Platform, private Input, private Presenter {
 public:
  // `fixedClock`: the clock reads kFixedClock, as the headless runner's does, so that a
  // seeded run shows the same pictures as there.
  WebPlatform(PlatformConfig config, bool fixedClock);

  bool Initialise() override;
  void Shutdown() override;
  bool ProcessMessages() override;
  void FrameLoopStarted() { looping_ = true; }

  PointerState pointer() override { return input_.pointer; }
  bool escapeDown() override { return input_.escape; }
  KeySet keys() override { return input_.keys; }
  PadState pad() override { return input_.pad; }
  void ShowCursor() override {}

  const PlatformConfig& config() const { return config_; }

 private:
  // Shows the frame and keeps a new save. During start-up it also lets the page paint, so the
  // loading bar moves; once the frame loop runs, the page's animation frames pace it instead.
  void ShowFrame() override;
  void TakeFrameInput();
  void PutStoredSave();
  void KeepNewSave();

  PlatformConfig config_;
  WebFiles files_;
  SoftwareVideo video_;
  WebAudio audio_;
  bool fixedClock_;
  std::string savePath_;
  bool looping_ = false;
  bool inputTaken_ = false;
  FrameInput input_;
  SeededClock clock_;  // its time is the frame input's
  // The page's canvas wants R, G, B, A bytes; the frame is converted into this once a frame.
  std::array<std::uint32_t, kScreenWidth * kScreenHeight> rgba_{};
  // The save file as last handed to the page's storage.
  static constexpr std::size_t kStoredSaveLimit = 128;  // no save of ours is this large
  std::array<unsigned char, kStoredSaveLimit> keptSave_{};
  int keptSaveSize_ = -1;
};

}  // namespace zalmoa
