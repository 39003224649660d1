#include "app/overlays.h"

#include "app/game_state.h"
#include "battle/screen/battle_log_overlay.h"

namespace zalmoa {

void BattleOverlayPress(GameState& game) {
  if (game.press.buttonLatch == 0 && onTurnCounter(game.press.mouseX, game.press.mouseY)) game.overlays.logPinned ^= 1;
}

void DrawOverlays(GameState& game, Platform& platform) {
  const bool logUp = game.overlays.logPinned != 0 || game.overlays.logKeyHeld != 0;
  if (game.scene != Scene::Battle || !logUp) return;
  platform.SetFontSize(12);
  const ScreenView view{game.duel, game.fx, game.screen, game.anim, game.look.language, game.look.blueColour};
  DrawBattleLogOverlay(view, game.press.mouseX, game.press.mouseY, platform);
  platform.SetFontSize(game.look.fontSize);
}

}  // namespace zalmoa
