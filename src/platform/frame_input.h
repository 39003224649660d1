#pragma once

#include "platform/clock.h"
#include "platform/input.h"

namespace zalmoa {

// Everything a frame reads from the player and the machine. The window takes it once at the top of
// each frame, so a recording of these values replays the frame exactly.
struct FrameInput {
  PointerState pointer;
  bool escape = false;
  DateTime clock;
  KeySet keys;  // held in this frame
  PadState pad;
};

// The same input for a number of frames in a row: a replay is kept as these, never frame by frame,
// so a long wait costs one entry.
struct InputRun {
  FrameInput input;
  long long frames = 0;
};

}  // namespace zalmoa
