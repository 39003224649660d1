// Layer 11 of the battle screen: whatever the current phase animates, under the portraits. Each
// piece draws only in its own phases, so at most one or two of them draw in any frame.
#include "battle/fx/battle_fx.h"

#include "battle/fx/fx_internal.h"

namespace zalmoa {

void DrawPhaseAnimations(const FxView& view, Platform& platform) {
  fx::DrawDispelShimmer(view, platform, fx::kShimmerUnderTile);
  fx::DrawAttackProjectile(view, platform);
  fx::DrawHealSparkles(view, platform);
  fx::DrawRadiatingQuartet(view, platform);
  fx::DrawFieldAttack(view, platform);
  fx::DrawShuffle(view, platform);
}

}  // namespace zalmoa
