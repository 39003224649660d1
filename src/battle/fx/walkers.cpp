// The TrojanHorse and ManaStone walkers of the turn's end and start. The rules walk them in and
// act when they arrive; here they are drawn, and after their deed they walk back out, the
// TrojanHorse leaving its damage digit at the portrait it struck.
#include "battle/fx/fx_internal.h"

namespace zalmoa {
namespace {

constexpr int kWalkerY = 140;
constexpr int kPlayerEntryShift = -70;     // the player's walker enters from the left edge
constexpr int kOpponentEntryShift = 580;   // the opponent's from the right edge
constexpr int kOpponentLeaveShift = 520;
constexpr int kLeaveStep = 3;
constexpr int kOpponentLeaveEnds = 61;
constexpr int kPlayerLeaveGoneBelow = -100;  // a 100 px sprite left of this shows nothing

struct WalkerRow {
  int tile;  // sheet d; plus step2 on the way in
  int BattleState::*enterX;
  int BattleFx::*leaveX;
  BattlePhase playerPhase, opponentPhase;
  bool leavesDigit;
};
constexpr WalkerRow kWalkers[] = {
    {6, &BattleState::trojanX, &BattleFx::trojanLeaveX, BattlePhase::PlayerTrojan, BattlePhase::OpponentTrojan, true},
    {7, &BattleState::manaX, &BattleFx::manaLeaveX, BattlePhase::PlayerManaStone, BattlePhase::OpponentManaStone,
     false},
};

void DrawWalkingIn(const FxView& view, Platform& platform, const WalkerRow& walker) {
  const BattleState& b = view.duel.battle;
  const int x = b.*walker.enterX;
  const int tile = walker.tile + view.anim.step2;
  if (x > 0 && b.phase == walker.playerPhase) platform.DrawTile(x + kPlayerEntryShift, kWalkerY, Sheet::D, tile);
  if (x < 0 && b.phase == walker.opponentPhase) {
    platform.DrawMirrored(x + kOpponentEntryShift, kWalkerY, Sheet::D, tile);
  }
}

// The rules start the way out at -1 (the player's) or 1 (the opponent's) in the frame of the deed.
void DrawWalkingOut(const FxView& view, Platform& platform, const WalkerRow& walker) {
  const int x = view.fx.*walker.leaveX;
  if (x < 0) platform.DrawTile(x, kWalkerY, Sheet::D, walker.tile);
  if (x > 0) platform.DrawMirrored(x + kOpponentLeaveShift, kWalkerY, Sheet::D, walker.tile);
}

// The TrojanHorse leaves its digit at the portrait it struck as it sets off; the opponent's walker
// takes the hit marker away when it is gone.
void StepWalkingOut(BattleFx& fx, const WalkerRow& walker) {
  int& x = fx.*walker.leaveX;
  if (x == 0) return;
  const Side side = x < 0 ? Side::Player : Side::Opponent;
  if (walker.leavesDigit && (x == -1 || x == 1)) {
    fx.trojanNumberX = portraitXOf(side);
    fx.trojanNumberY = kPortraitY;
  }
  if (side == Side::Player) {
    x -= kLeaveStep;
    if (x <= kPlayerLeaveGoneBelow) x = 0;
    return;
  }
  x += kLeaveStep;
  if (x < kOpponentLeaveEnds) return;
  x = 0;
  fx.hitMarkX = kOffScreenX;
}

}  // namespace

void DrawUpkeepWalkers(const FxView& view, Platform& platform) {
  for (const WalkerRow& walker : kWalkers) {
    DrawWalkingIn(view, platform, walker);
    DrawWalkingOut(view, platform, walker);
  }
}

void StepUpkeepWalkers(BattleFx& fx) {
  for (const WalkerRow& walker : kWalkers) StepWalkingOut(fx, walker);
}

}  // namespace zalmoa
