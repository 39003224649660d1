// Layer 11 of the battle screen: whatever the current phase animates, under the portraits. Each
// piece draws only in its own phases, so at most one or two of them draw in any frame.
#include "battle/battle_animations.h"

#include "battle/battle_animations_internal.h"

namespace zalmoa {

void DrawPhaseAnimations(GameState& game, Platform& platform) {
  fx::DrawDispelShimmer(game, platform, fx::kShimmerUnderTile);
  fx::DrawAttackProjectile(game, platform);
  fx::DrawHealSparkles(game, platform);
  fx::DrawRadiatingQuartet(game, platform);
  fx::DrawFieldAttack(game, platform);
  fx::DrawShuffle(game, platform);
}

}  // namespace zalmoa
