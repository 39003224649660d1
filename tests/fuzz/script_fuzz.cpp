// Feeds arbitrary text to the reader of recorded sessions, as a stranger's bug report might hold it.
// It must refuse the file or give input that replays within bounds: no run longer than a script may
// ask for, no frame count that could not have come from the text, and the same answer when asked
// twice.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/session_recording.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zalmoa;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  SessionScript script;
  std::string error;
  const bool read = ParseSessionScript(in, "fuzz", script, error);
  require(read == error.empty());
  if (!read) return 0;
  long long lines = 1;
  for (const char c : text) lines += c == '\n';
  for (const InputRun& run : script.runs) require(run.frames >= 1 && run.frames <= kMaxRunFrames * lines);
  require(script.frameCount() <= static_cast<long long>(kMaxRunFrames) * lines);

  std::istringstream again(text);
  SessionScript second;
  require(ParseSessionScript(again, "fuzz", second, error));
  require(second.runs.size() == script.runs.size() && second.sets == script.sets && second.seed == script.seed);
  return 0;
}
