// Opening the box, and the mouse while its button is held. Unlike the other screens the box acts on
// every frame of a press, not only on its first: holding the button and dragging down a box column
// puts each free skill passed over into the selected row in turn.
#include "box/skill_box_screen.h"

#include "game/game_state.h"
#include "app/scenes.h"
#include "box/box_layout.h"
#include "progress/save_game.h"

namespace zalmoa {
namespace {

using namespace box_layout;

SkillId* selectedRowSkill(GameState& game) {
  const int row = game.boxScreen.rowCursor;
  return isRow(row) ? &game.duel.player.row(row).skill : nullptr;
}

int availableOf(const SkillBox& box, SkillId id) {
  return id >= 0 && id < kSkillIndexCount ? box.available[static_cast<std::size_t>(id)] : 0;
}

// One click sound per change of what is under the pointer during a press.
void CueOnChange(GameState& game, Platform& platform, int cue) {
  if (cue == game.lastHoverCue) return;
  platform.PlaySound(Sound::Bosu10c);
  game.lastHoverCue = cue;
}

// The row under the pointer becomes the selected row, and the box highlights the skill it holds.
// Outside every row band the selection stays, but the highlight is still brought back to it.
void PickRow(GameState& game, Platform& platform) {
  if (game.boxEntryGuard != 0 || !inRowArea(game.mouseX, game.mouseY)) return;
  SkillBoxScreen& screen = game.boxScreen;
  for (int row = 1; row <= kRowCount; ++row)
    if (inRowBand(row, game.mouseY)) screen.rowCursor = row;
  const SkillId* skill = selectedRowSkill(game);
  screen.boxCursor = boxSlotOf(skill ? *skill : NoSkill);
  CueOnChange(game, platform, screen.boxCursor);
}

// The skill under the pointer goes into the selected row if a copy of it is free. If none is, the
// row takes the skill of the last placement that worked instead (an empty row before the first);
// should that break the counts too, this frame's count puts the whole column back.
void PlaceSkill(GameState& game, Platform& platform) {
  SkillBoxScreen& screen = game.boxScreen;
  if (screen.overCount != 0) return;
  for (int column = 0; column < kBoxColumns; ++column) {
    if (!inBoxColumn(column, game.mouseX, game.mouseY)) continue;
    for (int line = 1; line <= kSlotsPerColumn; ++line)
      if (inLineBand(line, game.mouseY)) screen.boxCursor = slotAt(column, line);
    SkillId* row = selectedRowSkill(game);
    const SkillId skill = skillAtBoxSlot(screen.boxCursor);
    if (availableOf(game.box, skill) != 0) {
      if (row) *row = skill;
      CueOnChange(game, platform, screen.boxCursor);
      screen.lastPlacedSlot = screen.boxCursor;
    } else {
      screen.boxCursor = screen.lastPlacedSlot;
      if (row) *row = skillAtBoxSlot(screen.lastPlacedSlot);
    }
  }
}

// Leaving saves at once; the one frame of LeavingBox draws nothing before stage select returns.
void LeaveOnReturnButton(GameState& game, Platform& platform) {
  if (!onReturnButton(game.mouseX, game.mouseY)) return;
  game.boxScreen.rowCursor = kLeftCursor;
  game.boxScreen.boxCursor = kLeftCursor;
  platform.PlaySound(Sound::Bosu10c);
  game.scene = Scene::LeavingBox;
  SaveGame(game);
}

}  // namespace

void OpenSkillBox(GameState& game, Platform& platform) {
  game.boxScreen.rowCursor = 1;
  game.boxScreen.boxCursor = 0;
  game.duel.battle.selectedRow = 1;
  game.duel.battle.currentSkill = NoSkill;
  game.duel.battle.targetRow = 0;
  game.duel.battle.phaseTimer = 0;
  game.boxEntryGuard = 1;
  game.box.available = game.box.ownedCount;
  platform.PlaySound(Sound::Bosu10c);
  game.scene = Scene::SkillBox;
}

void SaveSkillBoxOnExit(GameState& game) {
  if (game.scene == Scene::SkillBox) SaveGame(game);
}

void SkillBoxPress(GameState& game, Platform& platform) {
  if (game.scene != Scene::SkillBox) return;
  PickRow(game, platform);
  PlaceSkill(game, platform);
  LeaveOnReturnButton(game, platform);
}

}  // namespace zalmoa
