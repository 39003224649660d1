// Inferno and Tempest on screen: two streams of six sprites, one drifting left and one racing
// right as both sink to portrait height, until the hits land on the 30th frame.
#include "battle/fx/fx_internal.h"

namespace zalmoa::fx {
namespace {

constexpr int kStreamCopies = 6;
constexpr int kStreamSpacing = 25;
constexpr int kStreamDrop = 25;
constexpr double kStreamTwist = 12.0;  // radians added per copy
constexpr int kInfernoTile = 60;       // sheet a, plus step2
constexpr int kTempestTile = 36;       // sheet d
// The opponent's field attack sets the field object burning.
constexpr int kBurningFieldTile = 0;  // sheet d, plus step4

int streamLevel(const BattleState& b, Platform& platform) {
  return b.pendingPower < 2 ? 160 : 40 + platform.CosmeticRandom(200);
}

}  // namespace

void DrawFieldAttack(const FxView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  if (b.phase != BattlePhase::PlayerField && b.phase != BattlePhase::OpponentField) return;
  if (b.phase == BattlePhase::OpponentField) {
    platform.DrawTile(kFieldImageX, kFieldImageY, Sheet::D, kBurningFieldTile + view.anim.step4);
  }
  const bool inferno = b.currentSkill == Inferno;
  const Sheet sheet = inferno ? Sheet::A : Sheet::D;
  const int tile = inferno ? kInfernoTile + view.anim.step2 : kTempestTile;
  const double spin = spinRadians(view.anim);
  for (const int streamX : {b.shotX, view.fx.shotX2}) {
    for (int i = 0; i < kStreamCopies; ++i) {
      DrawBlendedRotated(platform, BlendMode::Add, streamLevel(b, platform), streamX + kStreamSpacing * i,
                         b.shotY + kStreamDrop, 1.0, spin + kStreamTwist * i, sheet, tile);
    }
  }
}

}  // namespace zalmoa::fx
