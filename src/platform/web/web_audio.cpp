#include "platform/web/web_audio.h"

#include <emscripten.h>

#include <vector>

namespace zalmoa {
namespace {

// What the page decodes a sound's bytes as.
constexpr int kDecodeSound = 1;

// clang-format off
// The rate the page's audio plays at, to which it converts every sound; 0 without audio.
EM_JS(int, JsSoundRate, (), {
  const context = Module.zalmoa.audio.ensureContext();
  return context ? context.sampleRate : 0;
});

EM_ASYNC_JS(void, JsDecodeSound, (int kind, int index, const unsigned char* bytes, int size), {
  await Module.zalmoa.audio.decode(kind, index, HEAPU8.slice(bytes, bytes + size).buffer);
});

EM_JS(void, JsPlaySound, (int index), { Module.zalmoa.audio.playSound(index); });
EM_JS(void, JsSetSoundVolume, (int index, int volume), { Module.zalmoa.audio.setSoundVolume(index, volume); });
EM_JS(void, JsPlayMusic, (int index, int looped, int volume), {
  Module.zalmoa.audio.playMusic(index, looped != 0, volume);
});
EM_JS(void, JsStopMusic, (int index), { Module.zalmoa.audio.stopMusic(index); });
EM_JS(void, JsSetMusicVolume, (int index, int volume), { Module.zalmoa.audio.setMusicVolume(index, volume); });
EM_JS(void, JsStopAllSound, (), { Module.zalmoa.audio.stopAll(); });
// clang-format on

}  // namespace

// The sound's header is checked here before the browser decodes it: decoding converts the whole
// sound to the page's rate, and a header claiming one sample a second would make that gigabytes.
void WebAudio::LoadSound(Sound sound) {
  if (mute_) return;
  const int rate = JsSoundRate();
  if (rate <= 0) return;
  // The browser keeps a sound's own channels.
  std::vector<unsigned char> bytes;
  if (files_.ReadSound(sound, SoundOutput{rate, 1}, bytes))
    JsDecodeSound(kDecodeSound, static_cast<int>(sound), bytes.data(), static_cast<int>(bytes.size()));
}

void WebAudio::LoadMusic(Music music) {
  if (!mute_) files_.FetchMusic(music);
}

void WebAudio::PlaySound(Sound sound) { JsPlaySound(static_cast<int>(sound)); }

void WebAudio::SetSoundVolume(Sound sound, int volume) { JsSetSoundVolume(static_cast<int>(sound), volume); }

void WebAudio::PlayMusic(Music music, bool looped) {
  JsPlayMusic(static_cast<int>(music), looped ? 1 : 0, musicVolume_[static_cast<int>(music)]);
}

void WebAudio::StopMusic(Music music) { JsStopMusic(static_cast<int>(music)); }

void WebAudio::SetMusicVolume(Music music, int volume) {
  musicVolume_[static_cast<int>(music)] = volume;
  JsSetMusicVolume(static_cast<int>(music), volume);
}

void WebAudio::StopAllSound() { JsStopAllSound(); }

}  // namespace zalmoa
