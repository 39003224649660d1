/*
 * Formats into a 1024-byte local buffer and draws the result.
 */
#include "platform/platform.h"

#include <cstdarg>
#include <cstdio>

namespace zalmoa {

void Platform::DrawFormatted(int x, int y, Colour colour, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (n < 0) return;
  // vsnprintf returns the full length; past 1023 only the bytes written are drawn.
  DrawText(x, y, std::string_view(text, n < static_cast<int>(sizeof text) ? static_cast<std::size_t>(n) : sizeof text - 1),
           colour);
}

}  // namespace zalmoa
