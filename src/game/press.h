// The left button and the pointer as every scene reads them in one frame.
#pragma once

namespace zalmoa {

struct Press {
  int mouseX = 0, mouseY = 0;  // the pointer as sampled at the end of the last frame
  int buttonLatch = 0;         // 1 from the end of a press's first frame until release
  int lastHoverCue = 0;        // what the last click sound of this press was played for
  int boxEntryGuard = 0;       // row picks in the box wait for the press that opened it to end
};

}  // namespace zalmoa
