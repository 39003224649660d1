// The battle's fields as scenario scripts name them ("battle.phase", "player.row.3.ap"); what the
// moving effects keep is visited as decoration.
#pragma once

#include <functional>

#include "battle/fx/battle_fx.h"
#include "battle/rules/duel.h"
#include "script/state_paths.h"

namespace zalmoa {

// The duel's fields that other scenes keep while they run, under the duel's names: the intro and the
// result screen count on clocks of their own where the duel has its phase timer, and stage select
// shows the stage pointed at where the duel has its stage. An owner left empty is the duel's field.
struct SharedDuelFields {
  FieldOwner phaseTimer;
  FieldOwner stage;
  // The player's skill in a row (1..10), and the skill the duel started with there: the arranged
  // column outside a battle is no record of the duel's, yet scripts name it by the player's rows.
  std::function<int&(int row, FieldAccess)> playerSkill;
  std::function<int&(int row, FieldAccess)> startingSkill;
};

void VisitBattlePaths(Duel& duel, BattleFx& fx, StatePathVisitor& visit, const SharedDuelFields& shared = {});

}  // namespace zalmoa
