#include "platform/web/web_files.h"

#include <emscripten.h>
#include <unistd.h>

namespace zalmoa {
namespace {

// What a fetched file is for: read by the game from the file system, or decoded by the page as music.
enum FetchKind { kFile = 0, kMusic = 2 };

// clang-format off
EM_ASYNC_JS(int, JsFetchAsset, (const char* file, const char* path, int kind, int index), {
  const bytes = await Module.zalmoa.fetchAsset(UTF8ToString(file), kind, index);
  if (!bytes) return 0;
  if (kind == 0) FS.writeFile(UTF8ToString(path), bytes);
  return 1;
});
// clang-format on

}  // namespace

bool WebFiles::Fetch(const char* file) { return JsFetchAsset(file, PathOf(file).c_str(), kFile, 0) != 0; }

void WebFiles::Release(const char* file) { ::unlink(PathOf(file).c_str()); }

bool WebFiles::FetchMusic(Music music) {
  const char* file = kMusicFiles[static_cast<int>(music)];
  return JsFetchAsset(file, PathOf(file).c_str(), kMusic, static_cast<int>(music)) != 0;
}

}  // namespace zalmoa
