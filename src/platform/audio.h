// The sound face of the platform: the effects and the music, and their volumes (0..255, the game's
// own level of each).
#pragma once

#include "catalogue/asset_manifest.h"

namespace zalmoa {

class Audio {
 public:
  virtual ~Audio() = default;

  // Loading never fails loudly: a missing or broken file leaves the sound silent.
  virtual void LoadSound(Sound sound) = 0;
  virtual void LoadMusic(Music music) = 0;

  virtual void PlaySound(Sound sound) = 0;
  virtual void SetSoundVolume(Sound sound, int volume) = 0;
  virtual void PlayMusic(Music music, bool looped) = 0;
  virtual void StopMusic(Music music) = 0;
  virtual void SetMusicVolume(Music music, int volume) = 0;
  virtual void StopAllSound() = 0;
};

}  // namespace zalmoa
