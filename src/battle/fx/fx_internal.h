// What the battle animation files share: blended draws that return to normal, the clock offsets
// tiles are picked by, the angles, the sparkle burst, and the pieces each layer is made of.
#pragma once

#include "battle/fx/battle_fx.h"
#include "battle/rules/rules.h"

namespace zalmoa::fx {

inline constexpr double kOneDegree = 0.01745;
inline constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
inline constexpr int kParkedY = -100;

// Several sprites jump to a new angle at every step of a counter: one degree less a large turn.
inline double jumpAngle(int counter) { return kOneDegree - 24.0 * counter; }
inline double spinRadians(const AnimClock& clock) { return clock.spin * kDegreesToRadians; }

// Which clock, if any, is added to a tile number to animate it.
enum class ClockOffset { None, Step2, Step4 };
inline int offsetOf(const AnimClock& clock, ClockOffset use) {
  switch (use) {
    case ClockOffset::Step2: return clock.step2;
    case ClockOffset::Step4: return clock.step4;
    case ClockOffset::None: break;
  }
  return 0;
}

// Every blended draw puts the blend back to normal after it.
inline void DrawBlendedTile(Platform& platform, BlendMode mode, int level, int x, int y, Sheet sheet, int tile) {
  platform.SetBlend(mode, level);
  platform.DrawTile(x, y, sheet, tile);
  platform.SetBlend(BlendMode::None, 0);
}
inline void DrawBlendedRotated(Platform& platform, BlendMode mode, int level, int cx, int cy, double scale,
                               double angle, Sheet sheet, int tile) {
  platform.SetBlend(mode, level);
  platform.DrawRotated(cx, cy, scale, angle, sheet, tile);
  platform.SetBlend(BlendMode::None, 0);
}

// Six sparkles spreading from an anchor: the first with the drift, level and blend the last burst
// left, each further one with new random ones. The burst is scattered by the step and drawn as
// scattered.
void ScatterSparkles(BattleFx& fx, SparkleBurst& burst, Platform& platform);
void DrawSparkleBurst(const FxView& view, const SparkleBurst& burst, Platform& platform, int anchorX, int anchorY);

// Layer 11 pieces; each moves and draws only in its own phases.
void StepAttackProjectile(const Duel& duel, BattleFx& fx, AnimClock& anim);
void DrawAttackProjectile(const FxView& view, Platform& platform);
void StepHealSparkles(const Duel& duel, BattleFx& fx, Platform& platform);
void DrawHealSparkles(const FxView& view, Platform& platform);
void DrawRadiatingQuartet(const FxView& view, Platform& platform);
void DrawFieldAttack(const FxView& view, Platform& platform);
void DrawShuffle(const FxView& view, Platform& platform);

// Dispel: the shimmer over the target (two passes, under and over the portraits) and the card of
// the auto ability it destroyed.
inline constexpr int kShimmerUnderTile = 65;
inline constexpr int kShimmerOverTile = 75;
void DrawDispelShimmer(const FxView& view, Platform& platform, int tile);
void DrawDispelCard(const FxView& view, Platform& platform);
void StepDispelCard(const Duel& duel, BattleFx& fx);

}  // namespace zalmoa::fx
