// The files face of the platform: where the pictures and sounds are read from. On the desktop they
// lie in a folder; the web page fetches each from its server as the game asks for it, so start-up's
// loading bar follows the download.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "catalogue/asset_manifest.h"
#include "platform/wav.h"

namespace zalmoa {

class AssetFiles {
 public:
  explicit AssetFiles(std::string dir) : dir_(std::move(dir)) {}
  AssetFiles(const AssetFiles&) = delete;
  AssetFiles& operator=(const AssetFiles&) = delete;
  virtual ~AssetFiles() = default;

  // Makes the file readable at PathOf(file). False when it cannot be had at all; a file that is
  // then missing or broken is found out by whoever reads it.
  virtual bool Fetch(const char* file) = 0;
  // What the file held has been read: a fetched copy may go.
  virtual void Release(const char* file) = 0;

  std::string PathOf(const char* file) const { return dir_ + "/" + file; }

  // The whole file of a sound the game can play through `output`. A file that is there but cannot
  // be used is named on stderr with the reason, once, at start-up; it stays silent, as a missing one does.
  bool ReadSound(Sound sound, SoundOutput output, std::vector<unsigned char>& bytes);

 private:
  std::string dir_;
};

// The files in a folder on the disk, read where they lie.
class LocalFiles final : public AssetFiles {
 public:
  using AssetFiles::AssetFiles;
  bool Fetch(const char*) override { return true; }
  void Release(const char*) override {}
};

}  // namespace zalmoa
