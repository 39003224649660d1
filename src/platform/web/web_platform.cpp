#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace zalmoa {
namespace {

// What a fetched file is for: read by the game from the file system, or decoded by the page as a
// sound or as music.
enum FetchKind { kFile = 0, kSound = 1, kMusic = 2 };

constexpr const char* kGlyphAtlasFile = "glyphs.atlas";

// clang-format off
EM_ASYNC_JS(int, JsFetchAsset, (const char* file, const char* path, int kind, int index), {
  const bytes = await Module.zalmoa.fetchAsset(UTF8ToString(file), kind, index);
  if (!bytes) return 0;
  if (kind == 0) FS.writeFile(UTF8ToString(path), bytes);
  return 1;
});

// The rate the page's audio plays at, to which it converts every sound; 0 without audio.
EM_JS(int, JsSoundRate, (), {
  const context = Module.zalmoa.audio.ensureContext();
  return context ? context.sampleRate : 0;
});

EM_ASYNC_JS(void, JsDecodeSound, (int kind, int index, const unsigned char* bytes, int size), {
  await Module.zalmoa.audio.decode(kind, index, HEAPU8.slice(bytes, bytes + size).buffer);
});

EM_ASYNC_JS(void, JsAwaitPaint, (), { await Module.zalmoa.nextPaint(); });

EM_JS(void, JsPresent, (const void* rgba, int bytes), {
  Module.zalmoa.present(HEAPU8.subarray(rgba, rgba + bytes));
});

EM_JS(void, JsTakeInput, (int* out), {
  const input = Module.zalmoa.takeInput();
  HEAP32[(out >> 2) + 0] = input.x;
  HEAP32[(out >> 2) + 1] = input.y;
  HEAP32[(out >> 2) + 2] = input.down ? 1 : 0;
  HEAP32[(out >> 2) + 3] = input.escape ? 1 : 0;
});

EM_JS(void, JsPlaySound, (int index), { Module.zalmoa.audio.playSound(index); });
EM_JS(void, JsSetSoundVolume, (int index, int volume), { Module.zalmoa.audio.setSoundVolume(index, volume); });
EM_JS(void, JsPlayMusic, (int index, int looped, int volume), {
  Module.zalmoa.audio.playMusic(index, looped != 0, volume);
});
EM_JS(void, JsStopMusic, (int index), { Module.zalmoa.audio.stopMusic(index); });
EM_JS(void, JsSetMusicVolume, (int index, int volume), { Module.zalmoa.audio.setMusicVolume(index, volume); });
EM_JS(void, JsStopAllSound, (), { Module.zalmoa.audio.stopAll(); });

EM_JS(int, JsLoadSave, (unsigned char* buffer, int capacity), {
  const bytes = Module.zalmoa.storedSave();
  if (!bytes || bytes.length > capacity) return -1;
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});
EM_JS(void, JsStoreSave, (const unsigned char* bytes, int size), {
  Module.zalmoa.storeSave(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, JsReport, (const char* message), { Module.zalmoa.report(UTF8ToString(message)); });
// clang-format on

// Reads a whole small file into `out`; -1 when it is missing, unreadable or does not fit.
template <std::size_t N>
int ReadSmallFile(const char* path, std::array<unsigned char, N>& out) {
  const int fd = ::open(path, O_RDONLY);
  if (fd < 0) return -1;
  std::size_t size = 0;
  ssize_t got;
  while (size < N && (got = ::read(fd, out.data() + size, N - size)) > 0) size += static_cast<std::size_t>(got);
  ::close(fd);
  return size < N ? static_cast<int>(size) : -1;
}

}  // namespace

WebPlatform::WebPlatform(PlatformConfig config, bool fixedClock)
    : SoftwarePlatform(std::move(config)), fixedClock_(fixedClock), savePath_(this->config().saveDir + "/hako.txt") {
  input_.clock = kFixedClock;
}

bool WebPlatform::Initialise() {
  ::mkdir(config().assetDir.c_str(), 0755);
  ::mkdir(config().saveDir.c_str(), 0755);
  PutStoredSave();
  if (!config().seeded) Reseed(static_cast<std::uint64_t>(emscripten_get_now() * 1000.0) & 0x7FFFFFFF);
  const std::string atlas = AssetPath(kGlyphAtlasFile);
  std::string error = "cannot fetch " + std::string(kGlyphAtlasFile);
  if (!FetchAsset(kGlyphAtlasFile, kFile, 0) || !LoadGlyphAtlas(atlas.c_str(), error)) {
    // Without it the game still plays; only its words are missing.
    JsReport(error.c_str());
  }
  ::unlink(atlas.c_str());
  return true;
}

void WebPlatform::Shutdown() { JsStopAllSound(); }

// The save the page kept from an earlier visit becomes hako.txt before the game reads it.
void WebPlatform::PutStoredSave() {
  std::array<unsigned char, kStoredSaveLimit> bytes{};
  const int size = JsLoadSave(bytes.data(), static_cast<int>(kStoredSaveLimit));
  if (size < 0) return;
  if (std::FILE* f = std::fopen(savePath_.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, static_cast<std::size_t>(size), f);
    std::fclose(f);
  }
  std::memcpy(keptSave_.data(), bytes.data(), static_cast<std::size_t>(size));
  keptSaveSize_ = size;
}

// The game replaces hako.txt as a whole (a new file renamed over the old), so whatever is there at
// the end of a frame is a whole save; it goes to the page's storage in one write.
void WebPlatform::KeepNewSave() {
  std::array<unsigned char, kStoredSaveLimit> bytes{};
  const int size = ReadSmallFile(savePath_.c_str(), bytes);
  if (size < 0) return;
  if (size == keptSaveSize_ && std::memcmp(bytes.data(), keptSave_.data(), static_cast<std::size_t>(size)) == 0) return;
  JsStoreSave(bytes.data(), size);
  keptSave_ = bytes;
  keptSaveSize_ = size;
}

// A page is never closed under a running game: closing the tab ends everything at once.
bool WebPlatform::ProcessMessages() {
  if (!inputTaken_) TakeFrameInput();
  return true;
}

void WebPlatform::TakeFrameInput() {
  inputTaken_ = true;
  int raw[4] = {};
  JsTakeInput(raw);
  input_.pointer = {raw[0], raw[1], raw[2] != 0};
  input_.escape = raw[3] != 0;
  if (fixedClock_) return;
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  input_.clock = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void WebPlatform::Flip() {
  RenderFrame();
  const std::uint32_t* src = canvas().pixels();
  for (std::size_t i = 0; i < rgba_.size(); ++i) {
    const std::uint32_t p = src[i];  // 0x00RRGGBB, stored as bytes B G R 0
    rgba_[i] = 0xFF000000u | (p & 0x0000FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
  }
  JsPresent(rgba_.data(), static_cast<int>(rgba_.size() * sizeof(std::uint32_t)));
  KeepNewSave();
  inputTaken_ = false;
  if (!looping_) JsAwaitPaint();
}

bool WebPlatform::FetchAsset(const char* file, int kind, int index) {
  return JsFetchAsset(file, AssetPath(file).c_str(), kind, index) != 0;
}

void WebPlatform::LoadPicture(Sheet sheet) {
  const char* file = layoutOf(sheet).file;
  if (!FetchAsset(file, kFile, 0)) return;
  SoftwarePlatform::LoadPicture(sheet);
  ::unlink(AssetPath(file).c_str());  // the pixels are in memory now
}

// The sound's header is checked here before the browser decodes it: decoding converts the whole
// sound to the page's rate, and a header claiming one sample a second would make that gigabytes.
void WebPlatform::LoadSound(Sound sound) {
  if (config().mute) return;
  const char* file = kSoundFiles[static_cast<int>(sound)];
  const int rate = JsSoundRate();
  if (rate <= 0 || !FetchAsset(file, kFile, 0)) return;
  // The browser keeps a sound's own channels.
  std::vector<unsigned char> bytes;
  const bool usable = ReadSound(sound, SoundOutput{rate, 1}, bytes);
  ::unlink(AssetPath(file).c_str());
  if (usable) JsDecodeSound(kSound, static_cast<int>(sound), bytes.data(), static_cast<int>(bytes.size()));
}

void WebPlatform::LoadMusic(Music music) {
  if (!config().mute) FetchAsset(kMusicFiles[static_cast<int>(music)], kMusic, static_cast<int>(music));
}

void WebPlatform::SetSoundVolume(Sound sound, int volume) { JsSetSoundVolume(static_cast<int>(sound), volume); }

void WebPlatform::StartSound(Sound sound) { JsPlaySound(static_cast<int>(sound)); }

void WebPlatform::PlayMusic(Music music, bool looped) {
  JsPlayMusic(static_cast<int>(music), looped ? 1 : 0, musicVolume_[static_cast<int>(music)]);
}

void WebPlatform::StopMusic(Music music) { JsStopMusic(static_cast<int>(music)); }

void WebPlatform::SetMusicVolume(Music music, int volume) {
  musicVolume_[static_cast<int>(music)] = volume;
  JsSetMusicVolume(static_cast<int>(music), volume);
}

void WebPlatform::StopAllSound() { JsStopAllSound(); }

}  // namespace zalmoa
