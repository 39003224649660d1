// The keys and pad buttons a scene reads: held as the platform gives them, pressed only in the
// frame they went down.
#include "game/press.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zalmoa {
namespace {

KeySet Keys(std::initializer_list<Key> keys) {
  KeySet set;
  for (const Key key : keys) set.set(key, true);
  return set;
}

TEST(PressKeys, AKeyIsPressedInTheFrameItWentDownOnly) {
  // Each frame's held keys, and what the scene sees pressed in it.
  const struct {
    KeySet held;
    KeySet pressed;
  } frames[] = {
      {Keys({}), Keys({})},
      {Keys({Key::Enter}), Keys({Key::Enter})},
      {Keys({Key::Enter}), Keys({})},                                  // still held: no second press
      {Keys({Key::Enter, Key::Digit0}), Keys({Key::Digit0})},          // a second key while the first is held
      {Keys({Key::Digit0}), Keys({})},
      {Keys({Key::Enter, Key::End}), Keys({Key::Enter, Key::End})},    // let go and down again
      {Keys({}), Keys({})},
  };
  Press press;
  int frame = 0;
  for (const auto& f : frames) {
    TakeKeys(press, f.held, PadState{});
    EXPECT_EQ(press.keysHeld.bits(), f.held.bits()) << "frame " << frame;
    EXPECT_EQ(press.keysPressed.bits(), f.pressed.bits()) << "frame " << frame;
    ++frame;
  }
}

TEST(PressKeys, APadButtonIsPressedInTheFrameItWentDownOnly) {
  Press press;
  PadState pad;
  std::string seen;
  for (int frame = 0; frame < 8; ++frame) {
    pad.set(PadButton::A, frame == 1 || frame == 2 || frame == 5);
    pad.set(PadButton::DpadRight, frame >= 2);
    pad.setAxis(PadAxis::LeftX, frame * 1000);
    TakeKeys(press, KeySet{}, pad);
    EXPECT_EQ(press.pad.axis(PadAxis::LeftX), frame * 1000);
    seen += std::to_string(frame) + (press.pressed(PadButton::A) ? "A" : "") +
            (press.pressed(PadButton::DpadRight) ? ">" : "") + " ";
  }
  EXPECT_EQ(seen, "0 1A 2> 3 4 5A 6 7 ");
}

}  // namespace
}  // namespace zalmoa
