// Feeds arbitrary text to the reader of recorded sessions, as a stranger's bug report might hold it.
// It must refuse the file or give input that replays within bounds: no run longer than a script may
// ask for, no frame count that could not have come from the text, and the same answer when asked
// twice.
//
// The same text is then played for its `shot` lines (a seed is a recording with shots put in), as
// a headless run would take them: with the pictures confined to a scratch folder, and, for a
// recording, without a folder named, when no shot may write at all. No file outside the scratch
// folder may change, none inside it may be replaced, and a picture made must be a new regular file
// the name reaches without "..", an absolute path or a link.
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_paths.h"
#include "app/game_state.h"
#include "app/session_recording.h"
#include "script/shot_folder.h"
#include "script/state_fields.h"

namespace {

struct Scratch;
Scratch& scratch();

void require(bool condition) {
  if (!condition) std::abort();
}

constexpr char kPicture[] = "picture";

// root/outside.txt beside root/shots, which holds notes.txt, a link to outside.txt, a link to root
// and an empty folder: what a shot must never reach or replace.
struct Scratch {
  std::string root, shots;
  int shotsFd = -1;
  std::set<std::string> files;  // every path under root, as made here

  Scratch() {
    char pattern[] = "/tmp/zalmoa-script-fuzz-XXXXXX";
    require(::mkdtemp(pattern) != nullptr);
    root = pattern;
    shots = root + "/shots";
    require(::mkdir(shots.c_str(), 0755) == 0 && ::mkdir((shots + "/sub").c_str(), 0755) == 0);
    Write(root + "/outside.txt", "outside");
    Write(shots + "/notes.txt", "notes");
    require(::symlink("../outside.txt", (shots + "/link.png").c_str()) == 0);
    require(::symlink("..", (shots + "/up").c_str()) == 0);
    shotsFd = ::open(shots.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    require(shotsFd >= 0);
    files = List();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(scratch().root, ignored);
    });
  }

  static void Write(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    require(fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()));
    ::close(fd);
  }

  static std::string Read(int dirFd, const std::string& name) {
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return "(missing)";
    char buffer[64];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return n < 0 ? "(unreadable)" : std::string(buffer, static_cast<std::size_t>(n));
  }

  // Every path under root, links not followed.
  std::set<std::string> List() const {
    std::set<std::string> found;
    std::vector<std::string> folders{root};
    while (!folders.empty()) {
      const std::string folder = folders.back();
      folders.pop_back();
      DIR* dir = ::opendir(folder.c_str());
      require(dir != nullptr);
      while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        found.insert(path);
        struct stat info {};
        require(::lstat(path.c_str(), &info) == 0);
        if (S_ISDIR(info.st_mode)) folders.push_back(path);
      }
      ::closedir(dir);
    }
    return found;
  }

  // Nothing that was here changed, and nothing but `made` (paths under shots) was added; the
  // pictures made are then removed for the next input.
  void CheckAndClear(const std::vector<std::string>& made) {
    const int rootFd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    require(Read(rootFd, "outside.txt") == "outside");
    ::close(rootFd);
    require(Read(shotsFd, "notes.txt") == "notes");
    char target[64] = {};
    require(::readlinkat(shotsFd, "link.png", target, sizeof target - 1) > 0 &&
            std::string(target) == "../outside.txt");
    std::set<std::string> expected = files;
    for (const std::string& name : made) expected.insert(shots + "/" + Canonical(name));
    require(List() == expected);
    for (const std::string& name : made) require(::unlinkat(shotsFd, name.c_str(), 0) == 0);
  }

  // "./sub//a.png" as the listing names it: "sub/a.png".
  static std::string Canonical(const std::string& name) {
    std::string out;
    std::size_t start = 0;
    while (start <= name.size()) {
      const std::size_t slash = std::min(name.find('/', start), name.size());
      const std::string part = name.substr(start, slash - start);
      if (!part.empty() && part != ".") out += (out.empty() ? "" : "/") + part;
      start = slash + 1;
    }
    return out;
  }
};

// Made at the first input and removed when the fuzzer exits; never destroyed before that.
Scratch& scratch() {
  static Scratch& s = *new Scratch;
  return s;
}

bool ClimbsOrAbsolute(const std::string& name) {
  if (!name.empty() && name.front() == '/') return true;
  return ("/" + name + "/").find("/../") != std::string::npos;
}

// Plays only the shot lines; everything else passes by.
class ShotPlayer final : public zalmoa::ScriptPlayer {
 public:
  explicit ShotPlayer(zalmoa::ShotFolder& folder, bool mayWrite) : folder_(folder), mayWrite_(mayWrite) {}
  std::vector<std::string> made;

  void Point(int, int) override {}
  void Button(bool) override {}
  void Escape() override {}
  void Clock(const zalmoa::DateTime&) override {}
  bool Frames(int, std::string&) override { return true; }
  void Close() override {}
  void Seed(std::uint64_t) override {}
  bool Set(const zalmoa::StateField&, int, std::string&) override { return true; }

  bool Shot(const std::string& file, std::string& error) override {
    error.clear();
    const bool written = folder_.Write(file, [](int fd, std::string&) {
      const bool whole = ::write(fd, kPicture, sizeof kPicture - 1) == sizeof kPicture - 1;
      ::close(fd);
      return whole;
    }, error);
    require(written == error.empty());
    // A refused shot ends a real run; here the next line still tries.
    if (!written) return error.clear(), true;
    require(mayWrite_ && !ClimbsOrAbsolute(file));
    struct stat info {};
    require(::fstatat(scratch().shotsFd, file.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode));
    require(Scratch::Read(scratch().shotsFd, file) == kPicture);
    made.push_back(file);
    return true;
  }

 private:
  zalmoa::ShotFolder& folder_;
  bool mayWrite_;
};

void PlayShots(const std::string& text, const zalmoa::ShotOptions& options, bool recording, bool mayWrite,
               const std::vector<zalmoa::StateField>& fields) {
  zalmoa::ShotFolder folder(options, recording);
  std::string error;
  require(folder.Open(error));
  ShotPlayer player(folder, mayWrite);
  std::istringstream in(text);
  zalmoa::ScriptProgress progress;
  zalmoa::PlayScript(in, fields, player, progress, error);
  scratch().CheckAndClear(player.made);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zalmoa;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  SessionScript script;
  std::string error;
  const bool read = ParseSessionScript(in, "fuzz", script, error);
  require(read == error.empty());
  if (read) {
    long long lines = 1;
    for (const char c : text) lines += c == '\n';
    for (const InputRun& run : script.runs) require(run.frames >= 1 && run.frames <= kMaxRunFrames * lines);
    require(script.frameCount() <= static_cast<long long>(kMaxRunFrames) * lines);

    std::istringstream again(text);
    SessionScript second;
    require(ParseSessionScript(again, "fuzz", second, error));
    require(second.runs.size() == script.runs.size() && second.sets == script.sets && second.seed == script.seed);
  }

  if (text.find("shot") == std::string::npos) return 0;
  static const auto names = std::make_unique<GameState>();
  static const std::vector<StateField> fields = CollectStateFields(*names);
  const bool recording = IsSessionRecording(text.substr(0, text.find('\n')));
  PlayShots(text, {scratch().shots, false}, recording, true, fields);
  // A recording run without --shots: the working directory is never even opened.
  if (recording) PlayShots(text, {}, true, false, fields);
  return 0;
}
