// Heals on screen: the sparkle burst that rises with a heal or flies back with a drain, the
// ElixirOfOblivion's spreading crosses, the radiating quartet of Moonlight, MagesHeart and the
// opponent's ElixirOfOblivion, and the falling Lifeline.
#include "battle/fx/fx_internal.h"

namespace zalmoa::fx {
namespace {

constexpr int kSparkleTile = 66;  // sheet a, plus step2
constexpr int kSparkleCopies = 6;

constexpr int kElixirTile = 76;  // sheet a, plus step2
constexpr int kElixirCentreX = 75, kElixirCentreY = 215;
constexpr int kElixirBaseLevel = 112, kElixirLevelPerFrame = 8;

// The four diagonal directions of a cross that spreads from a centre.
constexpr int kDiagonals[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

struct QuartetRow {
  BattlePhase phase;
  SkillId skill;  // 0: whatever the phase carries out
  Side side;
  int tile;  // sheet a
  ClockOffset clock;
  bool afterSlide;  // waits until the middle column has slid away
};
constexpr QuartetRow kQuartets[] = {
    {BattlePhase::PlayerMoonlight, 0, Side::Player, 60 + Moonlight, ClockOffset::Step2, false},
    {BattlePhase::OpponentMoonlight, 0, Side::Opponent, 60 + Moonlight, ClockOffset::Step2, false},
    {BattlePhase::PlayerSlotTarget, MagesHeart, Side::Player, 65, ClockOffset::Step2, true},
    {BattlePhase::OpponentMagesHeart, 0, Side::Opponent, 65, ClockOffset::Step2, false},
    {BattlePhase::OpponentElixir, 0, Side::Opponent, 66, ClockOffset::Step4, false},
};
constexpr int kQuartetLevelPerFrame = 8;
constexpr int kPortraitHalf = 25;

// The player's ElixirOfOblivion shows crosses spreading from the portrait instead of sparkles.
void DrawElixirBurst(const FxView& view, Platform& platform) {
  const int t = view.duel.battle.phaseTimer;  // frames of the heal, from 1
  const int tile = kElixirTile + view.anim.step2;
  const double angle = spinRadians(view.anim);
  for (const auto& d : kDiagonals) {
    DrawBlendedRotated(platform, BlendMode::Add, kElixirBaseLevel + kElixirLevelPerFrame * t,
                       kElixirCentreX + d[0] * t, kElixirCentreY + d[1] * t, 1.0, angle, Sheet::A, tile);
  }
}

}  // namespace

void DrawSparkleBurst(const FxView& view, Platform& platform, int anchorX, int anchorY) {
  BattleFx& fx = view.fx;
  const int tile = kSparkleTile + view.anim.step2;
  for (int i = 0; i < kSparkleCopies; ++i) {
    DrawBlendedTile(platform, fx.sparkleMode, fx.sparkleLevel, anchorX + i * fx.sparkleDx, anchorY + i * fx.sparkleDy,
                    Sheet::A, tile);
    fx.sparkleDx = -5 + platform.CosmeticRandom(10);
    fx.sparkleDy = -5 + platform.CosmeticRandom(10);
    fx.sparkleLevel = 10 + platform.CosmeticRandom(240);
    fx.sparkleMode = platform.CosmeticRandom(1) == 0 ? BlendMode::Alpha : BlendMode::Add;
  }
}

// A heal rises from the healed portrait with the rules' sprite height; a drain flies back along
// the shot's x at portrait height.
void DrawHealSparkles(const FxView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  switch (b.phase) {
    case BattlePhase::PlayerHeal:
      if (b.currentSkill == ElixirOfOblivion) DrawElixirBurst(view, platform);
      else DrawSparkleBurst(view, platform, kPlayerPortraitX, b.shotY);
      break;
    case BattlePhase::OpponentHeal: DrawSparkleBurst(view, platform, kOpponentPortraitX, b.shotY); break;
    case BattlePhase::PlayerDrain:
    case BattlePhase::OpponentDrain: DrawSparkleBurst(view, platform, b.shotX, kPortraitY); break;
    default: break;
  }
}

// Four copies spread diagonally from the portrait's centre and brighten as the phase runs.
void DrawRadiatingQuartet(const FxView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  for (const QuartetRow& row : kQuartets) {
    if (row.phase != b.phase || (row.skill != 0 && row.skill != b.currentSkill)) continue;
    if (row.afterSlide && b.middleColumnX >= 1) continue;
    const int t = b.phaseTimer;
    const int cx = portraitXOf(row.side) + kPortraitHalf, cy = kPortraitY + kPortraitHalf;
    const int tile = row.tile + offsetOf(view.anim, row.clock);
    const double angle = spinRadians(view.anim);
    for (const auto& d : kDiagonals) {
      DrawBlendedRotated(platform, BlendMode::Add, kQuartetLevelPerFrame * t, cx + d[0] * t, cy + d[1] * t, 1.0, angle,
                         Sheet::A, tile);
    }
  }
}

}  // namespace zalmoa::fx

namespace zalmoa {

namespace {
constexpr int kLifelineTile = 58;  // sheet c
constexpr int kLifelineLevel = 200;
}  // namespace

void DrawLifelineSprite(const FxView& view, Platform& platform) {
  for (const Combatant* side : {&view.duel.player, &view.duel.opponent}) {
    if (!side->lifelineFalling) continue;
    fx::DrawBlendedTile(platform, BlendMode::Add, kLifelineLevel, side->lifelineX, side->lifelineY, Sheet::C,
                        kLifelineTile);
    fx::DrawSparkleBurst(view, platform, side->lifelineX, side->lifelineY);
  }
}

}  // namespace zalmoa
