// The left button and the pointer as every scene reads them in one frame, and the keys and the pad.
#pragma once

#include <cstdint>

#include "platform/input.h"

namespace zalmoa {

struct Press {
  int mouseX = 0, mouseY = 0;  // the pointer as sampled at the end of the last frame
  int buttonLatch = 0;         // 1 from the end of a press's first frame until release
  int lastHoverCue = 0;        // what the last click sound of this press was played for
  int boxEntryGuard = 0;       // row picks in the box wait for the press that opened it to end

  // The keys and pad buttons held in this frame, and those of them that went down in it.
  KeySet keysHeld;
  KeySet keysPressed;
  PadState pad;
  std::uint32_t padPressed = 0;

  bool pressed(Key key) const { return keysPressed.has(key); }
  bool pressed(PadButton button) const { return (padPressed >> static_cast<int>(button) & 1u) != 0; }
  bool anyKeyOrPadPressed() const { return !keysPressed.empty() || padPressed != 0; }
};

// This frame's keys and pad beside the last frame's: what is held, and what went down just now.
inline void TakeKeys(Press& press, KeySet held, const PadState& pad) {
  press.keysPressed = held.NewSince(press.keysHeld);
  press.keysHeld = held;
  press.padPressed = pad.buttons & ~press.pad.buttons;
  press.pad = pad;
}

}  // namespace zalmoa
