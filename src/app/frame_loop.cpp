#include "app/game.h"
#include "app/game_state.h"
#include "app/key_focus.h"
#include "app/scenes.h"
#include "battle_scene/battle.h"
#include "battle/rules/duel_driver.h"

namespace zalmoa {
namespace {

// The scene table around the duel's frame: the scenes' presses run on every frame the button is
// down, and the steps in the table's fixed order. A scene entered by an earlier step runs in this
// same frame; one entered by a later step waits for the next.
class SceneTable final : public DuelFrameHost {
 public:
  SceneTable(GameState& game, Platform& platform) : game_(game), platform_(platform) {}
  void TakeScenePresses() override {
    for (const SceneRow& row : kScenes)
      if (row.press && game_.scene == row.scene) row.press(game_, platform_);
  }
  void StepScenes() override {
    for (const SceneRow& row : kScenes)
      if (game_.scene == row.scene) row.step(game_, platform_);
  }

 private:
  GameState& game_;
  Platform& platform_;
};

// The duel's frame (duel_driver.h) with the scene table as its host: the battle's bookkeeping and
// press in every scene, the latch, then the scenes; outside a duel its player rows then take the
// arranged column again, whatever the box or a finished battle left there.
void RunScenes(GameState& game, Platform& platform) {
  // A click the options, the help or the lab take never reaches the screen below them.
  const DuelPointer pointer{game.press.mouseX, game.press.mouseY,
                            StepOverlays(game, platform, ButtonDownThisFrame(game, platform.pointer()))};
  if (!pointer.down) game.press.boxEntryGuard = 0;
  GameRuleEnv env(platform, game.fx);
  SceneTable scenes(game, platform);
  RunDuelFrame(game.duel, env, pointer, game.scene == Scene::Battle,
               DuelLatch{game.press.buttonLatch, game.press.lastHoverCue}, scenes);
  if (!DuelHoldsItsColumn(game.scene)) CopyArrangedColumnToDuel(game);
}

void ResolveTransitionScenes(GameState& game) {
  if (game.scene == Scene::BattleWon) {
    game.scene = Scene::Result;
    game.result.timer = 0;
    ApplyProgressRule(game);
  }
  if (game.scene == Scene::LeavingBox) game.scene = Scene::StageSelect;
}

// The mouse's place, or the focus's while the keys have it.
void SamplePointer(GameState& game, Platform& platform) {
  platform.ShowCursor();
  SampleFocusPointer(game, platform.pointer());
}

// The last frame ran; what the player arranged must not be lost with the window.
bool EndSession(GameState& game) {
  SaveSkillBoxOnExit(game);
  return false;
}

}  // namespace

bool RunFrame(GameState& game, Platform& platform) {
  if (!platform.ProcessMessages()) return EndSession(game);
  TakeKeys(game.press, platform.keys(), platform.pad());
  StepKeyFocus(game, platform.pointer());
  platform.Clear();
  RunScenes(game, platform);
  DrawOverlays(game, platform);

  ResolveTransitionScenes(game);
  AdvanceAnimClock(game.anim);
  game.clock = platform.now();
  SamplePointer(game, platform);
  DrawKeyFocus(game, platform);
  if (!platform.ProcessMessages()) return EndSession(game);
  platform.Flip();
  if (platform.escapeDown()) return EndSession(game);
  return true;
}

int RunGame(GameState& game, Platform& platform) {
  if (!StartUp(game, platform)) return -1;
  while (RunFrame(game, platform)) {
  }
  ShutDown(platform);
  return 0;
}

}  // namespace zalmoa
