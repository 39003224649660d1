#include "progress/save_file.h"

#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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


// Reads up to kSaveReadSize bytes. Returns 0 or the error.
int readSaveBytes(const char* path, std::array<unsigned char, kSaveReadSize>& buffer, std::size_t& size) {
  int error = 0;
  const int fd = OpenRegularFile(path, O_RDONLY, error);
  if (fd < 0) return error;
  size = 0;
  while (size < buffer.size()) {
    const ssize_t got = read(fd, buffer.data() + size, buffer.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      break;
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  close(fd);
  return error;
}

// Writes the bytes to a fresh file at `path` and makes them durable, so that a rename never puts in
// place a file whose contents are still only in memory. Whatever stood at `path` is removed first
// and the file is created new (O_EXCL), so a link or a FIFO planted there is never followed.
// Returns 0 or the error of the step that failed, having removed the file.
int writeFreshFile(const char* path, const char* data, std::size_t size) {
  unlink(path);
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = 0;
  if (!writeAll(fd, data, size) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) unlink(path);
  return error;
}

// Nothing ever reads hako.dat; it is only created or emptied, and losing it costs the player nothing,
// so a failure here does not stop the save. It is never followed through a link: emptying a file
// the link happens to name could cost the player something else.
void emptyCompanionFile(const SaveFiles& files) {
  int error = 0;
  const int fd = OpenRegularFile(files.emptyPath.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW, error);
  if (fd < 0) return;
  [[maybe_unused]] const int truncated = ftruncate(fd, 0);
  close(fd);
}

// The file about to be replaced becomes hako.txt.bak when it is a save (CheckSave); a damaged or
// missing one leaves the previous backup as it was.
void keepBackup(const SaveFiles& files) {
  std::array<unsigned char, kSaveReadSize> buffer{};
  std::size_t size = 0;
  if (readSaveBytes(files.writePath.c_str(), buffer, size) != 0) return;
  if (CheckSave(std::span<const unsigned char>(buffer.data(), size)).fault != SaveFault::None) return;
  if (writeFreshFile(files.backupTempPath.c_str(), reinterpret_cast<const char*>(buffer.data()), size) != 0) return;
  if (rename(files.backupTempPath.c_str(), files.backupPath.c_str()) != 0) unlink(files.backupTempPath.c_str());
}

// Makes the rename itself durable. By now the new hako.txt is in place, so a directory that cannot
// be flushed only weakens the guarantee after a power cut; it does not make the save a failure.
void flushDirectory(const SaveFiles& files) {
  const int fd = open(files.writeDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

void writeLine(const char* line, int length, std::size_t capacity) {
  if (length <= 0) return;
  std::size_t size = static_cast<std::size_t>(length);
  if (size >= capacity) size = capacity - 1;  // a very long path: cut it, but still end the line
  [[maybe_unused]] const bool written = writeAll(STDERR_FILENO, line, size);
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
  if (length >= static_cast<int>(sizeof line)) line[sizeof line - 2] = '\n';
  writeLine(line, length, sizeof line);
}

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// hako.txt itself, or the file it links to (followed to the end; a link to a file not there yet
// names where it will be).
std::string writeTargetOf(const std::string& textPath) {
  struct stat info;
  if (lstat(textPath.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return textPath;
  if (char* resolved = realpath(textPath.c_str(), nullptr)) {
    std::string target(resolved);
    std::free(resolved);
    return target;
  }
  char target[4096];
  const ssize_t length = readlink(textPath.c_str(), target, sizeof target - 1);
  if (length <= 0) return textPath;
  const std::string named(target, static_cast<std::size_t>(length));
  if (named[0] == '/') return named;
  return directoryOf(textPath) + "/" + named;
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

SaveCheck CheckSave(std::span<const unsigned char> bytes) {
  if (bytes.empty()) return {SaveFault::Empty, 0};
  if (bytes.size() > static_cast<std::size_t>(kSaveReadSize)) return {SaveFault::TooLarge, kSaveReadSize};
  if (bytes.size() < static_cast<std::size_t>(kSaveFileSize)) return {SaveFault::TooShort, static_cast<int>(bytes.size())};
  const auto digit = [](unsigned char c) { return c >= '0' && c <= '9'; };
  for (int p = 0; p < static_cast<int>(bytes.size()); ++p) {
    const unsigned char c = bytes[p];
    if (p < kMarkOffset && !digit(c)) return {SaveFault::NotDigit, p};
    if (p == kMarkOffset && c != ':') return {SaveFault::NoMark, p};
    if (p > kMarkOffset && p < kSaveFileSize && !digit(c) && c != ':') return {SaveFault::NotCount, p};
    if (p >= kSaveFileSize && c != '\n' && c != '\r' && c != ' ' && c != '\t') return {SaveFault::TextAfter, p};
  }
  return {};
}

SaveFiles PrepareSaveFiles(std::string_view directory) {
  SaveFiles files;
  files.directory = std::string(directory);
  files.textPath = joinPath(directory, "hako.txt");
  files.writePath = writeTargetOf(files.textPath);
  files.writeDirectory = directoryOf(files.writePath);
  files.emptyPath = joinPath(directory, "hako.dat");
  files.tempPath = files.writePath + ".new";
  files.backupPath = files.writePath + ".bak";
  files.backupTempPath = files.writePath + ".bak.new";
  return files;
}

SaveData LoadSaveFile(SaveFiles& files) {
  std::array<unsigned char, kSaveReadSize> buffer{};
  std::size_t size = 0;
  const int error = readSaveBytes(files.textPath.c_str(), buffer, size);
  if (error == 0) return ParseSave(std::span<const unsigned char>(buffer.data(), size));
  if (error == ENOENT) return NewGameSave();

  // The save is there but cannot be read: never play it as a new game that would overwrite it.
  files.writable = false;
  const bool fromBackup = readSaveBytes(files.backupPath.c_str(), buffer, size) == 0;
  char line[768];
  if (fromBackup) {
    std::snprintf(line, sizeof line, "cannot read %s (%s): playing from its backup %s; this session is not saved",
                  files.textPath.c_str(), std::strerror(error), files.backupPath.c_str());
  } else {
    std::snprintf(line, sizeof line, "cannot read %s (%s): playing a new game; this session is not saved and the file is left as it is",
                  files.textPath.c_str(), std::strerror(error));
  }
  files.problem = line;
  std::fprintf(stderr, "zalmoa: %s\n", line);
  return fromBackup ? ParseSave(std::span<const unsigned char>(buffer.data(), size)) : NewGameSave();
}

bool WriteSaveFile(SaveFiles& files, const SaveData& save) {
  if (!files.writable) return false;
  const std::array<char, kSaveFileSize> bytes = FormatSave(save);
  emptyCompanionFile(files);
  if (const int error = writeFreshFile(files.tempPath.c_str(), bytes.data(), bytes.size()); error != 0) {
    reportFailureOnce(files, files.tempPath, error);
    return false;
  }
  keepBackup(files);
  if (rename(files.tempPath.c_str(), files.writePath.c_str()) != 0) {
    const int error = errno;
    unlink(files.tempPath.c_str());
    reportFailureOnce(files, files.writePath, error);
    return false;
  }
  flushDirectory(files);
  return true;
}

}  // namespace zalmoa
