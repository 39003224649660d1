// Layer 11 of the battle screen: whatever the current phase animates, under the portraits. Each
// piece moves and draws only in its own phases, so at most one or two of them draw in any frame,
// and the pieces that move with a draw of the cosmetic stream (the heal's sparkles) never share a
// frame with those that draw from it as they are drawn (the chain, the field attack's streams).
#include "battle/fx/battle_fx.h"

#include "battle/fx/fx_internal.h"

namespace zalmoa {

void StepPhaseAnimations(const Duel& duel, BattleFx& fx, AnimClock& anim, Platform& platform) {
  fx::StepAttackProjectile(duel, fx, anim);
  fx::StepHealSparkles(duel, fx, platform);
}

void DrawPhaseAnimations(const FxView& view, Platform& platform) {
  fx::DrawDispelShimmer(view, platform, fx::kShimmerUnderTile);
  fx::DrawAttackProjectile(view, platform);
  fx::DrawHealSparkles(view, platform);
  fx::DrawRadiatingQuartet(view, platform);
  fx::DrawFieldAttack(view, platform);
  fx::DrawShuffle(view, platform);
}

}  // namespace zalmoa
