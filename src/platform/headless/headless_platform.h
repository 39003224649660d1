// The platform with no window and no audio device. Input, the clock and the rule draws come from
// whoever drives it (the scenario runner); every draw and sound is kept in the frame log, and the
// picture is made only when someone asks for it. It is its own input face; it draws with the
// software video face, plays through the silent audio face and reads the files where they lie.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/asset_files.h"
#include "platform/headless/scripted_clock.h"
#include "platform/instance_lock.h"
#include "platform/platform.h"
#include "platform/platform_config.h"
#include "platform/silent_audio.h"
#include "platform/software_video.h"

namespace zalmoa {

class HeadlessPlatform : public Platform, private Input, private Presenter {
 public:
  explicit HeadlessPlatform(PlatformConfig config);

  bool Initialise() override;
  void Shutdown() override;
  bool ProcessMessages() override;
  PointerState pointer() override { return pointer_; }
  bool escapeDown() override { return escape_; }
  KeySet keys() override { return keys_; }
  PadState pad() override { return pad_; }
  void ShowCursor() override {}
  // Frames run but not shown are counted apart, as the window would leave them out.
  void SetFramesShown(bool shown) override { shown_ = shown; }
  long long framesShown() const { return framesShown_; }

  // Driving it.
  void SetPointer(int x, int y) { pointer_.x = x, pointer_.y = y; }
  void SetButton(bool down) { pointer_.leftDown = down; }
  void SetEscape(bool down) { escape_ = down; }
  void SetKey(Key key, bool down) { keys_.set(key, down); }
  void SetPadButton(PadButton button, bool down) { pad_.set(button, down); }
  void SetPadAxis(PadAxis axis, int value) { pad_.setAxis(axis, value); }
  void CloseWindow() { closed_ = true; }
  void SetClock(const DateTime& clock) { time_ = clock; }
  // Values for the next rule draws, in order. False when the queue is full.
  bool QueueRandom(int value) { return clock_.Queue(value); }
  int queuedRandomCount() const { return clock_.queuedCount(); }
  // The first draw whose queued value lay outside its range, as a message; empty when none.
  const std::string& randomError() const { return clock_.error(); }
  // Both streams start again from this seed (decoration from a stream derived from it).
  void Reseed(std::uint64_t seed) { clock_.Reseed(seed); }
  std::uint64_t seed() const { return clock_.seed(); }

  // SIGTERM, SIGINT and SIGHUP from here on ask the run to stop, as closing the window would: the
  // next message check says "closed", so the run ends normally and cleans up after itself. A signal
  // the process was started ignoring (nohup) stays ignored.
  static void CatchStopSignals();
  // The signal that asked to stop, or 0.
  static int stopSignal();
  // Ends the process by the signal that asked it to stop, as it would have ended without the
  // catching, once the run has cleaned up.
  static void EndByStopSignal();

  // The frame as the game drew it; its picture is made only when asked for. Frames drawn while
  // draws are not kept leave only their sounds in the log: their picture cannot be made.
  const FrameLog& frameLog() const { return video_.frameLog(); }
  void KeepDraws(bool keep) { video_.frameLog().KeepDraws(keep); }
  void RenderFrame() { video_.RenderFrame(); }
  const Canvas& canvas() const { return video_.canvas(); }
  bool WritePng(int fd, std::string& why) { return video_.WritePng(fd, why); }

  // What the game asked of the silent audio face.
  bool musicPlaying(Music music) const { return audio_.musicPlaying(music); }
  bool soundLoaded(Sound sound) const { return audio_.soundLoaded(sound); }
  int soundVolume(Sound sound) const { return audio_.soundVolume(sound); }
  int musicVolume(Music music) const { return audio_.musicVolume(music); }
  long long frames() const { return frames_; }
  // The last notice the game asked the window to show, for the tests; kept as the window keeps it,
  // cut to its room, so showing one allocates nothing.
  void ShowNotice(std::string_view text, int) override {
    noticeLength_ = std::min(text.size(), notice_.size());
    std::copy_n(text.data(), noticeLength_, notice_.data());
  }
  std::string_view notice() const { return {notice_.data(), noticeLength_}; }

 private:
  void ShowFrame() override {
    ++frames_;
    if (shown_) ++framesShown_;
  }

  PlatformConfig config_;
  InstanceLock lock_;
  LocalFiles files_;
  SoftwareVideo video_;
  SilentAudio audio_;
  DateTime time_ = kFixedClock;
  ScriptedClock clock_;
  PointerState pointer_;
  bool escape_ = false;
  std::array<char, 160> notice_{};
  std::size_t noticeLength_ = 0;
  KeySet keys_;
  PadState pad_;
  bool closed_ = false;
  long long frames_ = 0;
  bool shown_ = true;
  long long framesShown_ = 0;
};

}  // namespace zalmoa
