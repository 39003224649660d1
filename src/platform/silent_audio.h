// The audio face that plays nothing, for the headless game and for a window without sound (--mute,
// or no sound card). It still reads every sound at start-up, so a file the game cannot use is named
// on stderr as the playing faces name it, and it keeps what it was asked for scripts and tests to
// read: the sounds each frame started (in the frame log), which music plays and the volumes.
#pragma once

#include <array>

#include "platform/asset_files.h"
#include "platform/audio.h"
#include "platform/frame_log.h"

namespace zalmoa {

class SilentAudio final : public Audio {
 public:
  // The sounds started are noted in `record`, the log of the frame they start in.
  SilentAudio(AssetFiles& files, FrameLog& record) : files_(files), record_(record) {}

  void LoadSound(Sound sound) override;
  void LoadMusic(Music) override {}
  void PlaySound(Sound sound) override { record_.AddSound(sound); }
  void SetSoundVolume(Sound sound, int volume) override { soundVolume_[static_cast<int>(sound)] = volume; }
  void PlayMusic(Music music, bool looped) override;
  void StopMusic(Music music) override { musicPlaying_[static_cast<int>(music)] = false; }
  void SetMusicVolume(Music music, int volume) override { musicVolume_[static_cast<int>(music)] = volume; }
  void StopAllSound() override { musicPlaying_.fill(false); }

  bool musicPlaying(Music music) const { return musicPlaying_[static_cast<int>(music)]; }
  // True when the sound's file is there and the game could play it.
  bool soundLoaded(Sound sound) const { return soundLoaded_[static_cast<int>(sound)]; }
  int soundVolume(Sound sound) const { return soundVolume_[static_cast<int>(sound)]; }
  int musicVolume(Music music) const { return musicVolume_[static_cast<int>(music)]; }

 private:
  AssetFiles& files_;
  FrameLog& record_;
  std::array<bool, kMusicCount> musicPlaying_{};
  std::array<int, kMusicCount> musicVolume_{};
  std::array<bool, kSoundCount> soundLoaded_{};
  std::array<int, kSoundCount> soundVolume_{};
};

}  // namespace zalmoa
