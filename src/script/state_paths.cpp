#include "script/state_paths.h"

#include <cstdio>

#include "game/game_state.h"

namespace zalmoa {

void StatePathVisitor::Indexed(const char* pattern, int index, int& value) {
  char name[96];
  std::snprintf(name, sizeof name, pattern, index);
  Field(name, value);
}

void VisitStatePaths(GameState& game, StatePathVisitor& visit) {
  VisitShellPaths(game, visit);
  VisitProgressPaths(game, visit);
  VisitBoxPaths(game, visit);
  VisitBattlePaths(game, visit);
  // The landscape behind a duel is scenery through and through.
  const StatePathVisitor::Decoration scenery(visit);
  VisitBackgroundPaths(game.bg, visit);
}

void VisitShellPaths(GameState& game, StatePathVisitor& visit) {
  visit.Field("scene", game.scene);
  visit.Field("mouseX", game.mouseX);
  visit.Field("mouseY", game.mouseY);
  visit.Field("buttonLatch", game.buttonLatch);
  visit.Field("lastHoverCue", game.lastHoverCue);
  visit.Field("boxEntryGuard", game.boxEntryGuard);
  visit.Field("progress", game.progress);
  visit.Field("clock.year", game.clock.year);
  visit.Field("clock.month", game.clock.month);
  visit.Field("clock.day", game.clock.day);
  visit.Field("clock.hour", game.clock.hour);
  visit.Field("clock.minute", game.clock.minute);
  visit.Field("clock.second", game.clock.second);
  visit.Field("anim.blink", game.anim.blink);
  visit.Field("anim.blinkTimer", game.anim.blinkTimer);
  visit.Field("anim.pulse", game.anim.pulse);
  visit.Field("anim.pulseFalling", game.anim.pulseFalling);
  visit.Field("anim.step4", game.anim.step4);
  visit.Field("anim.step2", game.anim.step2);
  visit.Field("anim.step2Slow", game.anim.step2Slow);
  visit.Field("anim.step3Slow", game.anim.step3Slow);
  visit.Field("anim.bob", game.anim.bob);
  visit.Field("anim.spin", game.anim.spin);
}

}  // namespace zalmoa
