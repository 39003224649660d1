#include "app/game_paths.h"

#include "app/game_state.h"
#include "app/scenes.h"
#include "background/background_names.h"
#include "battle_scene/battle_paths.h"
#include "box/box_paths.h"
#include "game/scene_names.h"
#include "progress/progress_paths.h"

namespace zalmoa {
namespace {

void VisitShellPaths(GameState& game, StatePathVisitor& visit);

// The scenes that keep what the duel kept before them answer to its names while they run, so that
// scripts and recordings find each value where they always found it: the phase timer is the intro's
// and the result's clock while those run, and the stage reads as the one pointed at on stage select
// while no duel is under way (the box opened from it included), until then the duel's. A script
// that sets the stage there sets the duel's, as choosing a stage would, and the portrait shows it
// until the pointer finds another.
// The player's skills are the duel's own while it holds its column (the intro and the battle);
// elsewhere a script that sets them arranges the column, and the duel's copy follows at once.
SharedDuelFields SharedFieldsOf(GameState& game) {
  return SharedDuelFields{
      .phaseTimer = [&game](FieldAccess) -> int& {
        if (game.scene == Scene::StageIntro) return game.intro.timer;
        if (game.scene == Scene::Result) return game.result.timer;
        return game.duel.battle.phaseTimer;
      },
      .stage = [&game](FieldAccess access) -> int& {
        const bool duelUnderWay = game.scene == Scene::StageIntro || game.scene == Scene::Battle ||
                                  game.scene == Scene::BattleWon || game.scene == Scene::Result;
        if (!duelUnderWay && access == FieldAccess::Write) game.select.pointedStage = 0;
        return duelUnderWay || game.select.pointedStage == 0 ? game.duel.battle.stage : game.select.pointedStage;
      },
      .playerSkill = [&game](int row, FieldAccess access) -> int& {
        const auto k = static_cast<std::size_t>(row - 1);
        if (access == FieldAccess::Write && !DuelHoldsItsColumn(game.scene)) return game.arrangedColumn[k];
        return game.duel.player.row(row).skill;
      },
      // While a duel holds its column, the arranged column is the one it started with, so a script
      // that sets the starting skill sets the arrangement as well.
      .startingSkill = [&game](int row, FieldAccess access) -> int& {
        const auto k = static_cast<std::size_t>(row - 1);
        if (access == FieldAccess::Copy && DuelHoldsItsColumn(game.scene)) return game.arrangedColumn[k];
        return game.duel.battle.startingColumn[k];
      },
  };
}

}  // namespace

void VisitStatePaths(GameState& game, StatePathVisitor& visit) {
  VisitShellPaths(game, visit);
  VisitProgressPaths(game.select, game.result, visit);
  VisitBoxPaths(game.box, game.boxScreen, visit);
  VisitBattlePaths(game.duel, game.fx, visit, SharedFieldsOf(game));
  // The landscape behind a duel is scenery through and through.
  const StatePathVisitor::Decoration scenery(visit);
  VisitBackgroundPaths(game.bg, visit);
}

namespace {

void VisitShellPaths(GameState& game, StatePathVisitor& visit) {
  visit.Field("scene", game.scene);
  visit.Field("mouseX", game.press.mouseX);
  visit.Field("mouseY", game.press.mouseY);
  visit.Field("buttonLatch", game.press.buttonLatch);
  visit.Field("lastHoverCue", game.press.lastHoverCue);
  visit.Field("boxEntryGuard", game.press.boxEntryGuard);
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

}  // namespace

std::vector<StateField> CollectStateFields(GameState& game) {
  return CollectFieldsOf([&game](StatePathVisitor& visit) { VisitStatePaths(game, visit); });
}

}  // namespace zalmoa
