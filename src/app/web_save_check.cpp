// The game's save reader, asked by the page before an uploaded file replaces the kept save: the page
// keeps no copy of the layout, so a file the browser takes is one the desktop game takes too.
#include <emscripten.h>

#include <array>
#include <span>

#include "progress/save_file.h"

namespace zalmoa {
namespace {

// clang-format off
EM_JS(int, JsSaveToCheck, (unsigned char* buffer, int capacity), {
  const bytes = Module.zalmoa.saveToCheck;
  if (!bytes || bytes.length > capacity) return -1;
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});
EM_JS(void, JsSaveChecked, (int fault, int at, int progress), {
  Module.zalmoa.saveChecked = { fault, at, progress };
});
// clang-format on

}  // namespace
}  // namespace zalmoa

// The most bytes of a file the page need read: no save is longer.
extern "C" EMSCRIPTEN_KEEPALIVE int zalmoa_save_read_limit() { return zalmoa::kSaveReadSize; }

// Judges the bytes the page put in Module.zalmoa.saveToCheck and answers in Module.zalmoa.saveChecked:
// the SaveFault (0 for a save), the offset of the first character out of place, and the progress the
// game would read from them.
extern "C" EMSCRIPTEN_KEEPALIVE void zalmoa_check_save() {
  using namespace zalmoa;
  std::array<unsigned char, kSaveReadSize> buffer{};
  const int size = JsSaveToCheck(buffer.data(), static_cast<int>(buffer.size()));
  if (size < 0) {
    JsSaveChecked(static_cast<int>(SaveFault::TooLarge), kSaveReadSize, 0);
    return;
  }
  const std::span<const unsigned char> bytes(buffer.data(), static_cast<std::size_t>(size));
  const SaveCheck check = CheckSave(bytes);
  JsSaveChecked(static_cast<int>(check.fault), check.at, ParseSave(bytes).progress);
}
