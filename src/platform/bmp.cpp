/*
 * Reads uncompressed 8-, 24- and 32-bit BMP pictures into packed RGB pixels, from a path or from
 * bytes in memory. Each entry point starts with ReadHeader. LoadBmp and DecodeBmp then let
 * DataFits confirm that the file holds every byte the header promises before anything is
 * allocated, after which ReadBmp reads the palette and the rows. ReadBmpSize stops after the
 * header.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/image.h"
#include "platform/regular_file.h"

namespace zalmoa {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens only a regular file, never waiting on a FIFO or device put in a picture's place, and tells
// its size.
File OpenRegular(const char* path, long long& size) {
  int error = 0;
  const int fd = OpenRegularFile(path, O_RDONLY, error, &size);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "rb");
  // When fdopen fails, no FILE owns the descriptor, so it is closed here.
  if (!f) ::close(fd);
  return File(f);
}

// Little-endian reads. The top byte is widened to 32 bits before the shift, so a set high bit
// cannot overflow int.
std::uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

struct BmpHeader {
  std::uint32_t dataOffset;
  int width;
  int height;  // positive: rows stored bottom-up
  int bits;
  std::uint32_t compression;
  std::uint32_t paletteSize;
  std::uint32_t headerSize;
};

bool ReadHeader(std::FILE* f, BmpHeader& h) {
  unsigned char file[14], info[40];
  if (std::fread(file, 1, 14, f) != 14 || file[0] != 'B' || file[1] != 'M') return false;
  if (std::fread(info, 1, 40, f) != 40) return false;
  h.dataOffset = U32(file + 10);
  h.headerSize = U32(info);
  if (h.headerSize < 40) return false;
  h.width = static_cast<int>(U32(info + 4));
  h.height = static_cast<int>(U32(info + 8));
  h.bits = U16(info + 14);
  h.compression = U32(info + 16);
  h.paletteSize = U32(info + 32);
  // Compression 3 is allowed only at 32 bits, and such pixels are then read the same way as
  // uncompressed ones.
  const bool uncompressed = h.compression == 0 || (h.compression == 3 && h.bits == 32);
  return uncompressed && (h.bits == 24 || h.bits == 32 || h.bits == 8) && h.width > 0 &&
         h.width <= 16384 && h.height != 0 && h.height <= 16384 && h.height >= -16384;
}

// Whether the file holds every byte the header promises: the palette and all rows. Checked before
// anything is allocated, so a short file claiming 16384 x 16384 pixels costs nothing.
bool DataFits(const BmpHeader& h, long long fileSize) {
  const long long height = h.height < 0 ? -static_cast<long long>(h.height) : h.height;
  // Each row is padded to a multiple of 4 bytes: width 10 at 24 bits is 30 bytes, stored as 32.
  const long long stride = (static_cast<long long>(h.width) * h.bits / 8 + 3) & ~3LL;
  // A palette size of 0 or over 256 means 256 entries; with a 40-byte header the palette then ends
  // at 14 + 40 + 1024 = 1078.
  const long long paletteEnd = h.bits == 8 ? 14LL + h.headerSize + 4LL * (h.paletteSize == 0 || h.paletteSize > 256 ? 256 : h.paletteSize) : 0;
  return paletteEnd <= fileSize && static_cast<long long>(h.dataOffset) + stride * height <= fileSize;
}

// The whole picture from an open file of `fileSize` bytes.
bool ReadBmp(std::FILE* file, long long fileSize, Image& image) {
  BmpHeader h;
  if (!ReadHeader(file, h) || !DataFits(h, fileSize)) return false;

  // Indices past a shorter palette read as black, because the unread entries stay 0.
  std::uint32_t palette[256] = {};
  if (h.bits == 8) {
    const std::uint32_t entries = h.paletteSize == 0 || h.paletteSize > 256 ? 256 : h.paletteSize;
    if (std::fseek(file, 14 + static_cast<long>(h.headerSize), SEEK_SET) != 0) return false;
    unsigned char quad[4];
    for (std::uint32_t i = 0; i < entries; ++i) {
      if (std::fread(quad, 1, 4, file) != 4) return false;
      // Palette entries are stored blue, green, red, followed by an unused byte.
      palette[i] = quad[2] << 16 | quad[1] << 8 | quad[0];
    }
  }

  const bool bottomUp = h.height > 0;
  const int height = bottomUp ? h.height : -h.height;
  const std::size_t stride = (static_cast<std::size_t>(h.width) * h.bits / 8 + 3) & ~std::size_t{3};
  std::vector<unsigned char> row(stride);
  Image result;
  result.width = h.width;
  result.height = height;
  result.pixels.resize(static_cast<std::size_t>(h.width) * height);
  if (std::fseek(file, static_cast<long>(h.dataOffset), SEEK_SET) != 0) return false;
  for (int r = 0; r < height; ++r) {
    if (std::fread(row.data(), 1, stride, file) != stride) return false;
    // With a height of 100, the first stored row lands at y = 99.
    const int y = bottomUp ? height - 1 - r : r;
    std::uint32_t* out = &result.pixels[static_cast<std::size_t>(y) * h.width];
    for (int x = 0; x < h.width; ++x) {
      if (h.bits == 8) {
        out[x] = palette[row[x]];
      } else {
        const unsigned char* p = &row[static_cast<std::size_t>(x) * (h.bits / 8)];
        // Bytes are stored blue, green, red; a 32-bit pixel's fourth byte is dropped.
        out[x] = p[2] << 16 | p[1] << 8 | p[0];
      }
    }
  }
  image = std::move(result);
  return true;
}

}  // namespace

// Only the header is checked here, so a cut-off file can still pass.
bool ReadBmpSize(const char* path, int& width, int& height) {
  long long fileSize = 0;
  File f(OpenRegular(path, fileSize));
  BmpHeader h;
  if (!f || !ReadHeader(f.get(), h)) return false;
  width = h.width;
  height = h.height < 0 ? -h.height : h.height;
  return true;
}

bool LoadBmp(const char* path, Image& image) {
  // The image is emptied first, so a failed load leaves no stale picture behind.
  image = Image{};
  long long fileSize = 0;
  File f(OpenRegular(path, fileSize));
  return f && ReadBmp(f.get(), fileSize, image);
}

bool DecodeBmp(const unsigned char* data, std::size_t size, Image& image) {
  image = Image{};
  if (size == 0) return false;
  // The buffer is opened for reading only, so it is not written; an empty buffer has already
  // failed above.
  File f(::fmemopen(const_cast<unsigned char*>(data), size, "rb"));
  return f && ReadBmp(f.get(), static_cast<long long>(size), image);
}

}  // namespace zalmoa
