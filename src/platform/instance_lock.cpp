#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zalmoa {

InstanceLock::~InstanceLock() { Release(); }

bool InstanceLock::Acquire(const std::string& saveDir) {
  const std::string path = saveDir + "/zalmoa.lock";
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    // A directory we cannot write to still lets the game run; saving will say so when it fails.
    return true;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      std::fprintf(stderr, "zalmoa: another copy of the game is already running with the save directory %s\n",
                   saveDir.c_str());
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
