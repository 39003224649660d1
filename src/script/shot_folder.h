// Where a script's `shot` lines may put their pictures. A script is someone else's file: by default
// a shot only adds a new file inside one folder (the working directory, or `--shots DIR`), never
// replaces a file, never follows a link and never climbs out with ".." or an absolute path. A
// recorded session holds no shots at all, so one that does writes nothing unless the command line
// asked for pictures.
#pragma once

#include <functional>
#include <string>

namespace zalmoa {

struct ShotOptions {
  std::string folder;    // --shots DIR; empty: the working directory
  bool trusted = false;  // --trust-script: a name may be absolute or climb out with ".."
};

class ShotFolder {
 public:
  // `recording`: the script is a recorded session, whose shots are refused unless `options` names
  // a folder or trusts the script.
  ShotFolder(ShotOptions options, bool recording);
  ~ShotFolder();
  ShotFolder(const ShotFolder&) = delete;
  ShotFolder& operator=(const ShotFolder&) = delete;

  // Opens the folder; false with `error` when it is not a folder that can be read.
  bool Open(std::string& error);

  // Creates `name` as a new file and hands its descriptor to `write`, which closes it. False with
  // `error` when the name is refused, the file cannot be made, or `write` fails (the file it began
  // is then removed).
  using Writer = std::function<bool(int fd, std::string& why)>;
  bool Write(const std::string& name, const Writer& write, std::string& error);

 private:
  // The folder that will hold `name`'s last part, walked from ours without following a link, and
  // that last part; -1 with `error` when the name is refused.
  int OpenParent(const std::string& name, std::string& leaf, std::string& error) const;

  ShotOptions options_;
  bool off_ = false;
  int folderFd_ = -1;
};

}  // namespace zalmoa
