// The field object between the fighters, which shows the command it triggers, and the rings and
// glows that mark which of the three targets accepts the chosen command.
#include <initializer_list>
#include <numbers>

#include "battle/screen/screen_layers.h"

namespace zalmoa {
namespace {

// Converts degrees to radians. The rings and glows use it as a fixed one-degree tilt, and the
// ApSet orb multiplies orbAngle by it.
constexpr double kDegree = std::numbers::pi / 180.0;

// TwilightOrb's orb swings up slowly and drops back fast, one step every second frame it is shown.
void SwingOrb(BattleScreen& screen) {
  // orbTick flips between 0 and 1 on each call, so the angle moves only on every second call, the
  // one that sets it to 1.
  screen.orbTick ^= 1;
  if (screen.orbTick == 0) return;
  if (!screen.orbFalling) {
    // The orb rises one degree per step, and on reaching 41 it switches to falling.
    if (++screen.orbAngle >= 41) screen.orbFalling = 1;
  } else {
    // It falls 24 per step, for example 41, 17, -7, -31, -55. Since -55 is below -40, it rises
    // again from there.
    screen.orbAngle -= 24;
    if (screen.orbAngle < -40) screen.orbFalling = 0;
  }
}

// dy lowers the tile from the field image origin. It is used for bobbing and for Tempest's second
// tile 100 pixels down.
void DrawFieldTile(Platform& platform, Sheet sheet, int tile, int dy = 0) {
  platform.DrawTile(kFieldImageX, kFieldImageY + dy, sheet, tile);
}

// A Target ties a hover button to its 50 × 50 square, so the ring, the glow and the hover test all
// refer to the same spot.
struct Target {
  TargetButton button;
  int x, y;  // top-left of the 50 × 50 portrait or field object
};
constexpr Target kSelf{TargetButton::Self, 50, 190};
constexpr Target kOpponent{TargetButton::Opponent, 520, 190};
constexpr Target kField{TargetButton::Field, kFieldCornerX, kFieldCornerY};

void DrawRing(Platform& platform, const Target& target) {
  platform.SetBlend(BlendMode::Alpha, 120);
  // Adding 25 to x and y centres the rotated tile on the square. Resetting the blend afterwards
  // keeps later layers opaque.
  platform.DrawRotated(target.x + 25, target.y + 25, 1.0, kDegree, Sheet::A, 50);
  platform.SetBlend(BlendMode::None, 0);
}

void DrawGlow(Platform& platform, const Target& target) {
  platform.SetBlend(BlendMode::Add, 80);
  platform.DrawRotated(target.x + 25, target.y + 25, 1.0, kDegree, Sheet::A, 51);
  platform.SetBlend(BlendMode::None, 0);
}

// A linear scan of the list; an empty list gives false.
bool isOneOf(CommandKind kind, std::initializer_list<CommandKind> kinds) {
  for (const CommandKind k : kinds)
    if (kind == k) return true;
  return false;
}

}  // namespace

void StepFieldObject(const Duel& duel, BattleScreen& screen) {
  // The orb advances only while ApSet is the command kind. Otherwise orbAngle keeps its last value
  // for the next time.
  if (duel.battle.commandKind == CommandKind::ApSet) SwingOrb(screen);
}

void DrawFieldObject(const ScreenView& view, Platform& platform) {
  const BattleState& b = view.duel.battle;
  const AnimClock& anim = view.anim;
  // Inferno and Tempest field pictures are drawn only while the player's fire is not sealed.
  const bool fireFree = !view.duel.player.fireSealed;
  const bool choosing = b.phase == BattlePhase::PlayerCommand;
  switch (b.commandKind) {
    case CommandKind::Field:
      if (fireFree && b.currentSkill == Inferno) DrawFieldTile(platform, Sheet::D, 0 + anim.step4);
      if (fireFree && b.currentSkill == Tempest) {
        DrawFieldTile(platform, Sheet::D, 70 + anim.step3Slow);
        DrawFieldTile(platform, Sheet::D, 63 + anim.step3Slow, 100);
      }
      break;
    case CommandKind::RowSwap:
      // While choosing, the RowSwap tile stays still on tile 1; afterwards it cycles through tile
      // 1 plus step4.
      DrawFieldTile(platform, Sheet::D, choosing ? 1 : 1 + anim.step4);
      break;
    case CommandKind::Salvage:
      DrawFieldTile(platform, Sheet::D, 33, choosing ? anim.bob : 0);
      break;
    case CommandKind::ApSet:
      platform.DrawRotated(kFieldImageX + 50, kFieldImageY + 50, 1.0, view.screen.orbAngle * kDegree, Sheet::B, 65);
      break;
    case CommandKind::ApDouble:
      DrawFieldTile(platform, Sheet::B, anim.step2 == 0 ? 67 : 68);
      break;
    case CommandKind::Convert: {
      static constexpr int kDollByStage[3] = {86, 84, 85};
      // A stage outside 0..2 falls back to 0, which keeps the index inside the table. Stage 0
      // shows doll tile 86.
      const int stage = view.fx.matryoshkaStage >= 0 && view.fx.matryoshkaStage <= 2 ? view.fx.matryoshkaStage : 0;
      DrawFieldTile(platform, Sheet::D, kDollByStage[stage], anim.bob);
      // The lid (tile 74) bobs with the doll and is lifted further by matryoshkaLid.
      DrawFieldTile(platform, Sheet::D, 74, anim.bob + view.fx.matryoshkaLid);
      break;
    }
    default:
      break;
  }
  if (b.currentSkill == Lightning && choosing) {
    // selectedRow is range-checked before row() is called. A row without AP shows the still tile
    // 13.
    const bool hasAp = b.selectedRow >= 1 && b.selectedRow <= kRowCount && view.duel.player.row(b.selectedRow).ap >= 1;
    DrawFieldTile(platform, Sheet::D, hasAp ? 2 + anim.step4 : 13);
  }
}

// Only while the player chooses, and only for a row that still has AP to spend.
void DrawTargetRings(const ScreenView& view, Platform& platform) {
  using enum CommandKind;
  const BattleState& b = view.duel.battle;
  if (b.phase != BattlePhase::PlayerCommand) return;
  // No marks are drawn unless the selected row can still spend AP.
  if (b.selectedRow < 1 || b.selectedRow > kRowCount || view.duel.player.row(b.selectedRow).ap < 1) return;
  const CommandKind kind = b.commandKind;
  const bool rowPicked = b.targetRow >= 1;
  const bool bullet = b.currentSkill == BulletOfOblivion;
  // SlotTarget needs a target row. It points at the player's own side, or at the opponent's for
  // BulletOfOblivion.
  const bool slotOnSelf = kind == SlotTarget && rowPicked && !bullet;
  const bool slotOnOpponent = kind == SlotTarget && rowPicked && bullet;

  const bool selfRing = isOneOf(kind, {SelfHeal, SelfAp, ColumnShuffle}) || slotOnSelf;
  const bool selfGlow = isOneOf(kind, {SelfHeal, SelfAp, ColumnShuffle});
  // Dispel gets a ring but never a glow.
  const bool opponentRing = isOneOf(kind, {Attack, ColumnShuffle, Dispel}) || slotOnOpponent;
  const bool opponentGlow = isOneOf(kind, {Attack, ColumnShuffle}) || slotOnOpponent;
  const bool fieldRing = (kind == Field && !view.duel.player.fireSealed) || isOneOf(kind, {RowSwap, Salvage, ApSet, Convert, ApDouble});
  const bool fieldGlow = kind == Field;

  const struct {
    const Target& target;
    bool ring, glow;
  } marks[] = {{kSelf, selfRing, selfGlow}, {kOpponent, opponentRing, opponentGlow}, {kField, fieldRing, fieldGlow}};
  for (const auto& mark : marks) {
    if (mark.ring) DrawRing(platform, mark.target);
    // A glow appears only on the target the pointer is hovering over.
    if (mark.glow && b.hoverTarget == mark.target.button) DrawGlow(platform, mark.target);
  }
}

}  // namespace zalmoa
