// What stays over a portrait after a deed: the hit marker, the opponent's hit pose timer, and the
// floating numbers that rise from where the rules anchored them.
#include "battle/battle_animations_internal.h"

namespace zalmoa {
namespace {

constexpr int kHitMarkTile = 3;  // sheet a, plus step2Slow
constexpr int kHitMarkGone = -50;  // at or left of this the marker is parked off screen
constexpr int kThinkingParksMarkAt = 6, kThinkingMarkX = -100;
constexpr int kAfterHitParksMarkAt = 11, kAfterHitMarkX = -500;
constexpr int kHitPoseEnds = 71;

constexpr int kNumberRisesTo = 160;  // once above this the number is parked
constexpr int kUnitsShift = 13;
constexpr int kDamageDigits = 0;  // sheet suuji
constexpr int kHealDigits = 40;
constexpr int kSnakeHealTile = kHealDigits + 1;  // SnakeHeart always heals one
constexpr int kSnakeHealsAfter = 15;             // the timer value that heals as the next frame begins

// The phases in which the opponent strikes its action pose; the hit pose gives way to it.
constexpr BattlePhase kOpponentActionPhases[] = {
    BattlePhase::OpponentCommand,    BattlePhase::OpponentHeal,   BattlePhase::OpponentMoonlight,
    BattlePhase::OpponentField,      BattlePhase::OpponentMagesHeart, BattlePhase::OpponentElixir,
    BattlePhase::OpponentBulletShot, BattlePhase::OpponentBullet, BattlePhase::OpponentDispel,
    BattlePhase::OpponentStarRepeat,
};

bool isOpponentActionPhase(BattlePhase phase) {
  for (const BattlePhase action : kOpponentActionPhases) {
    if (action == phase) return true;
  }
  return false;
}

void ParkHitMarkerAfterTheAction(BattleState& b) {
  if (b.phase == BattlePhase::OpponentThinking && b.phaseTimer >= kThinkingParksMarkAt) b.hitMarkX = kThinkingMarkX;
  if (b.phase == BattlePhase::OpponentAfterHit && b.phaseTimer >= kAfterHitParksMarkAt) b.hitMarkX = kAfterHitMarkX;
}

// The hit pose shows while the timer runs from 1 to 70; the portraits have already read it.
void RunOpponentHitPose(BattleState& b) {
  if (isOpponentActionPhase(b.phase)) {
    b.opponentHitTimer = 0;
    return;
  }
  if (b.opponentHitTimer >= 1 && ++b.opponentHitTimer >= kHitPoseEnds) b.opponentHitTimer = 0;
}

// Tens (from 10 on) and units, the units 13 px right of the anchor. Below 0 shows as 0.
void DrawNumber(Platform& platform, int x, int y, int value, int firstTile) {
  if (value < 0) value = 0;
  if (value >= 10) platform.DrawTile(x, y, Sheet::Suuji, firstTile + value / 10 % 10);
  platform.DrawTile(x + kUnitsShift, y, Sheet::Suuji, firstTile + value % 10);
}

// Drawn where it is, then one pixel higher; parked off screen 30 frames after it left the portrait.
bool Rise(int& y) {
  if (y == fx::kParkedY) return false;
  if (--y < kNumberRisesTo) y = fx::kParkedY;
  return true;
}

// SnakeHeart heals at the top of a frame without naming a place; a timer seen at 15 with life
// left means the one shows over that side from this frame on.
void NoticeSnakeHeals(GameState& game) {
  BattleAnimations& fx = game.fx;
  for (const Side side : {Side::Player, Side::Opponent}) {
    const int i = static_cast<int>(side);
    const Combatant& holder = sideOf(game, side);
    if (fx.snakeTimerSeen[i] == kSnakeHealsAfter && fx.snakeLifeSeen[i] >= 1) {
      fx.snakeMarkX[i] = portraitXOf(side);
      fx.snakeMarkY[i] = kPortraitY;
    }
    fx.snakeTimerSeen[i] = holder.snakeTimer;
    fx.snakeLifeSeen[i] = holder.life;
  }
}

}  // namespace

void DrawHitMarker(GameState& game, Platform& platform) {
  BattleState& b = game.battle;
  ParkHitMarkerAfterTheAction(b);
  if (b.hitMarkX > kHitMarkGone) platform.DrawTile(b.hitMarkX, b.hitMarkY, Sheet::A, kHitMarkTile + game.anim.step2Slow);
  RunOpponentHitPose(b);
}

void DrawFloatingNumbers(GameState& game, Platform& platform) {
  BattleState& b = game.battle;
  BattleAnimations& fx = game.fx;
  NoticeSnakeHeals(game);

  const int damageY = b.damageNumberY, damage2Y = b.damageNumber2Y, healY = b.healNumberY;
  if (Rise(b.damageNumberY)) DrawNumber(platform, b.damageNumberX, damageY, b.hitDamage, kDamageDigits);
  if (Rise(b.damageNumber2Y)) DrawNumber(platform, b.damageNumber2X, damage2Y, b.secondDamage, kDamageDigits);
  if (Rise(b.healNumberY)) DrawNumber(platform, b.healNumberX, healY, b.healShown, kHealDigits);
  for (int i = 0; i < 2; ++i) {
    const int y = fx.snakeMarkY[i];
    if (Rise(fx.snakeMarkY[i])) platform.DrawTile(fx.snakeMarkX[i] + kUnitsShift, y, Sheet::Suuji, kSnakeHealTile);
  }
  const int trojanY = fx.trojanNumberY;
  if (Rise(fx.trojanNumberY)) {
    platform.DrawTile(fx.trojanNumberX + kUnitsShift, trojanY, Sheet::Suuji, kDamageDigits + b.trojanDamage % 10);
  }

  fx::DrawDispelCard(game, platform);
  fx::DrawDispelShimmer(game, platform, fx::kShimmerOverTile);
}

}  // namespace zalmoa
