// Feeds arbitrary bytes to the picture reader as the contents of a BMP. Whatever the file claims in
// its header, the reader must either refuse it or give a picture whose every pixel it read from the
// file: never more pixels than the bytes can hold, never a read past them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/image.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zalmoa::Image image;
  if (!zalmoa::DecodeBmp(data, size, image)) {
    require(!image.valid() && image.pixels.empty());
    return 0;
  }
  require(image.valid());
  require(image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  // Every pixel was read from at least one byte of the file (8-bit pictures), so a short file
  // claiming a huge picture can never be decoded.
  require(image.pixels.size() <= size);
  return 0;
}
