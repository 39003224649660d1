// The fixed pieces of the battle screen: the name plates, the framed windows of the command columns,
// the card with the current skill's picture, and the two names.
#include <array>

#include "battle/screen/screen_layers.h"
#include "catalogue/opponent_roster.h"

namespace zalmoa {
namespace {

// A window is a frame of suuji tiles around the ten rows: a left piece, six middle pieces and a right
// piece on each of its twelve lines.
struct WindowLine {
  int y;
  int left, middle, right;
};
constexpr std::array<WindowLine, 3> kWindowEdges = {{
    {250, 17, 18, 19},  // top edge
    {270, 27, 28, 29},  // each of the ten body lines, y 270 .. 450
    {470, 37, 38, 39},  // bottom edge
}};
constexpr int kPlayerWindowX = 20, kOpponentWindowX = 500, kMiddleWindowX = 360;

void DrawWindowLine(Platform& platform, int x0, int y, const WindowLine& line) {
  platform.DrawTile(x0 - 20, y, Sheet::Suuji, line.left);
  for (int i = 0; i < 6; ++i) platform.DrawTile(x0 + 20 * i, y, Sheet::Suuji, line.middle);
  platform.DrawTile(x0 + 120, y, Sheet::Suuji, line.right);
}

void DrawWindow(Platform& platform, int x0) {
  DrawWindowLine(platform, x0, kWindowEdges[0].y, kWindowEdges[0]);
  for (int row = 0; row < kRowCount; ++row) DrawWindowLine(platform, x0, kWindowEdges[1].y + kRowPitch * row, kWindowEdges[1]);
  DrawWindowLine(platform, x0, kWindowEdges[2].y, kWindowEdges[2]);
}

}  // namespace

bool opponentIsActing(BattlePhase phase) {
  using enum BattlePhase;
  switch (phase) {
    case OpponentCommand: case OpponentHeal: case OpponentMoonlight: case OpponentField:
    case OpponentMagesHeart: case OpponentElixir: case OpponentBulletShot: case OpponentBullet:
    case OpponentDispel: case OpponentStarRepeat:
      return true;
    default:
      return false;
  }
}

bool showsCard(BattlePhase phase) {
  using enum BattlePhase;
  return phase == PlayerCommand || phase == OpponentCommand || phase == OpponentAfterHit ||
         phase == OpponentHeal || phase == OpponentMoonlight;
}

int cardShiftFor(BattlePhase phase, int lastShift) {
  using enum BattlePhase;
  if (phase == PlayerCommand) return 0;
  if (phase == OpponentCommand || phase == OpponentHeal || phase == OpponentMoonlight) return 140;
  return lastShift;
}

void DrawNamePlates(Platform& platform) {
  platform.DrawTile(5, 0, Sheet::Karuta3, 0);
  platform.DrawTile(505, 0, Sheet::Karuta3, 0);
}

// The middle window frames the player's own rows while a target row is being picked for MagesHeart,
// ElixirOfOblivion or BulletOfOblivion. It is drawn before this frame's forecast and so follows the
// command kind of the frame before.
void DrawColumnWindows(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  if (b.phase == BattlePhase::PlayerCommand && b.commandKind == CommandKind::SlotTarget) {
    DrawWindow(platform, kMiddleWindowX);
  }
  DrawWindow(platform, kPlayerWindowX);
  DrawWindow(platform, kOpponentWindowX);
}

void StepCard(const Duel& duel, BattleScreen& screen) {
  screen.cardShift = cardShiftFor(duel.battle.phase, screen.cardShift);
}

void DrawCardAndPicture(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  const BattleScreen& screen = view.screen;
  if (!showsCard(b.phase)) return;
  platform.DrawTile(kCardX + screen.cardShift, kCardY, Sheet::Karuta, 0);
  platform.DrawTile(kPanelX + screen.cardShift, kSkillPictureY, Sheet::B, pictureOf(b.currentSkill));
}

void DrawNames(const ScreenView& view, Platform& platform) {
  platform.DrawText(20, 10, phraseOf(Phrase::PlayerName, view.language), kWhite);
  const std::string_view opponent = opponentNameOf(view.duel.battle.stage, view.language);
  if (!opponent.empty()) platform.DrawText(520, 10, opponent, kWhite);
}

}  // namespace zalmoa
