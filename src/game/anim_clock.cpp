/*
 * Advances the shared animation counters by one frame; step2 alternates 10 and 0, and only a frame
 * that finds it at 10 moves step2Slow, step3Slow and bob.
 */
#include "game/anim_clock.h"

namespace zalmoa {

void AdvanceAnimClock(AnimClock& c) {
  if (c.blinkTimer == 0) c.blink = 10 - c.blink;

  // The pulse rises by 2 until it passes 110, then falls until it drops below 50.
  if (c.pulse > 110 && c.pulseFalling == 0) c.pulseFalling = 1;
  if (c.pulse < 50 && c.pulseFalling == 1) c.pulseFalling = 0;
  c.pulse += c.pulseFalling ? -2 : 2;

  c.step4 = (c.step4 + 10) % 40;

  if (c.step2 == 10) {
    c.step2 = 0;
    c.step2Slow = 10 - c.step2Slow;
    switch (c.step3Slow) {
      case 0: c.step3Slow = 10; c.bob = 0; break;
      case 10: c.step3Slow = 20; c.bob = 2; break;
      default: c.step3Slow = 0; c.bob = 0; break;
    }
  } else {
    c.step2 = 10;
  }

  c.spin += 8;
  if (c.spin > 359) c.spin = 0;

  c.blinkTimer += 1;
  if (c.blinkTimer > 51) c.blinkTimer = 0;
}

}  // namespace zalmoa
