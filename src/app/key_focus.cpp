#include "app/key_focus.h"

#include <cstdlib>

#include "app/game_state.h"
#include "battle/layout.h"
#include "battle/rules/rules.h"
#include "box/box_layout.h"
#include "catalogue/opponent_roster.h"

namespace zalmoa {
namespace {

enum class Direction { Up, Down, Left, Right };

// The battle: the player's rows, then the middle column's rows when the command takes one, then
// the target buttons the chosen command can be started on.
void AddBattleTargets(const Duel& duel, FocusTargets& targets) {
  const BattleState& b = duel.battle;
  // Short of the click area's right end, so the frame leaves the row's AP readable.
  const int columnWidth = kColumnClickRight - kColumnClickLeft - 15;
  for (int row = 1; row <= kRowCount; ++row)
    targets.Add({kColumnClickLeft, columnRowTop(row), columnWidth, kRowPitch, FocusKind::Row, row});
  if (b.commandKind == CommandKind::SlotTarget)
    for (int row = 1; row <= std::max(1, b.playerFilledRows) && row <= kRowCount; ++row)
      targets.Add({b.middleColumnX + kColumnClickLeft, columnRowTop(row), columnWidth, kRowPitch, FocusKind::MiddleRow,
                   row});
  const struct {
    TargetButton button;
    int x, y;
  } buttons[] = {{TargetButton::Self, kPlayerPortraitX, kPortraitY},
                 {TargetButton::Opponent, kOpponentPortraitX, kPortraitY},
                 {TargetButton::Field, kFieldCornerX, kFieldCornerY}};
  for (const auto& button : buttons)
    if (ButtonServes(button.button, b.commandKind))
      targets.Add({button.x, button.y, kButtonSize, kButtonSize, FocusKind::Target, static_cast<int>(button.button)});
}

// The box: the column's ten rows, the four columns of the box, and the return button.
void AddBoxTargets(FocusTargets& targets) {
  using namespace box_layout;
  for (int row = 1; row <= kRowCount; ++row) targets.Add({20, 110 + 20 * row, 125, 20, FocusKind::Row, row});
  for (int column = 0; column < kBoxColumns; ++column)
    for (int line = 1; line <= kSlotsPerColumn; ++line)
      targets.Add({137 + 124 * column, 110 + 20 * line, 120, 20, FocusKind::BoxSlot, slotAt(column, line)});
  targets.Add({6, 448, 126, 32, FocusKind::ReturnButton, 0});
}

// Stage select: the open stages in order, then the box button.
void AddStageSelectTargets(const StageSelectState& select, FocusTargets& targets) {
  for (int stage = 1; stage <= kStageCount; ++stage) {
    const int x = select.iconX[static_cast<std::size_t>(stage)], y = select.iconY[static_cast<std::size_t>(stage)];
    if (y != kOffScreen) targets.Add({x, y, kIconSize, kIconSize, FocusKind::Stage, stage});
  }
  targets.Add({select.iconX[kBoxPlace], select.iconY[kBoxPlace], kIconSize, kIconSize, FocusKind::BoxButton, 0});
}

// The nearest element that lies that way, a step across the way counting double.
int Neighbour(const FocusTargets& targets, int from, Direction direction) {
  const FocusTarget& at = targets.items[static_cast<std::size_t>(from)];
  int best = -1, bestScore = 0;
  for (int i = 0; i < targets.count; ++i) {
    if (i == from) continue;
    const FocusTarget& t = targets.items[static_cast<std::size_t>(i)];
    const int dx = t.pressX() - at.pressX(), dy = t.pressY() - at.pressY();
    int along = 0, across = 0;
    switch (direction) {
      case Direction::Up: along = -dy, across = dx; break;
      case Direction::Down: along = dy, across = dx; break;
      case Direction::Left: along = -dx, across = dy; break;
      case Direction::Right: along = dx, across = dy; break;
    }
    if (along <= 0) continue;
    const int score = along + 2 * std::abs(across);
    if (best < 0 || score < bestScore) best = i, bestScore = score;
  }
  return best < 0 ? from : best;
}

// Which way the keys, the pad's directions or a stick newly pushed ask the focus to go, if any.
bool DirectionAsked(const Press& press, KeyFocus& focus, Direction& direction) {
  const struct {
    Key key, alternative;
    PadButton pad;
    Direction direction;
  } ways[] = {{Key::Up, Key::W, PadButton::DpadUp, Direction::Up},
              {Key::Down, Key::S, PadButton::DpadDown, Direction::Down},
              {Key::Left, Key::A, PadButton::DpadLeft, Direction::Left},
              {Key::Right, Key::D, PadButton::DpadRight, Direction::Right}};
  bool asked = false;
  for (const auto& way : ways)
    if (press.pressed(way.key) || press.pressed(way.alternative) || press.pressed(way.pad)) {
      direction = way.direction;
      asked = true;
    }
  // The stick past its dead zone (the platform reads it as 0 within) points the way it leans most.
  const int x = press.pad.axis(PadAxis::LeftX), y = press.pad.axis(PadAxis::LeftY);
  int stick = 0;
  if (x != 0 || y != 0) {
    const Direction leans = std::abs(x) >= std::abs(y) ? (x > 0 ? Direction::Right : Direction::Left)
                                                         : (y > 0 ? Direction::Down : Direction::Up);
    stick = 1 + static_cast<int>(leans);
  }
  if (stick != 0 && stick != focus.stickDirection) {
    direction = static_cast<Direction>(stick - 1);
    asked = true;
  }
  focus.stickDirection = stick;
  return asked;
}

constexpr Key kRowKeys[kRowCount] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                                     Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0};

// Puts the focus on an element and asks for its press in the next frame, once the pointer is there.
bool JumpAndPress(KeyFocus& focus, const FocusTargets& targets, FocusKind kind, int number) {
  const int found = targets.Find(kind, number);
  if (found < 0) return false;
  focus.index = found;
  focus.kind = kind;
  focus.number = number;
  focus.shown = true;
  focus.pressNext = true;
  return true;
}

// The focus back on the element it was on when that is still there (the targets change with the
// chosen command), else on the nearest place in the order.
void Settle(KeyFocus& focus, const FocusTargets& targets) {
  if (targets.count == 0) return;
  const int found = targets.Find(focus.kind, focus.number);
  if (found >= 0) focus.index = found;
  if (focus.index >= targets.count) focus.index = targets.count - 1;
  if (focus.index < 0) focus.index = 0;
  const FocusTarget& at = targets.items[static_cast<std::size_t>(focus.index)];
  focus.kind = at.kind;
  focus.number = at.number;
}

}  // namespace

int FocusTargets::Find(FocusKind kind, int number) const {
  for (int i = 0; i < count; ++i)
    if (items[static_cast<std::size_t>(i)].kind == kind && items[static_cast<std::size_t>(i)].number == number) return i;
  return -1;
}

void CollectFocusTargets(const GameState& game, FocusTargets& targets) {
  targets.count = 0;
  switch (game.scene) {
    case Scene::Battle: AddBattleTargets(game.duel, targets); break;
    case Scene::SkillBox: AddBoxTargets(targets); break;
    case Scene::StageSelect: AddStageSelectTargets(game.select, targets); break;
    default: break;
  }
}

void StepKeyFocus(GameState& game, PointerState realPointer) {
  KeyFocus& focus = game.focus;
  const Press& press = game.press;
  focus.pressNow = focus.pressNext;
  focus.pressNext = false;
  // The mouse moved: it has the pointer again.
  if (focus.realKnown && (realPointer.x != focus.realX || realPointer.y != focus.realY)) {
    focus.shown = false;
    focus.pressNow = false;
  }
  focus.realKnown = true;
  focus.realX = realPointer.x;
  focus.realY = realPointer.y;
  // The help's pages, the lab and the options take the arrows and Enter while they are open.
  if (game.overlays.help.open != 0 || game.overlays.labOpen != 0 || game.overlays.options.open != 0) {
    focus.pressNow = false;
    return;
  }

  FocusTargets targets;
  CollectFocusTargets(game, targets);
  Direction direction{};
  const bool move = DirectionAsked(press, focus, direction);
  if (targets.count == 0) return;
  if (focus.shown) Settle(focus, targets);

  for (int row = 1; row <= kRowCount; ++row)
    if (press.pressed(kRowKeys[row - 1]) && JumpAndPress(focus, targets, FocusKind::Row, row)) return;
  if ((press.pressed(Key::Backspace) || press.pressed(PadButton::B)) &&
      JumpAndPress(focus, targets, FocusKind::ReturnButton, 0))
    return;

  const bool confirm = press.pressed(Key::Enter) || press.pressed(Key::Space) || press.pressed(PadButton::A);
  // In battle Tab holds up the battle log instead.
  const bool next = press.pressed(Key::Tab) && game.scene != Scene::Battle;
  // The first key only shows where the focus is.
  if (!focus.shown) {
    focus.shown = move || next || confirm;
    if (focus.shown) Settle(focus, targets);
    return;
  }
  if (move) focus.index = Neighbour(targets, focus.index, direction);
  if (next) focus.index = (focus.index + 1) % targets.count;
  focus.kind = targets.items[static_cast<std::size_t>(focus.index)].kind;
  focus.number = targets.items[static_cast<std::size_t>(focus.index)].number;
  if (confirm) focus.pressNow = true;
}

bool ButtonDownThisFrame(const GameState& game, PointerState realPointer) {
  return realPointer.leftDown || game.focus.pressNow;
}

void SampleFocusPointer(GameState& game, PointerState realPointer) {
  KeyFocus& focus = game.focus;
  if (focus.scene != game.scene) {
    focus.scene = game.scene;
    focus.index = 0;
    focus.number = -1;  // nothing to find: the first element
    focus.pressNext = false;
  }
  FocusTargets targets;
  CollectFocusTargets(game, targets);
  if (!focus.shown) {
    game.press.mouseX = realPointer.x;
    game.press.mouseY = realPointer.y;
    return;
  }
  // A screen without elements (the intro, the result) keeps the pointer where it was.
  if (targets.count == 0) return;
  Settle(focus, targets);
  const FocusTarget& at = targets.items[static_cast<std::size_t>(focus.index)];
  game.press.mouseX = at.pressX();
  game.press.mouseY = at.pressY();
}

// A two-pixel frame in the colours of the game's highlights, drawn over the picture.
void DrawKeyFocus(const GameState& game, Platform& platform) {
  const KeyFocus& focus = game.focus;
  if (!focus.shown || game.overlays.help.open != 0 || game.overlays.labOpen != 0 || game.overlays.options.open != 0)
    return;
  FocusTargets targets;
  CollectFocusTargets(game, targets);
  if (focus.index < 0 || focus.index >= targets.count) return;
  const int found = targets.Find(focus.kind, focus.number);
  const FocusTarget& t = targets.items[static_cast<std::size_t>(found >= 0 ? found : focus.index)];
  constexpr Colour kOuter{40, 20, 0}, kInner{255, 220, 60};
  const int x1 = t.x - 2, y1 = t.y - 2, x2 = t.x + t.w + 2, y2 = t.y + t.h + 2;
  platform.SetBlend(BlendMode::None, 0);
  const auto frame = [&](int inset, int thickness, Colour colour) {
    const int a = x1 + inset, b = y1 + inset, c = x2 - inset, d = y2 - inset;
    platform.DrawBox(a, b, c, b + thickness, colour);
    platform.DrawBox(a, d - thickness, c, d, colour);
    platform.DrawBox(a, b, a + thickness, d, colour);
    platform.DrawBox(c - thickness, b, c, d, colour);
  };
  frame(0, 1, kOuter);
  frame(1, 2, kInner);
  frame(3, 1, kOuter);
}

}  // namespace zalmoa
