// Tells someone who brings their own pictures and sounds whether the game can use them.
#pragma once

#include <cstdio>
#include <string>

namespace zalmoa {

// Checks every picture, sound and music file the game reads from `dir`: present, readable, and for
// the sprite sheets large enough for their grid of tiles. Writes one line per finding to `out`;
// true when everything is usable.
bool CheckAssets(const std::string& dir, std::FILE* out);

// Whether the path names a regular file we may read: a FIFO or device in an asset's place would
// make a plain open wait for ever.
bool IsReadableRegularFile(const std::string& path);

// The first picture the game needs that `dir` does not hold as a readable file; empty when all are
// there. Quick enough to ask before the window opens.
std::string FirstMissingPicture(const std::string& dir);

}  // namespace zalmoa
