/*
 * Looks up a stage's opponent by its 1-based number and draws that opponent's portrait.
 */
#include "progress/opponent_roster.h"

namespace zalmoa {

const Opponent* opponentOf(int stage) {
  // Out-of-range stages give null, which turns the portrait draw into a no-op.
  if (stage < 1 || stage > kStageCount) return nullptr;
  return &kOpponentPortraits[stage - 1];
}

void DrawOpponentPortrait(Platform& platform, int stage) {
  if (const Opponent* opponent = opponentOf(stage))
    platform.DrawTile(kRosterPortraitX, kRosterPortraitY, opponent->portraitSheet, opponent->portraitTile);
}

}  // namespace zalmoa
