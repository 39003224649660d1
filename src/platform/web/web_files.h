// The web page's files: fetched from the page's own server as the game asks for them, so start-up's
// loading bar follows the download, written into the file system for the game to read, and removed
// once read.
#pragma once

#include "platform/asset_files.h"

namespace zalmoa {

class WebFiles final : public AssetFiles {
 public:
  using AssetFiles::AssetFiles;
  bool Fetch(const char* file) override;
  void Release(const char* file) override;
  // Fetches a piece of music for the page, which decodes and keeps it; nothing is written here.
  bool FetchMusic(Music music);
};

}  // namespace zalmoa
