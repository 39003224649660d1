// The battle's fields as scenario scripts name them ("battle.phase", "player.row.3.ap"); what the
// moving effects keep is visited as decoration.
#pragma once

#include "battle/fx/battle_fx.h"
#include "battle/rules/duel.h"
#include "script/state_paths.h"

namespace zalmoa {

void VisitBattlePaths(Duel& duel, BattleFx& fx, StatePathVisitor& visit);

}  // namespace zalmoa
