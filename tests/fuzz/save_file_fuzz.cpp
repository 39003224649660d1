// Feeds arbitrary bytes to the save-file reader as the contents of hako.txt. Whatever the file holds,
// the game must get values inside its ranges, and writing them and reading them back must give the
// same game again (progress 0 being written as 1).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "progress/save_file.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zalmoa;
  const SaveData first = ParseSave(std::span<const unsigned char>(data, size));

  require(first.progress >= 0 && first.progress <= kMaxProgress);
  for (const SkillId id : first.column) require(id >= 0 && id <= kSkillCount);
  for (const int count : first.owned) require(count >= 0 && count <= 10);
  require(first.owned[kSkillIndexCount - 1] == 0);  // 65 is never a skill and never stored

  const auto file = FormatSave(first);
  for (std::size_t p = 0; p < file.size(); ++p) require(file[p] >= '0' && file[p] <= ':');
  require(file[22] == ':');

  SaveData expected = first;
  if (expected.progress == 0) expected.progress = 1;
  const SaveData again = ParseSave(std::span<const unsigned char>(
      reinterpret_cast<const unsigned char*>(file.data()), file.size()));
  require(again == expected);
  require(FormatSave(again) == file);
  return 0;
}
