#include "app/game.h"
#include "app/game_state.h"
#include "app/scenes.h"

namespace zalmoa {
namespace {

// The press handlers run on every frame the button is down; the latch marks the press edge.
void SampleMouseButton(GameState& game, Platform& platform) {
  if (platform.pointer().leftDown) {
    BattlePressInEveryScene(game, platform);
    for (const SceneRow& row : kScenes)
      if (row.press && game.scene == row.scene) row.press(game, platform);
    if (game.press.buttonLatch == 0) game.press.buttonLatch = 1;
  } else {
    game.press.buttonLatch = 0;
    game.press.lastHoverCue = 0;
    game.press.boxEntryGuard = 0;
  }
}

// Fixed order. A scene entered by an earlier step runs in this same frame; one entered by a later
// step waits for the next.
void RunSceneSteps(GameState& game, Platform& platform) {
  for (const SceneRow& row : kScenes)
    if (game.scene == row.scene) row.step(game, platform);
}

void ResolveTransitionScenes(GameState& game, Platform& platform) {
  if (game.scene == Scene::BattleWon) {
    game.scene = Scene::Result;
    game.duel.battle.phaseTimer = 0;
    ApplyProgressRule(game);
  }
  if (game.scene == Scene::LeavingBox) game.scene = Scene::StageSelect;
}

void SamplePointer(GameState& game, Platform& platform) {
  platform.ShowCursor();
  const PointerState pointer = platform.pointer();
  game.press.mouseX = pointer.x;
  game.press.mouseY = pointer.y;
}

// The last frame ran; what the player arranged must not be lost with the window.
bool EndSession(GameState& game) {
  SaveSkillBoxOnExit(game);
  return false;
}

}  // namespace

bool RunFrame(GameState& game, Platform& platform) {
  if (!platform.ProcessMessages()) return EndSession(game);
  platform.Clear();
  BattleBookkeeping(game);
  SampleMouseButton(game, platform);
  RunSceneSteps(game, platform);

  ResolveTransitionScenes(game, platform);
  AdvanceAnimClock(game.anim);
  game.clock = platform.now();
  SamplePointer(game, platform);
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
