// The page's sound, played with WebAudio by web_platform.js. A sound's file is checked here before
// the page decodes it; a piece of music goes to the page straight from the server. A muted page
// (?mute) fetches neither.
#pragma once

#include <array>

#include "platform/audio.h"
#include "platform/web/web_files.h"

namespace zalmoa {

class WebAudio final : public Audio {
 public:
  WebAudio(WebFiles& files, bool mute) : files_(files), mute_(mute) {}

  void LoadSound(Sound sound) override;
  void LoadMusic(Music music) override;
  void PlaySound(Sound sound) override;
  void SetSoundVolume(Sound sound, int volume) override;
  void PlayMusic(Music music, bool looped) override;
  void StopMusic(Music music) override;
  void SetMusicVolume(Music music, int volume) override;
  void StopAllSound() override;

 private:
  WebFiles& files_;
  bool mute_;
  std::array<int, kMusicCount> musicVolume_{};
};

}  // namespace zalmoa
