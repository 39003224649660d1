// Speech balloons: the prompts that tell the player what to press, the stalemate message, the seal
// notices over the portraits, and the balloon naming the skill in play. A balloon is a row of suuji
// pieces drawn twice at the same places, a translucent fill first and the opaque outline over it.
#include <array>
#include <string_view>

#include "battle/screen/screen_layers.h"
#include "catalogue/game_texts.h"

namespace zalmoa {
namespace {

constexpr int kFillAlpha = 140;
constexpr int kFillOffset = 10;  // a fill piece is its outline piece + 10
constexpr int kLeftEnd = 80, kMiddle = 81, kRightEnd = 82, kTail = 83, kPeak = 84;

enum class Prompt { ChooseCommand, OpponentTarget, OwnTarget, Trigger, Sacrifice, TargetSkill, Stalemate };

// Pieces every 20 px from the left end to the right end; the peak piece sits above the tail, which
// hangs on the line below. Without a peak there is no tail.
struct BalloonRow {
  Prompt prompt;
  int left, right, y, peak;
  Phrase text;
  int textX, textY;
};
constexpr int kNoPeak = -1;
constexpr std::array<BalloonRow, 7> kBalloons = {{
    {Prompt::ChooseCommand, 10, 150, 235, 30, Phrase::ChooseCommand, 30, 240},
    {Prompt::OpponentTarget, 460, 560, 145, 540, Phrase::ChooseTarget, 480, 150},
    {Prompt::OwnTarget, 30, 130, 145, 50, Phrase::ChooseTarget, 50, 150},
    {Prompt::Trigger, 230, 330, 55, 310, Phrase::Trigger, 255, 60},
    {Prompt::Sacrifice, 340, 500, 235, 360, Phrase::ChooseSacrifice, 360, 240},
    {Prompt::TargetSkill, 340, 460, 235, 360, Phrase::ChooseTargetSkill, 360, 240},
    {Prompt::Stalemate, 80, 400, 105, kNoPeak, Phrase::Stalemate, 100, 110},
}};

void DrawBalloonPieces(Platform& platform, const BalloonRow& row, int offset) {
  for (int x = row.left; x <= row.right; x += 20) {
    const int piece = x == row.left ? kLeftEnd : x == row.right ? kRightEnd : x == row.peak ? kPeak : kMiddle;
    platform.DrawTile(x, row.y, Sheet::Suuji, piece + offset);
  }
  if (row.peak != kNoPeak) platform.DrawTile(row.peak, row.y + 20, Sheet::Suuji, kTail + offset);
}

void DrawBalloon(Platform& platform, const BalloonRow& row, Language language) {
  platform.SetBlend(BlendMode::Alpha, kFillAlpha);
  DrawBalloonPieces(platform, row, kFillOffset);
  platform.SetBlend(BlendMode::None, 0);
  DrawBalloonPieces(platform, row, 0);
  platform.DrawText(row.textX, row.textY, phraseOf(row.text, language), kWhite);
}

bool asks(const ScreenView& view, Prompt prompt) {
  using enum CommandKind;
  const BattleState& b = view.duel.battle;
  if (prompt == Prompt::Stalemate) return b.stuckCount >= kRowCount;
  if (b.phase != BattlePhase::PlayerCommand) return false;
  const CommandKind kind = b.commandKind;
  const SkillId skill = b.currentSkill;
  const bool rowPicked = b.targetRow >= 1;
  switch (prompt) {
    case Prompt::ChooseCommand: return skill == NoSkill;
    case Prompt::OpponentTarget:
      return kind == Attack || kind == ColumnShuffle || kind == Dispel || (skill == BulletOfOblivion && rowPicked);
    case Prompt::OwnTarget:
      return kind == SelfHeal || kind == SelfAp || kind == ColumnShuffle ||
             ((skill == MagesHeart || skill == ElixirOfOblivion) && rowPicked);
    case Prompt::Trigger:
      return kind == Field || kind == RowSwap || kind == Salvage || kind == ApSet || kind == Convert || kind == ApDouble;
    case Prompt::Sacrifice: return skill == ElixirOfOblivion || skill == BulletOfOblivion;
    case Prompt::TargetSkill: return skill == MagesHeart;
    case Prompt::Stalemate: break;
  }
  return false;
}

// A seal notice is a short balloon whose fill uses the seal's own pieces.
constexpr std::array<int, 4> kSealFill = {85, 86, 86, 87};
constexpr std::array<int, 4> kSealOutline = {80, 81, 81, 82};
constexpr int kSealY = 75;

void DrawSealNotice(Platform& platform, const Combatant& side, int x0, Language language) {
  if (!side.fireSealed && !side.iceSealed) return;
  platform.SetBlend(BlendMode::Alpha, kFillAlpha);
  for (int i = 0; i < 4; ++i) platform.DrawTile(x0 + 20 * i, kSealY, Sheet::Suuji, kSealFill[i]);
  platform.SetBlend(BlendMode::None, 0);
  for (int i = 0; i < 4; ++i) platform.DrawTile(x0 + 20 * i, kSealY, Sheet::Suuji, kSealOutline[i]);
  // Both seals at once write both words on the same spot.
  if (side.fireSealed) platform.DrawText(x0 + 20, kSealY + 5, phraseOf(Phrase::FireSealed, language), kWhite);
  if (side.iceSealed) platform.DrawText(x0 + 20, kSealY + 5, phraseOf(Phrase::IceSealed, language), kWhite);
}

void DrawSpentRowNotice(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  if (b.phase != BattlePhase::PlayerCommand || b.selectedRow < 1 || b.selectedRow > kRowCount) return;
  if (view.duel.player.row(b.selectedRow).ap < 1) DrawTextOnGround(platform, 30, 150, phraseOf(Phrase::OutOfAp, view.language));
}

// Where the skill-name balloon goes this frame: over the player while he chooses, off screen while
// the opponent thinks, over the opponent while it acts; elsewhere it stays put.
void MoveSkillBalloon(const BattleState& b, BattleScreen& screen) {
  if (b.phase == BattlePhase::PlayerCommand) {
    screen.balloonX = 50, screen.balloonY = 100;
  } else if (b.phase == BattlePhase::OpponentThinking) {
    screen.balloonX = 520, screen.balloonY = -100;
  } else if (opponentIsActing(b.phase)) {
    screen.balloonX = 520, screen.balloonY = 100;
  }
}

void DrawSkillBalloonPieces(Platform& platform, const BattleScreen& screen, int left, int middle, int right) {
  const int y = screen.balloonY - 5;
  platform.DrawTile(screen.balloonX - 20, y, Sheet::Suuji, left);
  for (int i = 0; i < 4; ++i) platform.DrawTile(screen.balloonX + 20 * i, y, Sheet::Suuji, middle);
  platform.DrawTile(screen.balloonX + 80, y, Sheet::Suuji, right);
}

}  // namespace

void DrawSpeechBalloons(const ScreenView& view, Platform& platform) {
  for (const BalloonRow& row : kBalloons) {
    if (asks(view, row.prompt)) DrawBalloon(platform, row, view.language);
  }
  DrawSealNotice(platform, view.duel.player, 30, view.language);
  DrawSealNotice(platform, view.duel.opponent, 500, view.language);
  DrawSpentRowNotice(view, platform);
}

void DrawSkillNameShadow(const ScreenView& view, Platform& platform) {
  if (view.duel.battle.currentSkill < 1) return;
  platform.SetBlend(BlendMode::Alpha, kFillAlpha);
  DrawSkillBalloonPieces(platform, view.screen, 95, 96, 97);
  platform.SetBlend(BlendMode::None, 0);
}

void StepSkillNameBalloon(const Duel& duel, BattleScreen& screen) {
  if (duel.battle.currentSkill >= 1) MoveSkillBalloon(duel.battle, screen);
}

void DrawSkillNameBalloon(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  const BattleScreen& screen = view.screen;
  if (b.currentSkill < 1) return;
  DrawSkillBalloonPieces(platform, screen, kLeftEnd, kMiddle, kRightEnd);
  if (b.turn >= 1) platform.DrawText(screen.balloonX, screen.balloonY, nameOf(b.currentSkill, NameStyle::SkillBalloon, view.language),
                                     kWhite);
}

}  // namespace zalmoa
