/*
 * Checks a folder of replacement assets the way the game would load them, writing one line per
 * finding. CheckAssets first confirms the folder is a directory. It then reads each sprite sheet
 * whole and checks its BMP header, pixel data and tile grid, passes each sound effect through the
 * sound reader for the game's output, and walks each music file frame by frame as MP3. Every file
 * is checked even after a failure, and the closing summary appears only when nothing failed.
 */
#include "platform/asset_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <cstring>
#include <vector>

#include "platform/image.h"
#include "platform/platform.h"
#include "platform/regular_file.h"
#include "platform/wav.h"

namespace zalmoa {
namespace {

// No picture or music file of the game comes near this; a larger one is not ours.
constexpr long long kMaxAssetFileSize = 64LL << 20;

// The whole file, when it is a regular file that can be read; otherwise why not.
bool ReadWhole(const std::string& path, std::vector<unsigned char>& bytes, std::string& why) {
  // The cap is 64 << 20, which is 67108864 bytes; a larger file fails here without being read in.
  return ReadRegularFile(path.c_str(), kMaxAssetFileSize, "one of the game's files", bytes, why);
}

// MPEG audio layer III: after an optional ID3v2 tag, frame follows frame to the end of the file (an
// ID3v1 tag may close it). Each frame's length comes from its header, so a cut or a damaged byte
// anywhere shows. Empty when usable, else what is wrong.
std::string Mp3Problem(const std::vector<unsigned char>& b) {
  constexpr std::array<int, 16> kBitrateV1 = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  constexpr std::array<int, 16> kBitrateV2 = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  constexpr std::array<int, 3> kRateV1 = {44100, 48000, 32000};
  std::size_t at = 0, end = b.size();
  // A 128-byte block starting with TAG at the very end is cut off before the walk, so it is not
  // taken for a damaged frame.
  if (end >= 128 && std::memcmp(&b[end - 128], "TAG", 3) == 0) end -= 128;
  if (end >= 10 && std::memcmp(b.data(), "ID3", 3) == 0) {
    // The tag size is stored seven bits to a byte, high byte first, and leaves out the 10-byte
    // header; flag 0x10 in byte 5 adds a 10-byte footer. Bytes 0, 0, 2, 1 give 2 << 7 | 1 = 257,
    // so frames start at 267.
    const std::size_t tag = (b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F);
    at = 10 + tag + ((b[5] & 0x10) ? 10 : 0);
    if (at > end) return "is cut off inside its ID3 tag";
  }
  int frames = 0;
  while (at < end) {
    if (end - at < 4) return "is cut off after frame " + std::to_string(frames);
    const unsigned char* h = &b[at];
    const int version = (h[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layer = (h[1] >> 1) & 3;    // 1: III
    const int bitrateIndex = h[2] >> 4, rateIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
    // Bitrate indices 0 and 15 hold 0 in both tables and would give a frame length of just the
    // padding, possibly 0, which would never advance; rate index 3 lies past the three-entry rate
    // table.
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0 || version == 1 || layer != 1 || bitrateIndex == 0 ||
        bitrateIndex == 15 || rateIndex == 3)
      return frames == 0 ? "not an MP3 file" : "is damaged at byte " + std::to_string(at) + " (after frame " +
                                                   std::to_string(frames) + ")";
    // Version 3 keeps the table's rate, version 2 halves it and version 0 quarters it, so rate
    // index 0 gives 44100, 22050 or 11025.
    const int rate = kRateV1[static_cast<std::size_t>(rateIndex)] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    const int kbps = (version == 3 ? kBitrateV1 : kBitrateV2)[static_cast<std::size_t>(bitrateIndex)];
    // Version 3 with bitrate index 9 and rate index 0 gives 144 * 128 * 1000 / 44100 = 417 bytes
    // after integer division, or 418 with the padding bit set.
    const std::size_t length =
        static_cast<std::size_t>((version == 3 ? 144 : 72) * kbps * 1000 / rate + padding);
    if (length > end - at) return "is cut off in frame " + std::to_string(frames + 1);
    at += length;
    ++frames;
  }
  // Reached when the file is empty or holds only tags.
  if (frames == 0) return "not an MP3 file: it holds no sound";
  return {};
}

}  // namespace

// stat follows symbolic links, so a link to a readable regular file passes; access checks read
// permission for the process's real user.
bool IsReadableRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

std::string FirstMissingPicture(const std::string& dir) {
  for (const SheetLayout& layout : kSheetLayouts)
    if (!IsReadableRegularFile(dir + "/" + layout.file)) return layout.file;
  return {};
}

bool CheckAssets(const std::string& dir, std::FILE* out) {
  struct stat info {};
  const bool exists = ::stat(dir.c_str(), &info) == 0;
  if (!exists || !S_ISDIR(info.st_mode)) {
    std::fprintf(out, "%s: %s\n", dir.c_str(), exists ? "is not a directory" : "no such directory");
    return false;
  }
  bool ok = true;
  const auto problem = [&](const std::string& file, const std::string& what) {
    std::fprintf(out, "%s: %s\n", file.c_str(), what.c_str());
    ok = false;
  };

  std::vector<unsigned char> bytes;
  std::string why;
  for (const SheetLayout& layout : kSheetLayouts) {
    const std::string path = dir + "/" + layout.file;
    if (!ReadWhole(path, bytes, why)) {
      problem(layout.file, why);
      continue;
    }
    Image image;
    int width = 0, height = 0;
    // The size comes from a second read of the header at the path, while DecodeBmp checks that the
    // bytes already read hold every promised pixel, so a cut-off file is told apart from an
    // unreadable format.
    if (!ReadBmpSize(path.c_str(), width, height)) {
      problem(layout.file, "not a BMP the game can read (uncompressed 8, 24 or 32 bits)");
      continue;
    }
    if (!DecodeBmp(bytes.data(), bytes.size(), image)) {
      problem(layout.file, "is cut off or damaged: it holds fewer pixels than its header says");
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
      // A larger sheet is only noted and leaves ok as it is. A grid of 4 x 2 tiles of 32 x 32
      // needs 128 x 64, so a 130 x 64 sheet gets this note and still counts as usable, while a 120
      // x 64 sheet is a problem.
      std::fprintf(out, "%s: is %d x %d; only the top-left %d x %d is used\n", layout.file, width, height, needW, needH);
    }
  }
  // As the game would play them: through the sound card it asks for.
  for (const char* file : kSoundFiles)
    if (!ReadSoundFile((dir + "/" + file).c_str(), kGameSoundOutput, bytes, why)) problem(file, why);
  for (const char* file : kMusicFiles) {
    if (!ReadWhole(dir + "/" + file, bytes, why)) problem(file, why);
    else if (const std::string wrong = Mp3Problem(bytes); !wrong.empty()) problem(file, wrong);
  }
  if (ok) std::fprintf(out, "all %d pictures, %d sounds and %d music files in %s are usable\n", kSheetCount,
                       kSoundCount, kMusicCount, dir.c_str());
  return ok;
}

}  // namespace zalmoa
