#include "platform/asset_check.h"

#include <cstring>

#include "platform/image.h"
#include "platform/platform.h"

namespace zalmoa {
namespace {

bool StartsWith(const std::string& path, const char* magic, std::size_t offset = 0) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buffer[16] = {};
  const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
  std::fclose(f);
  const std::size_t length = std::strlen(magic);
  return n >= offset + length && std::memcmp(buffer + offset, magic, length) == 0;
}

bool LooksLikeMp3(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  unsigned char b[3] = {};
  const std::size_t n = std::fread(b, 1, 3, f);
  std::fclose(f);
  if (n < 3) return false;
  return (b[0] == 'I' && b[1] == 'D' && b[2] == '3') || (b[0] == 0xFF && (b[1] & 0xE0) == 0xE0);
}

bool Exists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

}  // namespace

bool CheckAssets(const std::string& dir, std::FILE* out) {
  bool ok = true;
  const auto problem = [&](const std::string& file, const std::string& what) {
    std::fprintf(out, "%s: %s\n", file.c_str(), what.c_str());
    ok = false;
  };

  for (const SheetLayout& layout : kSheetLayouts) {
    const std::string path = dir + "/" + layout.file;
    if (!Exists(path)) {
      problem(layout.file, "missing");
      continue;
    }
    int width = 0, height = 0;
    if (!ReadBmpSize(path.c_str(), width, height)) {
      problem(layout.file, "not a BMP the game can read (uncompressed 8, 24 or 32 bits)");
      continue;
    }
    if (layout.tileWidth == 0) continue;  // a single picture may have any size
    const int needW = layout.columns * layout.tileWidth, needH = layout.rows * layout.tileHeight;
    if (width < needW || height < needH) {
      problem(layout.file, "is " + std::to_string(width) + " x " + std::to_string(height) + ", smaller than its " +
                               std::to_string(layout.columns) + " x " + std::to_string(layout.rows) + " grid of " +
                               std::to_string(layout.tileWidth) + " x " + std::to_string(layout.tileHeight) +
                               " tiles (" + std::to_string(needW) + " x " + std::to_string(needH) + ")");
    } else if (width != needW || height != needH) {
      std::fprintf(out, "%s: is %d x %d; only the top-left %d x %d is used\n", layout.file, width, height, needW, needH);
    }
  }
  for (const char* file : kSoundFiles) {
    const std::string path = dir + "/" + file;
    if (!Exists(path)) problem(file, "missing");
    else if (!StartsWith(path, "RIFF") || !StartsWith(path, "WAVE", 8)) problem(file, "not a WAV file");
  }
  for (const char* file : kMusicFiles) {
    const std::string path = dir + "/" + file;
    if (!Exists(path)) problem(file, "missing");
    else if (!LooksLikeMp3(path)) problem(file, "not an MP3 file");
  }
  if (ok) std::fprintf(out, "all %d pictures, %d sounds and %d music files in %s are usable\n", kSheetCount,
                       kSoundCount, kMusicCount, dir.c_str());
  return ok;
}

}  // namespace zalmoa
