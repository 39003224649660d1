/*
 * Plays the game's effects and music through SDL_mixer once Open has succeeded: each sound gets
 * its own group of three channels, and each level the game sets is kept, then scaled by the
 * player's tenths and mute from the shared choices whenever it is applied. Chunks and tracks exist
 * only while the card is open, so play calls on a closed mixer find nothing and return.
 */
#include "platform/sdl/mixer_audio.h"

#include "platform/asset_check.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>
#include <vector>

namespace zalmoa {
namespace {

// Volume 0..255 means an attenuation of 10·log10(v/255) dB: an amplitude of sqrt(v/255).
int MixerVolume(int volume) {
  if (volume <= 0) return 0;
  if (volume >= 255) return MIX_MAX_VOLUME;
  // MIX_MAX_VOLUME is 128: volume 64 gives 128 × √(64/255) ≈ 64.
  return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::sqrt(volume / 255.0)));
}

// The game's own level of a sound, times the player's volume in tenths; 0 when muted.
int PlayerVolume(int gameVolume, int steps, bool mute) {
  if (mute) return 0;
  // Integer tenths: full level 128 at seven steps gives 896 / 10 = 89.
  return MixerVolume(gameVolume) * steps / DesktopChoices::kVolumeSteps;
}

}  // namespace

bool MixerAudio::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Undoes the subsystem start so a failed open leaves nothing behind.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_MP3);
  // Three channels per sound: three plays overlap, a fourth restarts the oldest.
  Mix_AllocateChannels(kSoundCount * 3);
  // Group s holds channels 3s to 3s+2, so a sound's index is also its group tag.
  for (int s = 0; s < kSoundCount; ++s) Mix_GroupChannels(s * 3, s * 3 + 2, s);
  open_ = true;
  return true;
}

void MixerAudio::Close() {
  if (!open_) return;
  // Halted before freeing, so no channel still plays a chunk being released.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto*& chunk : sounds_) {
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
  for (auto*& music : music_) {
    if (music) Mix_FreeMusic(music);
    music = nullptr;
  }
  Mix_CloseAudio();
  Mix_Quit();
  open_ = false;
}

void MixerAudio::Pause() {
  if (!open_) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void MixerAudio::Resume() {
  if (!open_) return;
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

void MixerAudio::ApplyVolumes() {
  if (!open_) return;
  for (int s = 0; s < kSoundCount; ++s)
    if (Mix_Chunk* chunk = sounds_[static_cast<std::size_t>(s)])
      Mix_VolumeChunk(chunk, PlayerVolume(soundVolume_[static_cast<std::size_t>(s)], choices_.effectVolume, choices_.mute));
  if (currentMusic_ >= 0)
    Mix_VolumeMusic(PlayerVolume(musicVolume_[static_cast<std::size_t>(currentMusic_)], choices_.musicVolume, choices_.mute));
}

// The file is read and its header checked before the mixer sees it: the mixer converts the whole
// sound to the card's rate and channels as it loads, and a header could make that take gigabytes.
void MixerAudio::LoadSound(Sound sound) {
  SoundOutput output = kGameSoundOutput;
  // The sound is checked against the rate and channels the card really opened with; when closed
  // the file is still read and checked, but nothing is kept.
  if (open_) Mix_QuerySpec(&output.sampleRate, nullptr, &output.channels);
  std::vector<unsigned char> bytes;
  if (!files_.ReadSound(sound, output, bytes) || !open_) return;
  if (SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())))
    sounds_[static_cast<int>(sound)] = Mix_LoadWAV_RW(file, 1);
}

void MixerAudio::LoadMusic(Music music) {
  const std::string path = files_.PathOf(kMusicFiles[static_cast<int>(music)]);
  if (!open_ || !IsReadableRegularFile(path)) return;
  music_[static_cast<int>(music)] = Mix_LoadMUS(path.c_str());
}

void MixerAudio::SetSoundVolume(Sound sound, int volume) {
  soundVolume_[static_cast<int>(sound)] = volume;
  if (Mix_Chunk* chunk = sounds_[static_cast<int>(sound)])
    Mix_VolumeChunk(chunk, PlayerVolume(volume, choices_.effectVolume, choices_.mute));
}

void MixerAudio::PlaySound(Sound sound) {
  Mix_Chunk* chunk = sounds_[static_cast<int>(sound)];
  if (!chunk) return;
  bool& started = startedInGroup_[static_cast<std::size_t>(sound)];
  // Stays set until StartFrameGroup clears it: a second request within one shown frame is dropped.
  if (started) return;
  started = true;
  const int group = static_cast<int>(sound);
  int channel = Mix_GroupAvailable(group);
  if (channel < 0) {
    // All three channels are busy: the oldest is halted and reused.
    channel = Mix_GroupOldest(group);
    if (channel >= 0) Mix_HaltChannel(channel);
  }
  if (channel >= 0) Mix_PlayChannel(channel, chunk, 0);
}

void MixerAudio::PlayMusic(Music music, bool looped) {
  _Mix_Music* track = music_[static_cast<int>(music)];
  if (!track) return;
  Mix_VolumeMusic(PlayerVolume(musicVolume_[static_cast<int>(music)], choices_.musicVolume, choices_.mute));
  // currentMusic_ is set only when play began, so volume and stop calls act only on the playing
  // track.
  if (Mix_PlayMusic(track, looped ? -1 : 0) == 0) currentMusic_ = static_cast<int>(music);
}

void MixerAudio::StopMusic(Music music) {
  if (open_ && currentMusic_ == static_cast<int>(music)) {
    Mix_HaltMusic();
    currentMusic_ = -1;
  }
}

void MixerAudio::SetMusicVolume(Music music, int volume) {
  musicVolume_[static_cast<int>(music)] = volume;
  if (open_ && currentMusic_ == static_cast<int>(music))
    Mix_VolumeMusic(PlayerVolume(volume, choices_.musicVolume, choices_.mute));
}

void MixerAudio::StopAllSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Forgetting the track keeps a later StopMusic or SetMusicVolume from acting on the halted
  // stream.
  currentMusic_ = -1;
}

}  // namespace zalmoa
