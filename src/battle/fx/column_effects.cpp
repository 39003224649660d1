// Effects on a whole column: the Shuffle's spinning sign over the shuffled side, and Dispel's
// shimmer rising over its target with the card of the auto ability it destroyed fading out.
#include <algorithm>

#include "battle/fx/fx_internal.h"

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

void DrawShuffle(const FxView& view, Platform& platform) {
  const BattlePhase phase = view.duel.battle.phase;
  if (!shufflesPlayerColumn(phase) && phase != BattlePhase::PlayerShuffleOpponent) return;
  const Side shuffled = shufflesPlayerColumn(phase) ? Side::Player : Side::Opponent;
  DrawBlendedRotated(platform, BlendMode::Add, kShuffleLevel, portraitXOf(shuffled) + kPortraitHalf,
                     kPortraitY - kShuffleRaise, 1.0, jumpAngle(view.anim.spin), Sheet::D,
                     kShuffleTile + view.anim.step2);
}

void DrawDispelShimmer(const FxView& view, Platform& platform, int tile) {
  Side target = Side::Player;
  if (!dispelTarget(view.duel.battle.phase, target)) return;
  const int t = view.duel.battle.phaseTimer;
  const int level = t < kShimmerDimsAt ? kShimmerBright : kShimmerDim;
  const int x = portraitXOf(target) - kShimmerLeft;
  for (const ShimmerCopy& copy : kShimmerCopies) {
    if (t < copy.from) continue;
    DrawBlendedTile(platform, BlendMode::Add, level, x, copy.startY - (copy.rises ? t : 0), Sheet::D, tile);
  }
}

// The card shows only during the Dispel that destroyed its skill; afterwards it is forgotten, so
// a later Dispel that finds nothing shows no card.
void DrawDispelCard(const FxView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  Side target = Side::Player;
  if (!dispelTarget(b.phase, target) || view.fx.dispelShown == 0) return;
  DrawBlendedTile(platform, BlendMode::Alpha, std::max(1, 255 - 4 * b.phaseTimer), kDispelCardX, kDispelCardY,
                  Sheet::B, pictureOf(view.fx.dispelShown));
}

void StepDispelCard(const Duel& duel, BattleFx& fx) {
  Side target = Side::Player;
  if (!dispelTarget(duel.battle.phase, target)) fx.dispelShown = 0;
}

}  // namespace zalmoa::fx
