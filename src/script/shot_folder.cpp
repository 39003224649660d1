/*
 * Keeps a script's pictures inside one folder. Open keeps a descriptor to that folder. Each Write
 * resolves the name against it, makes a new file, lets the caller's writer fill it, and removes
 * the file if the writer fails. Unless the script is trusted, OpenParent first walks the name one
 * folder at a time, refusing an absolute path, "..", a link or a name ending in a folder. A
 * recorded session with no folder and no trust is off from construction: Open opens nothing and
 * every Write is refused.
 */
#include "script/shot_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zalmoa {
namespace {

// Creates only: with O_EXCL the open fails with EEXIST when the name is there already, so no file
// is replaced.
constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
// Used for each folder along a name; with O_NOFOLLOW a link there fails, which OpenParent reports
// from ELOOP or ENOTDIR.
constexpr int kFolderNoLink = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

ShotFolder::ShotFolder(ShotOptions options, bool recording)
    : options_(std::move(options)), off_(recording && options_.folder.empty() && !options_.trusted) {}

ShotFolder::~ShotFolder() {
  if (folderFd_ >= 0) ::close(folderFd_);
}

bool ShotFolder::Open(std::string& error) {
  if (off_) return true;
  const char* folder = options_.folder.empty() ? "." : options_.folder.c_str();
  folderFd_ = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ >= 0) return true;
  error = (options_.folder.empty() ? std::string("the working directory") : "--shots " + options_.folder) + ": " +
          std::strerror(errno);
  return false;
}

// The caller closes the descriptor returned. For "./sub//a.png", "." and the empty part are
// skipped, sub is opened, and it comes back with leaf "a.png". "sub/" ends in an empty part and is
// refused.
int ShotFolder::OpenParent(const std::string& name, std::string& leaf, std::string& error) const {
  const std::string where = options_.folder.empty() ? "the working directory" : options_.folder;
  if (name.front() == '/') {
    error = "shot " + name + ": an absolute path; a script's pictures go only into " + where +
            " (--trust-script lifts this)";
    return -1;
  }
  // A duplicate, so the walk may close each folder it leaves without closing folderFd_.
  int parent = ::dup(folderFd_);
  std::size_t start = 0;
  while (parent >= 0) {
    const std::size_t slash = name.find('/', start);
    const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part == "..") {
      error = "shot " + name + ": \"..\" climbs out of " + where + " (--trust-script lifts this)";
      break;
    }
    if (slash == std::string::npos) {
      if (part.empty() || part == ".") {
        error = "shot " + name + ": names a folder, not a file";
        break;
      }
      leaf = part;
      return parent;
    }
    start = slash + 1;
    if (part.empty() || part == ".") continue;
    const int next = ::openat(parent, part.c_str(), kFolderNoLink);
    if (next < 0) {
      const std::string folder = name.substr(0, slash);
      error = errno == ELOOP || errno == ENOTDIR
                  ? "shot " + name + ": " + folder + " is a link or not a folder; pictures never go through a link"
                  : "cannot write " + name + ": " + folder + ": " + std::strerror(errno);
      break;
    }
    ::close(parent);
    parent = next;
  }
  // Reached only on refusal; a failed dup has set no message yet, so errno supplies one.
  if (parent >= 0) ::close(parent);
  else if (error.empty()) error = "cannot write " + name + ": " + std::strerror(errno);
  return -1;
}

bool ShotFolder::Write(const std::string& name, const Writer& write, std::string& error) {
  if (off_) {
    error = "shot " + name + ": a recorded session writes no pictures (give --shots DIR to keep them)";
    return false;
  }
  // The system would take the name only up to a NUL byte: another file than the script names.
  if (name.empty() || name.find('\0') != std::string::npos) {
    error = "shot needs a file name without NUL bytes";
    return false;
  }
  std::string leaf = name;
  // A trusted name goes whole to openat, so an absolute one ignores the folder and ".." may climb
  // out.
  const int parent = options_.trusted ? ::dup(folderFd_) : OpenParent(name, leaf, error);
  if (parent < 0) {
    if (error.empty()) error = "cannot write " + name + ": " + std::strerror(errno);
    return false;
  }
  const int fd = ::openat(parent, leaf.c_str(), kNewFile, 0644);
  if (fd < 0) {
    error = errno == EEXIST ? "shot " + name + ": a file of that name is there already; a script never replaces one"
                            : "cannot write " + name + ": " + std::strerror(errno);
    ::close(parent);
    return false;
  }
  std::string why;
  const bool written = write(fd, why);
  // A picture cut short is no picture; the file is ours, made just now.
  if (!written) {
    ::unlinkat(parent, leaf.c_str(), 0);
    error = "cannot write " + name + ": " + why;
  }
  ::close(parent);
  return written;
}

}  // namespace zalmoa
