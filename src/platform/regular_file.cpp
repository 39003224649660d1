/*
 * Opens a path only after fstat shows a regular file, and reads such a file whole within a size
 * cap, turning each failure into a short reason.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zalmoa {

int OpenRegularFile(const char* path, int flags, int& error, long long* size) {
  // O_NONBLOCK keeps open from waiting for a writer when a FIFO stands at the path.
  const int fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    // info starts zeroed, so a failed fstat also reports ENODEV.
    error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
    ::close(fd);
    return -1;
  }
  // Reads and writes of a regular file never wait anyway; the flag only kept open() from waiting.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (size) *size = static_cast<long long>(info.st_size);
  return fd;
}

bool ReadRegularFile(const char* path, long long maxBytes, const char* whatItShouldBe,
                     std::vector<unsigned char>& bytes, std::string& why) {
  int error = 0;
  long long size = 0;
  const int fd = OpenRegularFile(path, O_RDONLY, error, &size);
  if (fd < 0) {
    why = error == ENOENT   ? "missing"
          : error == ENODEV || error == EISDIR ? "is not a regular file"
                                              : std::string("cannot be read: ") + std::strerror(error);
    return false;
  }
  // The cap is checked against fstat's size before any memory is taken.
  if (size > maxBytes) {
    why = std::string("is too large to be ") + whatItShouldBe;
    ::close(fd);
    return false;
  }
  bytes.resize(static_cast<std::size_t>(size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    // End of file before the size fstat gave means the file shrank; bytes added after fstat are
    // not read.
    if (n <= 0) {
      why = n < 0 ? std::string("cannot be read: ") + std::strerror(errno) : "changed while it was read";
      ::close(fd);
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return true;
}

}  // namespace zalmoa
