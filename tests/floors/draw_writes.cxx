// Writes through one of the views the battle's draws are given, chosen by the probe's definition:
// none may compile, as a draw cannot move what it shows. The last probe only reads, and compiles.
#include "battle_scene/battle.h"

namespace zalmoa {

int Probe(const FxView& fx, const BackgroundView& bg, const ScreenView& screen, const SceneFrame& frame) {
#if defined(PROBE_fx_record)
  fx.fx.statueAngle = 0;
#elif defined(PROBE_fx_clock)
  fx.anim.step2 = 0;
#elif defined(PROBE_background)
  bg.bg.cloudCount = 1;
#elif defined(PROBE_screen)
  screen.screen.balloonX = 0;
#elif defined(PROBE_frame_clock)
  frame.anim.step2 = 0;
#elif defined(PROBE_frame_look)
  frame.look.fontSize = 14;
#endif
  return fx.fx.hitMarkX + bg.bg.cloudCount + screen.screen.balloonX + frame.anim.step2;
}

}  // namespace zalmoa
