// One frame of the box screen: the free counts are taken again from scratch, the column is held to
// the copies owned, and everything is drawn. The draws read a view that is const all the way down;
// the counting and the holding are steps, called at their places between the draws.
#include <array>
#include <string_view>

#include "box/box_layout.h"
#include "box/skill_box_screen.h"
#include "catalogue/game_texts.h"

namespace zalmoa {
namespace {

using namespace box_layout;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kUnownedGrey{50, 50, 50};
constexpr Colour kNewGold{200, 170, 10};
constexpr Colour kFreeCountBlue{140, 150, 180};

// The paper behind each box column, tiles of sheet d; x from the column's left edge.
struct BackdropTile {
  int tile, dx, y;
};
constexpr std::array<BackdropTile, 8> kBoxBackdrop = {{
    {87, 0, 122},
    {88, 100, 122},
    {97, 0, 220},
    {97, 0, 320},
    {98, 100, 220},
    {98, 100, 320},
    {91, 0, 367},
    {96, 100, 367},
}};

// A strip of 20-pixel suuji tiles eight wide: a left end, six middles, a right end. The column's
// frame and both highlight bands are made of them.
constexpr int kStripMiddles = 6;
void DrawStrip(Platform& platform, int leftX, int y, int leftTile) {
  platform.DrawTile(leftX, y, Sheet::Suuji, leftTile);
  for (int m = 0; m < kStripMiddles; ++m) platform.DrawTile(leftX + 20 + 20 * m, y, Sheet::Suuji, leftTile + 1);
  platform.DrawTile(leftX + 20 + 20 * kStripMiddles, y, Sheet::Suuji, leftTile + 2);
}

void DrawBand(Platform& platform, int leftX, int upperY) {
  DrawStrip(platform, leftX, upperY, 14);
  DrawStrip(platform, leftX, upperY + 20, 24);
}

// What the box's draws read of its records and of the frame.
struct BoxView {
  const SkillBox& box;
  const SkillBoxScreen& screen;
  const ColumnSkills& column;
  const Press& press;
  const AnimClock& anim;
  const Look& look;
};

bool owns(const SkillBox& box, SkillId id) {
  return id >= 0 && id < kSkillIndexCount && box.ownedCount[static_cast<std::size_t>(id)] >= 1;
}

SkillId selectedRowSkill(const BoxView& game) {
  const int row = game.screen.rowCursor;
  return isRow(row) ? game.column[static_cast<std::size_t>(row - 1)] : NoSkill;
}

// The battle's timers stay still while the box is open; every owned copy starts out free.
void FreeAllCopies(const BoxRecords& records) {
  records.duel.battle.phaseTimer = 0;
  records.duel.battle.endTimer = 0;
  records.box.available = records.box.ownedCount;
}

void DrawBoxBackdrop(Platform& platform) {
  for (int column = 0; column < kBoxColumns; ++column)
    for (const BackdropTile& t : kBoxBackdrop) platform.DrawTile(137 + 124 * column + t.dx, t.y, Sheet::D, t.tile);
}

// Top edge, the ten rows, bottom edge.
void DrawColumnFrame(Platform& platform) {
  DrawStrip(platform, -10, 110, 17);
  for (int k = 0; k < kRowCount; ++k) DrawStrip(platform, -10, 130 + 20 * k, 27);
  DrawStrip(platform, -10, 330, 37);
}

void DrawReturnButton(const BoxView& game, Platform& platform) {
  platform.DrawTile(7, 452, Sheet::C, 50);
  platform.DrawTile(71, 452, Sheet::C, 51);
  if (!onReturnButton(game.press.mouseX, game.press.mouseY)) return;
  platform.DrawTile(7, 452, Sheet::C, 52);
  platform.DrawTile(71, 452, Sheet::C, 53);
}

// Both bands pulse with the shared clock.
void DrawCursorHighlights(const BoxView& game, Platform& platform) {
  const SkillBoxScreen& screen = game.screen;
  platform.SetBlend(BlendMode::Alpha, game.anim.pulse);
  if (isRow(screen.rowCursor)) DrawBand(platform, -10, 90 + 20 * screen.rowCursor);
  if (isBoxSlot(screen.boxCursor)) {
    const SlotPlace place = placeOf(screen.boxCursor);
    DrawBand(platform, 122 + 124 * place.column, 90 + 20 * place.line);
  }
  platform.SetBlend(BlendMode::None, 0);
}

void DrawBanner(Platform& platform) { platform.DrawTile(105, 12, Sheet::Karuta4, 0); }

// A row whose skill is no longer owned is emptied; every filled row takes one copy of its skill.
void TakeCopiesForRows(const BoxRecords& records) {
  for (int row = 1; row <= kRowCount; ++row) {
    SkillId& skill = records.column[static_cast<std::size_t>(row - 1)];
    if (!owns(records.box, skill)) skill = NoSkill;
    if (isSkill(skill)) records.box.available[static_cast<std::size_t>(skill)] -= 1;
  }
}

void DrawRowNames(const BoxView& game, Platform& platform) {
  for (int row = 1; row <= kRowCount; ++row) {
    const SkillId skill = game.column[static_cast<std::size_t>(row - 1)];
    if (isSkill(skill))
      platform.DrawText(kRowTextX, rowTextY(row), nameOf(skill, NameStyle::Standard, game.look.language), kWhite);
  }
}

// A column that holds more copies than are owned goes back to the last one that did not; the
// counts keep this frame's values, and the next frame's placement is skipped.
void HoldColumnToCopiesOwned(const BoxRecords& records) {
  SkillBoxScreen& screen = records.screen;
  screen.overCount = 0;
  for (SkillId id = NoSkill; id <= kSkillCount; ++id)
    if (records.box.available[static_cast<std::size_t>(id)] < 0) screen.overCount = 1;
  for (int row = 1; row <= kRowCount; ++row) {
    SkillId& skill = records.column[static_cast<std::size_t>(row - 1)];
    SkillId& valid = screen.lastValidColumn[static_cast<std::size_t>(row - 1)];
    if (screen.overCount == 0) valid = skill;
    else skill = valid;
  }
}

// The blinking marker beside the selected row.
void DrawRowMarker(const BoxView& game, Platform& platform) {
  const int row = game.screen.rowCursor;
  if (row != 0) platform.DrawTile(-10, 110 + 20 * row, Sheet::Suuji, 12 + game.anim.blink);
}

void DrawHighlightedPicture(const BoxView& game, Platform& platform) {
  const SkillId skill = skillAtBoxSlot(game.screen.boxCursor);
  if (owns(game.box, skill)) platform.DrawStretched(10, 18, 110, 118, Sheet::B, pictureOf(skill));
}

// Skills not owned are dashes; owned ones are grey, lit white while a copy is free, and gold
// when they are also the latest reward.
void DrawSkillGrid(const BoxView& game, Platform& platform) {
  for (SkillId skill = 1; skill <= kSkillCount; ++skill) {
    const SlotPlace place = placeOf(boxSlotOf(skill));
    const int x = slotNameX(place.column), y = slotTextY(place.line);
    const auto k = static_cast<std::size_t>(skill);
    if (!owns(game.box, skill)) {
      platform.DrawText(x, y, phraseOf(Phrase::UnownedSkill, game.look.language), kUnownedGrey);
      continue;
    }
    const std::string_view name = nameOf(skill, NameStyle::Standard, game.look.language);
    platform.DrawText(x, y, name, game.look.greyColour);
    if (game.box.available[k] >= 1) platform.DrawText(x, y, name, kWhite);
    if (game.box.available[k] >= 1 && game.box.newMark[k] == skill) platform.DrawText(x, y, name, kNewGold);
  }
}

// A count gone negative this frame is not shown.
void DrawFreeCounts(const BoxView& game, Platform& platform) {
  for (SkillId skill = 1; skill <= kSkillCount; ++skill) {
    const SlotPlace place = placeOf(boxSlotOf(skill));
    const int x = slotCountX(place.column), y = slotTextY(place.line);
    const int freeCopies = game.box.available[static_cast<std::size_t>(skill)];
    if (owns(game.box, skill) && freeCopies >= 0) platform.DrawFormatted(x, y, game.look.greyColour, "%d", freeCopies);
    if (freeCopies >= 1) platform.DrawFormatted(x, y, kFreeCountBlue, "%d", freeCopies);
  }
}

// The lines are those of the selected row's skill, which is the highlighted one except in a
// frame whose placement was rolled back.
void DrawDescription(const BoxView& game, Platform& platform) {
  if (!owns(game.box, skillAtBoxSlot(game.screen.boxCursor))) {
    platform.DrawText(147, 40, phraseOf(Phrase::NoData, game.look.language), kWhite);
    return;
  }
  int y = 40;
  for (std::string_view line : boxLinesOf(selectedRowSkill(game), game.look.language)) {
    platform.DrawText(147, y, line, kWhite);
    y += 20;
  }
}

void DrawReturnLabel(const BoxView& game, Platform& platform) {
  platform.DrawText(17, 459, phraseOf(Phrase::ReturnToSelect, game.look.language), kWhite);
}

}  // namespace

void SkillBoxStep(const BoxRecords& records, const Press& press, const AnimClock& anim, const Look& look, Platform& platform) {
  const BoxView game{records.box, records.screen, records.column, press, anim, look};
  FreeAllCopies(records);
  DrawBoxBackdrop(platform);
  DrawColumnFrame(platform);
  DrawReturnButton(game, platform);
  DrawCursorHighlights(game, platform);
  DrawBanner(platform);
  TakeCopiesForRows(records);
  DrawRowNames(game, platform);
  HoldColumnToCopiesOwned(records);
  DrawRowMarker(game, platform);
  DrawHighlightedPicture(game, platform);
  DrawSkillGrid(game, platform);
  DrawFreeCounts(game, platform);
  DrawDescription(game, platform);
  DrawReturnLabel(game, platform);
}

}  // namespace zalmoa
