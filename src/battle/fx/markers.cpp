// What stays over a portrait after a deed: the hit marker, the opponent's hit pose timer, the icons
// of cancelled hits, and the floating numbers that rise from where the rules anchored them.
#include <algorithm>

#include "battle/fx/fx_internal.h"

namespace zalmoa {
namespace {

constexpr int kHitMarkTile = 3;  // sheet a, plus step2Slow
constexpr int kHitMarkGone = -50;  // at or left of this the marker is parked off screen
constexpr int kThinkingParksMarkAt = 6, kThinkingMarkX = -100;
constexpr int kAfterHitParksMarkAt = 11;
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

void ParkHitMarkerAfterTheAction(const BattleState& b, BattleFx& fx) {
  if (b.phase == BattlePhase::OpponentThinking && b.phaseTimer >= kThinkingParksMarkAt) fx.hitMarkX = kThinkingMarkX;
  if (b.phase == BattlePhase::OpponentAfterHit && b.phaseTimer >= kAfterHitParksMarkAt) fx.hitMarkX = kOffScreenX;
}

// The hit pose shows while the timer runs from 1 to 70; the portraits have already read it.
void RunOpponentHitPose(const BattleState& b, BattleFx& fx) {
  if (isOpponentActionPhase(b.phase)) {
    fx.opponentHitTimer = 0;
    return;
  }
  if (fx.opponentHitTimer >= 1 && ++fx.opponentHitTimer >= kHitPoseEnds) fx.opponentHitTimer = 0;
}

// Tens (from 10 on) and units, the units 13 px right of the anchor. Below 0 shows as 0.
void DrawNumber(Platform& platform, int x, int y, int value, int firstTile) {
  if (value < 0) value = 0;
  if (value >= 10) platform.DrawTile(x, y, Sheet::Suuji, firstTile + value / 10 % 10);
  platform.DrawTile(x + kUnitsShift, y, Sheet::Suuji, firstTile + value % 10);
}

// One pixel higher; parked off screen 30 frames after it left the portrait.
void Rise(int& y) {
  if (y == fx::kParkedY) return;
  if (--y < kNumberRisesTo) y = fx::kParkedY;
}

bool shown(int y) { return y != fx::kParkedY; }

// The action's pictures: the rock starts high above the target's portrait, the player's creature a
// little right of the player; a field attack's second stream starts in the middle.
constexpr int kRockAboveTarget = 10, kRockStartY = -10, kRockFall = 10;
constexpr int kPlayerCompanionStart = 50, kCompanionStep = 2;
constexpr int kFieldStreamStart = 260, kFieldStreamStep = 14;
// The Lantern's strips cross over row 10, 12 px a frame, from both ends of the 480 px between.
constexpr int kStripEnd = 480, kStripStep = 12, kStripGone = -200;

void MoveLanternStrips(BattleFx& fx, int value) {
  switch (value) {
    case 0:
      fx.stripAX = 0;
      fx.stripBX = kStripEnd;
      break;
    case 1:
      fx.stripAX = std::min(fx.stripAX + kStripStep, kStripEnd);
      fx.stripBX = std::max(fx.stripBX - kStripStep, 0);
      break;
    default: fx.stripAX = fx.stripBX = kStripGone; break;
  }
}

}  // namespace

// SnakeHeart heals at the top of a frame without naming a place; a timer seen at 15 with life
// left means the one shows over that side from this frame on.
void NoticeSnakeHeals(const Duel& duel, BattleFx& fx) {
  for (const Side side : {Side::Player, Side::Opponent}) {
    const int i = static_cast<int>(side);
    const Combatant& holder = duel.side(side);
    if (fx.snakeTimerSeen[i] == kSnakeHealsAfter && fx.snakeLifeSeen[i] >= 1) {
      fx.snakeMarkX[i] = portraitXOf(side);
      fx.snakeMarkY[i] = kPortraitY;
    }
    fx.snakeTimerSeen[i] = holder.snakeTimer;
    fx.snakeLifeSeen[i] = holder.life;
  }
}

void ShowMark(BattleFx& fx, Mark mark, Side side, int value) {
  const int x = portraitXOf(side);
  switch (mark) {
    case Mark::HitMarker: fx.hitMarkX = x; fx.hitMarkY = kPortraitY; break;
    case Mark::DamageNumber: fx.damageNumberX = x; fx.damageNumberY = kPortraitY; break;
    case Mark::SecondDamageNumber: fx.damageNumber2X = x; fx.damageNumber2Y = kPortraitY; break;
    case Mark::HealNumber:
      fx.healShown = value;
      fx.healNumberX = x;
      fx.healNumberY = kPortraitY;
      break;
    case Mark::OpponentHitPose: fx.opponentHitTimer = 1; break;
    case Mark::TrojanLeaves: fx.trojanLeaveX = side == Side::Player ? -1 : 1; break;
    case Mark::ManaStoneLeaves: fx.manaLeaveX = side == Side::Player ? -1 : 1; break;
    case Mark::DispelCard: fx.dispelShown = value; break;
    case Mark::CancelIcon: fx.cancelIcon[static_cast<int>(side)] = value; break;
    case Mark::FieldNullIcon: fx.fieldNullIcon[static_cast<int>(side)] = 1; break;
    case Mark::TurnBegins:
      // The striker's turn ends its cancelled hit's icon; any turn ends a field attack's, and
      // closes the Matryoshka's lid.
      fx.cancelIcon[static_cast<int>(otherSide(side))] = 0;
      fx.fieldNullIcon.fill(0);
      fx.matryoshkaLid = 0;
      break;
    case Mark::ShotLaunched:
      fx.rockX = portraitXOf(otherSide(side)) + kRockAboveTarget;
      fx.rockY = kRockStartY;
      fx.companionX = side == Side::Player ? kPlayerCompanionStart : 0;
      break;
    case Mark::CompanionWalks: fx.companionX += side == Side::Player ? kCompanionStep : -kCompanionStep; break;
    case Mark::RockFalls: fx.rockY += kRockFall; break;
    case Mark::FieldStreamsStart: fx.shotX2 = kFieldStreamStart; break;
    case Mark::FieldStreamFlows: fx.shotX2 += kFieldStreamStep; break;
    case Mark::LanternStrips: MoveLanternStrips(fx, value); break;
    case Mark::LidOpens: fx.matryoshkaStage = (fx.matryoshkaStage + 1) % 3; break;
    case Mark::LidLifts: --fx.matryoshkaLid; break;
  }
}

void ResetFxForBattle(BattleFx& fx) {
  fx.hitMarkX = kHitMarkGone;
  fx.cancelIcon.fill(0);
  fx.fieldNullIcon.fill(0);
  fx.log.Clear();
}

void StepHitMarker(const Duel& duel, BattleFx& fx) { ParkHitMarkerAfterTheAction(duel.battle, fx); }

void DrawHitMarker(const FxView& view, Platform& platform) {
  const BattleFx& fx = view.fx;
  if (fx.hitMarkX > kHitMarkGone) platform.DrawTile(fx.hitMarkX, fx.hitMarkY, Sheet::A, kHitMarkTile + view.anim.step2Slow);
}

void StepOpponentHitPose(const Duel& duel, BattleFx& fx) { RunOpponentHitPose(duel.battle, fx); }

void DrawFloatingNumbers(const FxView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  const BattleFx& fx = view.fx;
  if (shown(fx.damageNumberY)) DrawNumber(platform, fx.damageNumberX, fx.damageNumberY, b.hitDamage, kDamageDigits);
  if (shown(fx.damageNumber2Y)) DrawNumber(platform, fx.damageNumber2X, fx.damageNumber2Y, b.secondDamage, kDamageDigits);
  if (shown(fx.healNumberY)) DrawNumber(platform, fx.healNumberX, fx.healNumberY, fx.healShown, kHealDigits);
  for (int i = 0; i < 2; ++i) {
    if (shown(fx.snakeMarkY[i])) platform.DrawTile(fx.snakeMarkX[i] + kUnitsShift, fx.snakeMarkY[i], Sheet::Suuji, kSnakeHealTile);
  }
  if (shown(fx.trojanNumberY)) {
    platform.DrawTile(fx.trojanNumberX + kUnitsShift, fx.trojanNumberY, Sheet::Suuji, kDamageDigits + b.trojanDamage % 10);
  }
  fx::DrawDispelCard(view, platform);
  fx::DrawDispelShimmer(view, platform, fx::kShimmerOverTile);
}

void StepFloatingNumbers(const Duel& duel, BattleFx& fx) {
  Rise(fx.damageNumberY);
  Rise(fx.damageNumber2Y);
  Rise(fx.healNumberY);
  for (int& y : fx.snakeMarkY) Rise(y);
  Rise(fx.trojanNumberY);
  fx::StepDispelCard(duel, fx);
}

}  // namespace zalmoa
