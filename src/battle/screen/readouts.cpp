// The numbers and words along the top of the battle screen: the turn counter with its word, each
// side's life with its bar, who moves first, and the banner of a lost battle.
#include <algorithm>
#include <array>
#include <string_view>

#include "battle/screen/screen_layers.h"
#include "catalogue/opponent_roster.h"

namespace zalmoa {
namespace {

// Suuji tile n is the digit n.
void DrawDigit(Platform& platform, int x, int y, int digit) { platform.DrawTile(x, y, Sheet::Suuji, digit % 10); }

// Where each piece of a side's life read-out goes; the opponent's is the player's moved right by 500.
struct LifeReadout {
  int labelX, hundredsX, tensX, unitsX, digitY;
  int slashX, maxX, textY;
  int barBase, barY;
};
constexpr std::array<LifeReadout, 2> kLifeReadouts = {{
    // label  100s  10s  1s   y    "/"   max  y    bar  y
    {20,      60,   75,  90,  30,  105,  112, 40,  20,  45},  // player
    {520,     560,  575, 590, 30,  605,  612, 40,  520, 45},  // opponent
}};
constexpr int kLifeLabelLeft = 10, kLifeLabelRight = 11;
constexpr int kBarCap = 20, kBarFront = 21, kBarBack = 31;

void DrawLifeReadout(Platform& platform, const Combatant& side, const LifeReadout& at) {
  const int life = std::max(0, side.life);  // a hit can leave it below 0 until the next clamp
  platform.DrawTile(at.labelX, at.digitY, Sheet::Suuji, kLifeLabelLeft);
  platform.DrawTile(at.labelX + 20, at.digitY, Sheet::Suuji, kLifeLabelRight);
  if (life >= 100) DrawDigit(platform, at.hundredsX, at.digitY, life / 100);
  if (life >= 10) DrawDigit(platform, at.tensX, at.digitY, life % 100 / 10);
  DrawDigit(platform, at.unitsX, at.digitY, life % 10);
  platform.DrawText(at.slashX, at.textY, "/", kWhite);
  platform.DrawFormatted(at.maxX, at.textY, kWhite, "%d", side.maxLife);
  // The bar tiles are one pixel column wide: stamped once per point of life.
  platform.DrawTile(at.barBase, at.barY, Sheet::Suuji, kBarCap);
  for (int x = at.barBase + 1; x <= at.barBase + side.maxLife; ++x) platform.DrawTile(x, at.barY, Sheet::Suuji, kBarBack);
  for (int x = at.barBase + 1; x <= at.barBase + life; ++x) platform.DrawTile(x, at.barY, Sheet::Suuji, kBarFront);
}

struct BannerPiece {
  int x, tile;
};
constexpr int kBannerY = 130;
constexpr std::array<BannerPiece, 8> kDefeatBanner = {{
    {226, 50}, {246, 51}, {266, 52}, {286, 53},
    {326, 54}, {346, 55}, {366, 56}, {386, 57},
}};

}  // namespace

void DrawTurnCounter(const ScreenView& view, Platform& platform) {
  const int turn = view.duel.battle.turn;
  if (turn <= 0) return;
  if (turn <= 9) {
    DrawDigit(platform, 150, 10, turn);
  } else if (turn <= 19) {
    DrawDigit(platform, 145, 10, turn / 10);
    DrawDigit(platform, 155, 10, turn % 10);
  } else {
    DrawDigit(platform, 142, 10, turn / 10);
    DrawDigit(platform, 156, 10, turn % 10);
  }
}

void DrawLifeReadouts(const ScreenView& view, Platform& platform) {
  DrawLifeReadout(platform, view.duel.player, kLifeReadouts[0]);
  DrawLifeReadout(platform, view.duel.opponent, kLifeReadouts[1]);
}

void DrawMoveOrderLabels(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  if (b.turn < 1) return;
  const int firstX = b.opponentFirst ? 600 : 100;
  const int secondX = b.opponentFirst ? 100 : 600;
  platform.DrawText(firstX, 10, phraseOf(Phrase::MovesFirst, view.language), kWhite);
  platform.DrawText(secondX, 10, phraseOf(Phrase::MovesSecond, view.language), kWhite);
}

// Shown from the frame the player is knocked out (unless a Lifeline is about to revive him) or
// stuck with nothing usable, until the battle is left.
void DrawDefeatBanner(const ScreenView& view, Platform& platform) {
  const Combatant& player = view.duel.player;
  const bool knockedOut = player.life < 1 && !player.has(Lifeline) && !player.lifelineFalling;
  if (!knockedOut && view.duel.battle.stuckCount < kRowCount) return;
  for (const BannerPiece& piece : kDefeatBanner) platform.DrawTile(piece.x, kBannerY, Sheet::Suuji, piece.tile);
}

void DrawTextOnGround(Platform& platform, int x, int y, std::string_view text) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) platform.DrawText(x + dx, y + dy, text, kGroundEdge);
  platform.DrawText(x, y, text, kWhite);
}

void DrawTurnWord(const ScreenView& view, Platform& platform) {
  DrawTextOnGround(platform, 170, 17, phraseOf(Phrase::Turn, view.language));
}

}  // namespace zalmoa
