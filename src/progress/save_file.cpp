#include "progress/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zalmoa {
namespace {

constexpr int kProgressOffset = 20;
constexpr int kMarkOffset = 22;
constexpr int kOwnedOffset = 23;
constexpr int kStoredOwned = 65;  // SkillId 0..64; 65 is never a skill
constexpr int kTen = 10;          // ':' follows '9' in ASCII and stands for ten

// '0'..'9' are worth 0..9 and ':' ten; any other character is worth 0.
int digitValue(unsigned char c) { return c >= '0' && c <= ':' ? c - '0' : 0; }

char digitChar(int value) { return static_cast<char>('0' + std::clamp(value, 0, kTen)); }

std::string joinPath(std::string_view directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  std::string path(directory);
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Writes the 88 bytes to the temporary file and makes them durable before the rename, so that the
// rename never puts in place a file whose contents are still only in memory. Returns 0 or the error
// of the step that failed, having removed the temporary file.
int writeTempFile(const SaveFiles& files, const std::array<char, kSaveFileSize>& bytes) {
  const int fd = open(files.tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = 0;
  if (!writeAll(fd, bytes.data(), bytes.size()) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) unlink(files.tempPath.c_str());
  return error;
}

// Nothing ever reads hako.dat; it is only created or emptied, and losing it costs the player nothing,
// so a failure here does not stop the save.
void emptyCompanionFile(const SaveFiles& files) {
  const int fd = open(files.emptyPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd >= 0) close(fd);
}

// Makes the rename itself durable. By now the new hako.txt is in place, so a directory that cannot
// be flushed only weakens the guarantee after a power cut; it does not make the save a failure.
void flushDirectory(const SaveFiles& files) {
  const char* directory = files.directory.empty() ? "." : files.directory.c_str();
  const int fd = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// One line, the first time a save fails in this run; later failures would only repeat it.
void reportFailureOnce(SaveFiles& files, const std::string& path, int error) {
  if (files.failureReported) return;
  files.failureReported = true;
  char line[512];
  const int length = std::snprintf(line, sizeof line,
                                   "zalmoa: cannot save the game to %s: %s; progress is kept only "
                                   "until the game ends\n",
                                   path.c_str(), std::strerror(error));
  if (length <= 0) return;
  std::size_t size = static_cast<std::size_t>(length);
  if (size >= sizeof line) {  // a very long path: cut it, but still end the line
    size = sizeof line - 1;
    line[size - 1] = '\n';
  }
  [[maybe_unused]] const bool written = writeAll(STDERR_FILENO, line, size);
}

}  // namespace

SaveData NewGameSave() {
  SaveData save{};
  save.progress = 0;
  for (int row = 0; row < kColumnRows; ++row) save.column[row] = row + 1;
  for (SkillId id = 0; id <= 10; ++id) save.owned[id] = 1;
  return save;
}

SaveData ParseSave(std::span<const unsigned char> bytes) {
  std::array<int, kSaveReadSize> d{};
  const std::size_t read = std::min(bytes.size(), static_cast<std::size_t>(kSaveReadSize));
  for (std::size_t p = 0; p < read; ++p) d[p] = digitValue(bytes[p]);

  SaveData save{};
  for (int row = 0; row < kColumnRows; ++row) {
    const int id = 10 * d[2 * row] + d[2 * row + 1];
    // Two digits reach up to 110 (with ':'); anything that is not a skill leaves the row empty
    // rather than reaching the tables indexed by SkillId.
    save.column[row] = id <= kSkillCount ? id : NoSkill;
  }
  // Stage 18 is the furthest there is; a larger number unlocks exactly what 18 does.
  save.progress = std::min(10 * d[kProgressOffset] + d[kProgressOffset + 1], kMaxProgress);
  for (SkillId id = 0; id < kStoredOwned; ++id) save.owned[id] = d[kOwnedOffset + id];
  // A file without the ':' at 22 (an empty or cut-off one) still owns the first ten skills.
  if (d[kMarkOffset] != kTen) {
    for (SkillId id = 1; id <= 10; ++id) save.owned[id] = 1;
  }
  return save;
}

std::array<char, kSaveFileSize> FormatSave(const SaveData& save) {
  std::array<char, kSaveFileSize> bytes{};
  for (int row = 0; row < kColumnRows; ++row) {
    // A row holding anything but a skill is written empty, as the reader would take it.
    const SkillId id = save.column[row] >= 0 && save.column[row] <= kSkillCount ? save.column[row] : 0;
    bytes[2 * row] = static_cast<char>('0' + id / 10);
    bytes[2 * row + 1] = static_cast<char>('0' + id % 10);
  }
  // Stage 1 is always open, so progress is never written below 1.
  const int progress = std::clamp(save.progress, 1, kMaxProgress);
  bytes[kProgressOffset] = static_cast<char>('0' + progress / 10);
  bytes[kProgressOffset + 1] = static_cast<char>('0' + progress % 10);
  bytes[kMarkOffset] = ':';
  for (SkillId id = 0; id < kStoredOwned; ++id) bytes[kOwnedOffset + id] = digitChar(save.owned[id]);
  return bytes;
}

SaveFiles PrepareSaveFiles(std::string_view directory) {
  SaveFiles files;
  files.directory = std::string(directory);
  files.textPath = joinPath(directory, "hako.txt");
  files.emptyPath = joinPath(directory, "hako.dat");
  files.tempPath = joinPath(directory, "hako.txt.new");
  return files;
}

SaveData LoadSaveFile(const SaveFiles& files) {
  const int fd = open(files.textPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return NewGameSave();
  std::array<unsigned char, kSaveReadSize> buffer{};
  std::size_t size = 0;
  while (size < buffer.size()) {
    const ssize_t got = read(fd, buffer.data() + size, buffer.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Something that opens but cannot be read, such as a directory of that name, is no save file.
      close(fd);
      return NewGameSave();
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  close(fd);
  return ParseSave(std::span<const unsigned char>(buffer.data(), size));
}

bool WriteSaveFile(SaveFiles& files, const SaveData& save) {
  const std::array<char, kSaveFileSize> bytes = FormatSave(save);
  emptyCompanionFile(files);
  if (const int error = writeTempFile(files, bytes); error != 0) {
    reportFailureOnce(files, files.tempPath, error);
    return false;
  }
  if (rename(files.tempPath.c_str(), files.textPath.c_str()) != 0) {
    const int error = errno;
    unlink(files.tempPath.c_str());
    reportFailureOnce(files, files.textPath, error);
    return false;
  }
  flushDirectory(files);
  return true;
}

}  // namespace zalmoa
