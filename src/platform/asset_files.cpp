/*
 * Reads one sound's file through the fetch, read and release steps, and reports an unusable file
 * unless the reason is exactly "missing".
 */
#include "platform/asset_files.h"

#include <cstdio>

namespace zalmoa {

bool AssetFiles::ReadSound(Sound sound, SoundOutput output, std::vector<unsigned char>& bytes) {
  const char* file = kSoundFiles[static_cast<int>(sound)];
  if (!Fetch(file)) return false;
  std::string why;
  const bool usable = ReadSoundFile(PathOf(file).c_str(), output, bytes, why);
  // Release comes before the report, so the fetched copy goes whether or not the sound was usable.
  Release(file);
  if (!usable && why != "missing") std::fprintf(stderr, "zalmoa: %s: %s; it stays silent\n", file, why.c_str());
  return usable;
}

}  // namespace zalmoa
