// Opening the box, and the mouse while its button is held. Unlike the other screens the box acts on
// every frame of a press, not only on its first: holding the button and dragging down a box column
// puts each free skill passed over into the selected row in turn.
#include "box/skill_box_screen.h"

#include "box/box_layout.h"

namespace zalmoa {
namespace {

using namespace box_layout;

SkillId* selectedRowSkill(const BoxRecords& game) {
  const int row = game.screen.rowCursor;
  return isRow(row) ? &game.column[static_cast<std::size_t>(row - 1)] : nullptr;
}

int availableOf(const SkillBox& box, SkillId id) {
  return id >= 0 && id < kSkillIndexCount ? box.available[static_cast<std::size_t>(id)] : 0;
}

// One click sound per change of what is under the pointer during a press.
void CueOnChange(Press& press, Platform& platform, int cue) {
  if (cue == press.lastHoverCue) return;
  platform.PlaySound(Sound::Bosu10c);
  press.lastHoverCue = cue;
}

// The row under the pointer becomes the selected row, and the box highlights the skill it holds.
// Outside every row band the selection stays, but the highlight is still brought back to it.
void PickRow(const BoxRecords& game, Press& press, Platform& platform) {
  if (press.boxEntryGuard != 0 || !inRowArea(press.mouseX, press.mouseY)) return;
  SkillBoxScreen& screen = game.screen;
  for (int row = 1; row <= kRowCount; ++row)
    if (inRowBand(row, press.mouseY)) screen.rowCursor = row;
  const SkillId* skill = selectedRowSkill(game);
  screen.boxCursor = boxSlotOf(skill ? *skill : NoSkill);
  CueOnChange(press, platform, screen.boxCursor);
}

// The skill under the pointer goes into the selected row if a copy of it is free. If none is, the
// row takes the skill of the last placement that worked instead (an empty row before the first);
// should that break the counts too, this frame's count puts the whole column back.
void PlaceSkill(const BoxRecords& game, Press& press, Platform& platform) {
  SkillBoxScreen& screen = game.screen;
  if (screen.overCount != 0) return;
  for (int column = 0; column < kBoxColumns; ++column) {
    if (!inBoxColumn(column, press.mouseX, press.mouseY)) continue;
    for (int line = 1; line <= kSlotsPerColumn; ++line)
      if (inLineBand(line, press.mouseY)) screen.boxCursor = slotAt(column, line);
    SkillId* row = selectedRowSkill(game);
    const SkillId skill = skillAtBoxSlot(screen.boxCursor);
    if (availableOf(game.box, skill) != 0) {
      if (row) *row = skill;
      CueOnChange(press, platform, screen.boxCursor);
      screen.lastPlacedSlot = screen.boxCursor;
    } else {
      screen.boxCursor = screen.lastPlacedSlot;
      if (row) *row = skillAtBoxSlot(screen.lastPlacedSlot);
    }
  }
}

// Leaving saves at once; the one frame of LeavingBox draws nothing before stage select returns.
bool LeaveOnReturnButton(const BoxRecords& game, const Press& press, Platform& platform) {
  if (!onReturnButton(press.mouseX, press.mouseY)) return false;
  game.screen.rowCursor = kLeftCursor;
  game.screen.boxCursor = kLeftCursor;
  platform.PlaySound(Sound::Bosu10c);
  return true;
}

}  // namespace

void OpenSkillBox(const BoxRecords& game, Press& press, Platform& platform) {
  game.screen.rowCursor = 1;
  game.screen.boxCursor = 0;
  game.duel.battle.selectedRow = 1;
  game.duel.battle.currentSkill = NoSkill;
  game.duel.battle.targetRow = 0;
  game.duel.battle.phaseTimer = 0;
  press.boxEntryGuard = 1;
  game.box.available = game.box.ownedCount;
  platform.PlaySound(Sound::Bosu10c);
}

bool SkillBoxPress(const BoxRecords& game, Press& press, Platform& platform) {
  PickRow(game, press, platform);
  PlaceSkill(game, press, platform);
  return LeaveOnReturnButton(game, press, platform);
}

}  // namespace zalmoa
