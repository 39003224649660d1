// A file written as a whole or not at all: the new bytes go to a file of their own beside it, are
// flushed to the disk, and only then take the old file's place. A full disk, a size limit or a
// crash leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

namespace zalmoa {

// Puts `bytes` at `path` through a temporary file in the same folder, created fresh (never through
// a link, never over a file already there) and renamed over `path` once written and synced; a link
// standing at `path` is replaced, not written through; a file there keeps its permissions. Returns 0, or the errno of the step that
// failed, having removed the temporary file.
int ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace zalmoa
