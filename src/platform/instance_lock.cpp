#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zalmoa {

InstanceLock::~InstanceLock() { Release(); }

bool InstanceLock::Acquire(const std::string& saveDir, std::string& why) {
  const std::string path = saveDir + "/zalmoa.lock";
  // Never a link (it would make us create or lock a file elsewhere) and never something that could
  // make open() wait, such as a FIFO.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd_ < 0 && errno != ELOOP && errno != ENXIO && errno != EISDIR) {
    // A directory we cannot write to still lets the game run; saving will say so when it fails.
    return true;
  }
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    why = path + " is not a regular file; remove it so the game can lock its save directory";
    Release();
    return false;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      why = "another copy of the game is already running with the save directory " + saveDir;
      ::close(fd_);
      fd_ = -1;
      return false;
    }
  }
  return true;
}

void InstanceLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace zalmoa
