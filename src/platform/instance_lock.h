#pragma once

#include <string>

namespace zalmoa {

// Only one copy of the game may use a save directory at a time: the first holds an flock on a
// lock file there until it ends.
class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False, with the reason in one line, when another copy holds the directory or the lock file is
  // not a regular file.
  bool Acquire(const std::string& saveDir, std::string& why);
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace zalmoa
