// The window's sound through SDL2_mixer: three channels for each effect, one music stream, each at
// the game's own level times the player's volume. Used only once the sound card has opened; a
// window without one plays through the silent face.
#pragma once

#include <array>

#include "platform/asset_files.h"
#include "platform/audio.h"
#include "platform/platform_config.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace zalmoa {

class MixerAudio final : public Audio {
 public:
  // `choices` holds the player's volumes and mute, which the window changes as keys are pressed.
  MixerAudio(AssetFiles& files, const DesktopChoices& choices) : files_(files), choices_(choices) {}
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Opens the sound card; false when there is none to be had.
  bool Open();
  // Stops everything, lets the sounds go and closes the card, before SDL ends.
  void Close();
  bool open() const { return open_; }
  // While the window is minimised the sound waits where it was.
  void Pause();
  void Resume();
  // After the player's volumes or mute changed.
  void ApplyVolumes();

  void LoadSound(Sound sound) override;
  void LoadMusic(Music music) override;
  void PlaySound(Sound sound) override;
  void SetSoundVolume(Sound sound, int volume) override;
  void PlayMusic(Music music, bool looped) override;
  void StopMusic(Music music) override;
  void SetMusicVolume(Music music, int volume) override;
  void StopAllSound() override;
  // While frames run faster than they are shown, a sound starts once for each frame shown, however
  // many of the frames behind it ask for it: a fast battle is not a noise of stacked sounds.
  void StartFrameGroup() { startedInGroup_.fill(false); }

 private:
  std::array<bool, kSoundCount> startedInGroup_{};
  AssetFiles& files_;
  const DesktopChoices& choices_;
  bool open_ = false;
  std::array<Mix_Chunk*, kSoundCount> sounds_{};
  std::array<_Mix_Music*, kMusicCount> music_{};
  std::array<int, kMusicCount> musicVolume_{};
  std::array<int, kSoundCount> soundVolume_{};
  int currentMusic_ = -1;
};

}  // namespace zalmoa
