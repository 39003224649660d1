// Files from outside (saves, pictures, sounds, settings, the glyph atlas) are opened only when they
// are regular files: a FIFO, a device or a directory put in their place is refused at once instead
// of being waited on or read as data.
#pragma once

#include <string>
#include <vector>

namespace zalmoa {

// open(2) with `flags`, kept only when the path is a regular file; otherwise -1 and `error` holds
// errno (EISDIR for a directory, ENODEV for anything else that is not a regular file). `size`, when
// given, receives the file's size.
int OpenRegularFile(const char* path, int flags, int& error, long long* size = nullptr);

// The whole of a regular file of at most `maxBytes`; otherwise false and `why` in a few words that
// follow the file's name ("missing", "is not a regular file", "is too large to be …").
bool ReadRegularFile(const char* path, long long maxBytes, const char* whatItShouldBe,
                     std::vector<unsigned char>& bytes, std::string& why);

}  // namespace zalmoa
