// The hub: stage icons unlocked by progress, the box button, the opponent's portrait under the
// pointer and the flickering title. A click on an icon starts that stage's battle or opens the box.
#include "progress/stage_select.h"

#include "battle/screen/battle_screen.h"
#include "catalogue/opponent_roster.h"

namespace zalmoa {
namespace {

constexpr int kIconSpacing = 72;
constexpr int kIconsPerRow = 6;
constexpr int kRowTops[] = {120, 220, 320};  // place 0 and stages 1..5, stages 6..11, stages 12..17
constexpr int kTitleSpacing = 56;

bool pointerIn(const StageSelectState& select, int place, int x, int y) {
  const int left = select.iconX[static_cast<std::size_t>(place)];
  const int top = select.iconY[static_cast<std::size_t>(place)];
  return left < x && x < left + kIconSize && top < y && y < top + kIconSize;
}

// Uses the places of the previous frame; the highest place under the pointer wins.
void FindHoveredPlace(StageSelectState& select, const Press& press) {
  select.hoverIcon = 0;
  for (int k = 0; k < kPlaceCount; ++k)
    if (pointerIn(select, k, press.mouseX, press.mouseY)) select.hoverIcon = k;
}

// Pointing at a stage shows its opponent; pointing at the box shows 19, which has no portrait.
void PlaceIcons(StageSelectState& select, int progress) {
  for (int k = 0; k <= kBoxPlace; ++k) PlaceIcon(select, k, progress);
  if (select.hoverIcon >= 1) select.pointedStage = select.hoverIcon;
}

void DrawIcons(const StageSelectState& select, Platform& platform) {
  for (int k = 0; k <= kBoxPlace; ++k) {
    const int x = select.iconX[static_cast<std::size_t>(k)];
    const int y = select.iconY[static_cast<std::size_t>(k)];
    platform.DrawTile(x, y, Sheet::C, kStageIconTile + k);
    if (k == select.hoverIcon && k >= 1) platform.DrawTile(x, y, Sheet::C, kLitStageIconTile + k);
  }
}

// 0 → 10 → -40 → 0: the letter's normal picture, its lit one, its dark one.
int nextFlicker(int offset) {
  switch (offset) {
    case 0: return kLitLetterShift;
    case kLitLetterShift: return kDarkLetterShift;
    default: return 0;
  }
}

void FlickerTitleLetters(StageSelectState& select, Platform& platform) {
  int& drawn = select.letterState[static_cast<std::size_t>(platform.CosmeticRandom(kTitleLetters))];
  drawn = nextFlicker(drawn);
}

void DrawTitleLetters(const StageSelectState& select, Language language, Platform& platform) {
  for (int k = 0; k < kTitleLetters; ++k) {
    const int tile = kTitleLetterTile + k + select.letterState[static_cast<std::size_t>(k)];
    platform.DrawTile(30 + kTitleSpacing * k, 10, Sheet::C, language == Language::Japanese ? tile : latinTitleTile(tile));
  }
}

// The stage whose opponent the portrait shows: the one pointed at last, else the duel's.
int shownStage(const StageSelectState& select, const Duel& duel) {
  return select.pointedStage != 0 ? select.pointedStage : duel.battle.stage;
}

}  // namespace

void ClearLastBattle(Duel& duel) {
  duel.player.cancelMark = 0;
  duel.opponent.cancelMark = 0;
  duel.battle.phaseTimer = 0;
  duel.battle.endTimer = 0;
  duel.battle.selectedRow = 1;
  duel.player.changedRows.fill(0);
  duel.opponent.changedRows.fill(0);
}

// Three rows of six from x = 20; the box button sits on place 0. A stage beyond progress lies off
// screen, where it can be neither seen nor clicked; stage 1 and the box are always open.
void PlaceIcon(StageSelectState& select, int place, int progress) {
  int& x = select.iconX[static_cast<std::size_t>(place)];
  int& y = select.iconY[static_cast<std::size_t>(place)];
  if (place < 3 * kIconsPerRow) {
    x = 20 + kIconSpacing * (place % kIconsPerRow);
    y = kRowTops[place / kIconsPerRow];
  } else if (place == kBoxPlace) {
    x = 20;
    y = kRowTops[0];
  }
  if (place > progress && place != 1 && place != kBoxPlace) y = kOffScreen;
}


// Only the first frame of a press picks, so holding the button while sliding onto an icon does
// nothing. The box button is tested after place 0 beneath it, and so wins.
void StageSelectPress(StageSelectState& select, const Press& press) {
  if (press.buttonLatch != 0) return;
  for (int k = 0; k <= kBoxPlace; ++k)
    if (pointerIn(select, k, press.mouseX, press.mouseY)) select.clickedIcon = k;
}

void StageSelectStep(StageSelectState& select, Duel& duel, int progress, const Press& press, Language language,
                     Platform& platform) {
  ClearLastBattle(duel);
  FindHoveredPlace(select, press);
  PlaceIcons(select, progress);
  DrawIcons(select, platform);
  FlickerTitleLetters(select, platform);
  DrawTitleLetters(select, language, platform);
  DrawOpponentPortrait(platform, shownStage(select, duel));
}

StageChoice TakeStageChoice(StageSelectState& select) {
  StageChoice choice;
  if (select.clickedIcon >= 1 && select.clickedIcon <= kStageCount) choice.stage = select.clickedIcon;
  else if (select.clickedIcon == kBoxPlace) choice.box = true;
  else return choice;
  select.hoverIcon = select.clickedIcon = 0;
  return choice;
}

}  // namespace zalmoa
