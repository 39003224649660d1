// The battle's drawing steps, called at their places in the battle frame. Together they stack the
// screen's layers bottom to top (numbered as the screen's layer list numbers them); each step shows
// what the rules before it in the frame have just decided. The description panel, layer 9, is drawn
// by the forecast step itself (description_panel.cpp).
#include "app/game_state.h"
#include "battle/background.h"
#include "battle/battle_animations.h"
#include "battle/battle_rules.h"
#include "battle/battle_screen_layers.h"

namespace zalmoa {

// Drawn before the frame's phase work, so the read-outs show the lives and turn as the frame began.
void DrawBattleBackdrop(GameState& game, Platform& platform) {
  DrawBattleBackground(game, platform);  // 1
  DrawNamePlates(platform);              // 2
  DrawColumnWindows(game, platform);     // 3
  DrawNames(game, platform);             // 5
  DrawTurnCounter(game, platform);       // 6
  DrawLifeReadouts(game, platform);      // 6
}

// The card waits for this step because it shows the command chosen in this frame; it lies over the
// windows and beside the names and read-outs, so it still sits at its layer.
void DrawColumnsAndCard(GameState& game, Platform& platform) {
  DrawCardAndPicture(game, platform);  // 4
  DrawUpkeepWalkers(game, platform);   // 7
  DrawColumnTexts(game, platform);     // 8
}

void DrawRowHighlights(GameState& game, Platform& platform) {
  DrawHighlights(game, platform);  // 10
}

void DrawBattleAction(GameState& game, Platform& platform) {
  DrawPhaseAnimations(game, platform);   // 11
  DrawPortraits(game, platform);         // 12
  DrawFieldObject(game, platform);       // 13
  DrawHitMarker(game, platform);         // 14
  DrawTargetRings(game, platform);       // 15
  DrawCancelIcons(game, platform);       // 16
  DrawMashCounter(game, platform);       // 16
  DrawFloatingNumbers(game, platform);   // 17
  DrawMoveOrderLabels(game, platform);   // 18
  DrawSpeechBalloons(game, platform);    // 19
  DrawSkillNameBalloon(game, platform);  // 19
}

// After the end-of-battle checks, so the banner appears in the very frame the battle is lost.
void DrawBattleOverlay(GameState& game, Platform& platform) {
  DrawLifelineSprite(game, platform);  // 20
  DrawDefeatBanner(game, platform);    // 20
  DrawTurnWord(game, platform);        // 21
}

}  // namespace zalmoa
