#pragma once

#include "platform/platform.h"

namespace zalmoa {

// Everything a frame reads from the player and the machine. The window takes it once at the top of
// each frame, so a recording of these values replays the frame exactly.
struct FrameInput {
  PointerState pointer;
  bool escape = false;
  DateTime clock;
};

}  // namespace zalmoa
