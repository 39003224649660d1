// Effects on a whole column: the Shuffle's spinning sign over the shuffled side, and Dispel's
// shimmer rising over its target with the card of the auto ability it destroyed fading out.
#include <algorithm>

#include "battle/battle_animations_internal.h"

namespace zalmoa::fx {
namespace {

constexpr int kShuffleTile = 43;  // sheet d, plus step2
constexpr int kShuffleLevel = 180;
constexpr int kShuffleRaise = 45;  // above the portrait's top, centred on it
constexpr int kPortraitHalf = 25;

constexpr int kDispelCardX = 280, kDispelCardY = 120;

// The shimmer's copies: where each starts below the portrait top, and the frame it appears.
struct ShimmerCopy {
  int startY;
  int from;
  bool rises;
};
constexpr ShimmerCopy kShimmerCopies[] = {{190, 0, false}, {190, 0, true}, {205, 15, true}, {220, 30, true}};
constexpr int kShimmerDimsAt = 40;
constexpr int kShimmerBright = 200, kShimmerDim = 50;
constexpr int kShimmerLeft = 25;  // left of the portrait

bool shufflesPlayerColumn(BattlePhase phase) {
  return phase == BattlePhase::PlayerShuffleOwn || phase == BattlePhase::OpponentShuffle;
}

bool dispelTarget(BattlePhase phase, Side& target) {
  if (phase == BattlePhase::PlayerDispel) target = Side::Opponent;
  else if (phase == BattlePhase::OpponentDispel) target = Side::Player;
  else return false;
  return true;
}

}  // namespace

void DrawShuffle(GameState& game, Platform& platform) {
  const BattlePhase phase = game.battle.phase;
  if (!shufflesPlayerColumn(phase) && phase != BattlePhase::PlayerShuffleOpponent) return;
  const Side shuffled = shufflesPlayerColumn(phase) ? Side::Player : Side::Opponent;
  DrawBlendedRotated(platform, BlendMode::Add, kShuffleLevel, portraitXOf(shuffled) + kPortraitHalf,
                     kPortraitY - kShuffleRaise, 1.0, jumpAngle(game.anim.spin), Sheet::D,
                     kShuffleTile + game.anim.step2);
}

void DrawDispelShimmer(GameState& game, Platform& platform, int tile) {
  Side target = Side::Player;
  if (!dispelTarget(game.battle.phase, target)) return;
  const int t = game.battle.phaseTimer;
  const int level = t < kShimmerDimsAt ? kShimmerBright : kShimmerDim;
  const int x = portraitXOf(target) - kShimmerLeft;
  for (const ShimmerCopy& copy : kShimmerCopies) {
    if (t < copy.from) continue;
    DrawBlendedTile(platform, BlendMode::Add, level, x, copy.startY - (copy.rises ? t : 0), Sheet::D, tile);
  }
}

// The card shows only during the Dispel that destroyed its skill; afterwards it is forgotten, so
// a later Dispel that finds nothing shows no card.
void DrawDispelCard(GameState& game, Platform& platform) {
  BattleState& b = game.battle;
  Side target = Side::Player;
  if (!dispelTarget(b.phase, target)) {
    b.dispelShown = 0;
    return;
  }
  if (b.dispelShown == 0) return;
  DrawBlendedTile(platform, BlendMode::Alpha, std::max(1, 255 - 4 * b.phaseTimer), kDispelCardX, kDispelCardY,
                  Sheet::B, pictureOf(b.dispelShown));
}

}  // namespace zalmoa::fx
