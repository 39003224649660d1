// The battle log overlay: drawn over the finished battle picture while the player holds Tab or has
// clicked the turn count, never in a frame where neither holds, so the battle looks as it always
// did without it.
#pragma once

#include "battle/screen/battle_screen.h"
#include "platform/platform.h"

namespace zalmoa {

// The turn count at the top, whose click shows or hides the log for a player with only the mouse.
bool onTurnCounter(int x, int y);
// The opponent's row 1..10 under the pointer, 0 for none.
int pointedOpponentRow(int x, int y);
// The log's last lines over the battle; the opponent's row under the pointer shows its card.
void DrawBattleLogOverlay(const ScreenView& view, int mouseX, int mouseY, Platform& platform);

}  // namespace zalmoa
