/*
 * Maps stage 1..kStageCount to its kOpponentPortraits row, else nullptr.
 */
#include "catalogue/opponent_roster.h"

namespace zalmoa {

const Opponent* opponentOf(int stage) {
  if (stage < 1 || stage > kStageCount) return nullptr;
  return &kOpponentPortraits[stage - 1];
}

}  // namespace zalmoa
