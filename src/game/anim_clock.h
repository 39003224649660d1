// The shared animation counters, advanced once at the end of every frame in every scene.
#pragma once

namespace zalmoa {

struct AnimClock {
  int blink = 0;        // 0 or 10, flips every 52 frames
  int blinkTimer = 0;   // 0..51
  int pulse = 80;       // 48..112 in steps of 2, the alpha of pulsing highlights
  int pulseFalling = 0;
  int step4 = 0;        // 0, 10, 20, 30
  int step2 = 0;        // 10, 0 (the battle also sets it while some trails fly)
  int step2Slow = 0;    // 10, 0, every second frame
  int step3Slow = 0;    // 10, 20, 0, every second frame
  int bob = 0;          // 2 while step3Slow is 20
  int spin = 0;         // degrees, +8 per frame
};

void AdvanceAnimClock(AnimClock& clock);

}  // namespace zalmoa
