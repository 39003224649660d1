// Heals on screen: the sparkle burst that rises with a heal or flies back with a drain, the
// ElixirOfOblivion's spreading crosses, the radiating quartet of Moonlight, MagesHeart and the
// opponent's ElixirOfOblivion, and the falling Lifeline.
#include "battle/fx/fx_internal.h"

namespace zalmoa::fx {
namespace {

constexpr int kSparkleTile = 66;  // sheet a, plus step2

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

void ScatterSparkles(BattleFx& fx, SparkleBurst& burst, Platform& platform) {
  for (Sparkle& sparkle : burst) {
    sparkle = Sparkle{fx.sparkleDx, fx.sparkleDy, fx.sparkleLevel, fx.sparkleMode};
    fx.sparkleDx = -5 + platform.CosmeticRandom(10);
    fx.sparkleDy = -5 + platform.CosmeticRandom(10);
    fx.sparkleLevel = 10 + platform.CosmeticRandom(240);
    fx.sparkleMode = platform.CosmeticRandom(1) == 0 ? BlendMode::Alpha : BlendMode::Add;
  }
}

void DrawSparkleBurst(const FxView& view, const SparkleBurst& burst, Platform& platform, int anchorX, int anchorY) {
  const int tile = kSparkleTile + view.anim.step2;
  for (int i = 0; i < kSparkleCopies; ++i) {
    const Sparkle& sparkle = burst[static_cast<std::size_t>(i)];
    DrawBlendedTile(platform, sparkle.mode, sparkle.level, anchorX + i * sparkle.dx, anchorY + i * sparkle.dy, Sheet::A,
                    tile);
  }
}

namespace {

// A heal rises from the healed portrait with the rules' sprite height; a drain flies back along
// the shot's x at portrait height. The player's ElixirOfOblivion shows its crosses instead.
bool sparklesRise(const BattleState& b, int& anchorX, int& anchorY) {
  switch (b.phase) {
    case BattlePhase::PlayerHeal:
      if (b.currentSkill == ElixirOfOblivion) return false;
      anchorX = kPlayerPortraitX;
      anchorY = b.shotY;
      return true;
    case BattlePhase::OpponentHeal:
      anchorX = kOpponentPortraitX;
      anchorY = b.shotY;
      return true;
    case BattlePhase::PlayerDrain:
    case BattlePhase::OpponentDrain:
      anchorX = b.shotX;
      anchorY = kPortraitY;
      return true;
    default: return false;
  }
}

}  // namespace

void StepHealSparkles(const Duel& duel, BattleFx& fx, Platform& platform) {
  int x = 0, y = 0;
  if (sparklesRise(duel.battle, x, y)) ScatterSparkles(fx, fx.healBurst, platform);
}

void DrawHealSparkles(const FxView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  int x = 0, y = 0;
  if (sparklesRise(b, x, y)) DrawSparkleBurst(view, view.fx.healBurst, platform, x, y);
  else if (b.phase == BattlePhase::PlayerHeal && b.currentSkill == ElixirOfOblivion) DrawElixirBurst(view, platform);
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

// Each falling side's burst, player first.
void StepLifelineSparkles(const Duel& duel, BattleFx& fx, Platform& platform) {
  for (const Side side : {Side::Player, Side::Opponent}) {
    if (duel.side(side).lifelineFalling)
      fx::ScatterSparkles(fx, fx.lifelineBursts[static_cast<std::size_t>(side)], platform);
  }
}

void DrawLifelineSprite(const FxView& view, Platform& platform) {
  for (const Side s : {Side::Player, Side::Opponent}) {
    const Combatant& side = view.duel.side(s);
    if (!side.lifelineFalling) continue;
    fx::DrawBlendedTile(platform, BlendMode::Add, kLifelineLevel, side.lifelineX, side.lifelineY, Sheet::C,
                        kLifelineTile);
    fx::DrawSparkleBurst(view, view.fx.lifelineBursts[static_cast<std::size_t>(s)], platform, side.lifelineX,
                         side.lifelineY);
  }
}

}  // namespace zalmoa
