// The text colours, font size and language every screen draws with: made at start-up, changed only
// by the stage intro's swelling text.
#pragma once

#include "catalogue/language.h"
#include "platform/platform.h"

namespace zalmoa {

struct Look {
  Colour textColour{255, 255, 255};
  Colour greyColour{55, 55, 55};
  Colour blueColour{45, 135, 255};
  int fontSize = 12;
  // Which texts the screens draw. Chosen before start-up and never changed by play; no rule reads it,
  // so it is neither a state path nor part of a recording's fingerprint.
  Language language = Language::Japanese;
};

}  // namespace zalmoa
