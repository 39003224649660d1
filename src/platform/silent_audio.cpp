#include "platform/silent_audio.h"

#include <vector>

namespace zalmoa {

void SilentAudio::LoadSound(Sound sound) {
  std::vector<unsigned char> bytes;
  soundLoaded_[static_cast<int>(sound)] = files_.ReadSound(sound, kGameSoundOutput, bytes);
}

// One music stream: a new track replaces the one playing.
void SilentAudio::PlayMusic(Music music, bool) {
  musicPlaying_.fill(false);
  musicPlaying_[static_cast<int>(music)] = true;
}

}  // namespace zalmoa
