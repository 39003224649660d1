/*
 * Hands a StatePathVisitor the battle's phase, timer, turn and stage, every row's skill and AP for
 * both sides, and both sides' lives, each passed by reference under a dotted path name.
 */
#include "app/game_state.h"
#include "app/state_paths.h"

namespace zalmoa {

void VisitBattlePaths(GameState& game, StatePathVisitor& visit) {
  BattleState& b = game.battle;
  visit.Field("battle.phase", b.phase);
  visit.Field("battle.phaseTimer", b.phaseTimer);
  visit.Field("battle.turn", b.turn);
  visit.Field("battle.turnOdd", b.turnOdd);
  visit.Field("battle.stage", b.stage);
  visit.Field("battle.stageFought", b.stageFought);
  // Paths count rows from 1 while the column counts from 0, so row r is column[r - 1]:
  // "player.row.3.ap" reaches column[2].
  for (int r = 1; r <= 10; ++r) {
    visit.Indexed("player.row.%d.skill", r, game.player.column[r - 1].skill);
    visit.Indexed("player.row.%d.ap", r, game.player.column[r - 1].ap);
    visit.Indexed("opponent.row.%d.skill", r, game.opponent.column[r - 1].skill);
    visit.Indexed("opponent.row.%d.ap", r, game.opponent.column[r - 1].ap);
  }
  visit.Field("player.life", game.player.life);
  visit.Field("player.maxLife", game.player.maxLife);
  visit.Field("opponent.life", game.opponent.life);
  visit.Field("opponent.maxLife", game.opponent.maxLife);
}

}  // namespace zalmoa
