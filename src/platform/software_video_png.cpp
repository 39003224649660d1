// Pictures of the canvas as PNG files. Kept apart so that a build without libpng (the browser) links
// the rest of the platform.
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/software_video.h"

namespace zalmoa {
namespace {

// libpng reports an error by calling this, which jumps back to the setjmp in WritePng (returning
// would let libpng print the message itself); the message is kept for the player.
void KeepPngError(png_structp png, png_const_charp message) {
  auto* why = static_cast<std::string*>(png_get_error_ptr(png));
  if (why->empty()) *why = message;
  png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

}  // namespace

bool SoftwareVideo::WritePng(int fd, std::string& why) {
  why.clear();
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    why = std::strerror(errno);
    ::close(fd);
    return false;
  }
  errno = 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, KeepPngError, IgnorePngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Nothing that owns memory may live between here and the writes: a write error jumps back here
  // past every destructor. The row buffer is the platform's own.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    // A full disk shows as a short write; errno says why.
    if (errno != 0) why = std::strerror(errno);
    else if (why.empty()) why = "out of memory";
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint32_t p = canvas_->at(x, y);
      pngRow_[x * 3] = static_cast<png_byte>(p >> 16);
      pngRow_[x * 3 + 1] = static_cast<png_byte>(p >> 8);
      pngRow_[x * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, pngRow_.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The last buffered bytes reach the disk only here.
  if (std::fflush(f) != 0 || std::ferror(f)) {
    why = std::strerror(errno);
    std::fclose(f);
    return false;
  }
  if (std::fclose(f) != 0) {
    why = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace zalmoa
