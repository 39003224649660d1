// The two fighters' portraits in their poses, the icon of a cancelled hit over the defender, and the
// press counter of a thrown statue.
#include <array>
#include <string_view>

#include "battle/screen/screen_layers.h"
#include "catalogue/opponent_roster.h"

namespace zalmoa {
namespace {

constexpr int kPlayerX = 50, kOpponentX = 520, kPortraitTop = 190;

// On every portrait sheet the opponent's action pose lies two sheet rows below its idle picture and
// its hit pose four rows below; only the idle picture blinks. The idle tile is the roster's.
struct PoseRow {
  Pose pose;
  int rowsBelowIdle;
  bool blinks;
};
constexpr std::array<PoseRow, 3> kPoses = {{
    {Pose::Idle, 0, true},
    {Pose::Action, 2, false},
    {Pose::Hit, 4, false},
}};

bool isPlayerActionPhase(BattlePhase phase) {
  const int p = static_cast<int>(phase);
  return (p >= 1 && p <= 7) || phase == BattlePhase::PlayerDispel;
}

// The glow of a fighter in action: a flash while healing, then the translucent aura.
void DrawAura(Platform& platform, int x, bool healing, int step2, int step4, int auraTile) {
  if (healing) {
    platform.SetBlend(BlendMode::Add, 210);
    platform.DrawTile(x, kPortraitTop, Sheet::A, 63 + step2);
  }
  platform.SetBlend(BlendMode::Alpha, 140);
  platform.DrawTile(x, kPortraitTop, Sheet::A, auraTile + step4);
  platform.SetBlend(BlendMode::None, 0);
}

void DrawPlayerPortrait(const ScreenView& view, Platform& platform) {
  const BattlePhase phase = view.duel.battle.phase;
  if (!isPlayerActionPhase(phase)) {
    platform.DrawTile(kPlayerX, kPortraitTop, Sheet::A, 0);
    return;
  }
  platform.DrawTile(kPlayerX, kPortraitTop, Sheet::A, 20);
  DrawAura(platform, kPlayerX, phase == BattlePhase::PlayerHeal, view.anim.step2, view.anim.step4, 2);
}

void DrawOpponentInBattle(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  Pose pose = Pose::Idle;
  if (opponentIsActing(b.phase)) {
    pose = Pose::Action;
  } else if (view.fx.opponentHitTimer >= 1) {
    pose = Pose::Hit;
  }
  if (!opponentOf(b.stage)) return;
  const PortraitTile picture = opponentPortraitOf(b.stage, pose, view.anim.blink);
  platform.DrawTile(kOpponentX, kPortraitTop, picture.sheet, picture.tile);
  if (pose == Pose::Action) {
    DrawAura(platform, kOpponentX, b.phase == BattlePhase::OpponentHeal, view.anim.step2, view.anim.step4, 4);
  }
}

// Icon of the element a Null ability cancelled; Magic has its picture elsewhere on the sheet.
int cancelIconOf(int element) { return element == static_cast<int>(Element::Magic) ? 42 : 52 + element; }
constexpr int kFieldNullIcon = 54;  // NullFire's icon after a field attack it cancelled

// Over the player's portrait as it is, over the opponent's mirrored to face the player.
void DrawIconOver(Platform& platform, Side side, int tile) {
  if (side == Side::Player) platform.DrawTile(kPlayerX, kPortraitTop, Sheet::A, tile);
  else platform.DrawMirrored(kOpponentX, kPortraitTop, Sheet::A, tile);
}

}  // namespace

PortraitTile opponentPortraitOf(int stage, Pose pose, int blink) {
  const Opponent* opponent = opponentOf(stage);
  if (!opponent) return {Sheet::A, 0};
  for (const PoseRow& row : kPoses) {
    if (row.pose == pose) return {opponent->portraitSheet, opponent->portraitTile + 10 * row.rowsBelowIdle + (row.blinks ? blink : 0)};
  }
  return {opponent->portraitSheet, opponent->portraitTile};
}

void DrawOpponentPortrait(Platform& platform, int stage) {
  if (const Opponent* opponent = opponentOf(stage))
    platform.DrawTile(kRosterPortraitX, kRosterPortraitY, opponent->portraitSheet, opponent->portraitTile);
}

// The hit pose shows while the opponent's hit timer runs; the hit marker's layer counts it down.
void DrawPortraits(const ScreenView& view, Platform& platform) {
  DrawPlayerPortrait(view, platform);
  DrawOpponentInBattle(view, platform);
}

void DrawCancelIcons(const ScreenView& view, Platform& platform) {
  for (const Side side : {Side::Player, Side::Opponent}) {
    const int i = static_cast<int>(side);
    const int element = view.fx.cancelIcon[i];
    if (element >= 1 && element <= 8) DrawIconOver(platform, side, cancelIconOf(element));
    if (view.fx.fieldNullIcon[i]) DrawIconOver(platform, side, kFieldNullIcon);
  }
}

void DrawMashCounter(const ScreenView& view, Platform& platform) {
  const int count = view.duel.battle.mashCount;
  if (count < 1) return;
  if (count >= 10) platform.DrawTile(60, 130, Sheet::Suuji, count / 10 % 10);
  platform.DrawTile(73, 130, Sheet::Suuji, count % 10);
  platform.DrawText(50, 160, phraseOf(Phrase::MashPrompt, view.language), kWhite);
}

}  // namespace zalmoa
