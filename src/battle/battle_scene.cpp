#include "app/game_state.h"
#include "app/scenes.h"

namespace zalmoa {

void BattleBookkeeping(GameState& game) {
  for (int i = 0; i < 10; ++i) game.battle.mirrorColumn[i] = game.player.column[i].skill;
  game.battle.turnOdd = game.battle.turn % 2 != 0 ? 1 : 0;
}

void BattlePress(GameState&, Platform&) {}
void BattleStep(GameState&, Platform&) {}

}  // namespace zalmoa
