#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace zalmoa {
namespace {

constexpr const char* kGlyphAtlasFile = "glyphs.atlas";

// clang-format off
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
  HEAP32[(out >> 2) + 4] = input.keysLow | 0;
  HEAP32[(out >> 2) + 5] = input.keysHigh | 0;
  HEAP32[(out >> 2) + 6] = input.padButtons | 0;
  for (let axis = 0; axis < 6; ++axis) HEAP32[(out >> 2) + 7 + axis] = input.padAxes[axis] | 0;
});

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
    : config_(std::move(config)),
      files_(config_.assetDir),
      video_(files_, config_.fontFile, *this),
      audio_(files_, config_.mute),
      fixedClock_(fixedClock),
      savePath_(config_.saveDir + "/hako.txt"),
      clock_(input_.clock, config_.seed) {
  input_.clock = kFixedClock;
  UseVideo(video_);
  UseAudio(audio_);
  UseInput(*this);
  UseClock(clock_);
}

bool WebPlatform::Initialise() {
  ::mkdir(config().assetDir.c_str(), 0755);
  ::mkdir(config().saveDir.c_str(), 0755);
  PutStoredSave();
  if (!config().seeded) clock_.Reseed(static_cast<std::uint64_t>(emscripten_get_now() * 1000.0) & 0x7FFFFFFF);
  const std::string atlas = files_.PathOf(kGlyphAtlasFile);
  std::string error = "cannot fetch " + std::string(kGlyphAtlasFile);
  if (!files_.Fetch(kGlyphAtlasFile) || !video_.LoadGlyphAtlas(atlas.c_str(), error)) {
    // Without it the game still plays; only its words are missing.
    JsReport(error.c_str());
  }
  files_.Release(kGlyphAtlasFile);
  return true;
}

void WebPlatform::Shutdown() { audio_.StopAllSound(); }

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
  int raw[13] = {};
  JsTakeInput(raw);
  input_.pointer = {raw[0], raw[1], raw[2] != 0};
  input_.escape = raw[3] != 0;
  input_.keys = KeySet::FromBits(static_cast<std::uint32_t>(raw[4]) |
                                 static_cast<std::uint64_t>(static_cast<std::uint32_t>(raw[5])) << 32);
  input_.pad.buttons = static_cast<std::uint32_t>(raw[6]);
  for (int axis = 0; axis < static_cast<int>(PadAxis::Count); ++axis)
    input_.pad.setAxis(static_cast<PadAxis>(axis), std::clamp(raw[7 + axis], kPadAxisMin, kPadAxisMax));
  if (fixedClock_) return;
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  input_.clock = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void WebPlatform::ShowFrame() {
  video_.RenderFrame();
  const std::uint32_t* src = video_.canvas().pixels();
  for (std::size_t i = 0; i < rgba_.size(); ++i) {
    const std::uint32_t p = src[i];  // 0x00RRGGBB, stored as bytes B G R 0
    rgba_[i] = 0xFF000000u | (p & 0x0000FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
  }
  JsPresent(rgba_.data(), static_cast<int>(rgba_.size() * sizeof(std::uint32_t)));
  KeepNewSave();
  inputTaken_ = false;
  if (!looping_) JsAwaitPaint();
}

}  // namespace zalmoa
