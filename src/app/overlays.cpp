/*
 * Runs the overlays each frame before the scenes, and draws them after. The options get the first
 * call: when they take the frame, only the press latch is updated. Otherwise the lab, the Tab key
 * and the help follow. swallowedPress is set when an overlay takes a new press and cleared only
 * once the button is up, so the scenes see the button up for the whole of that hold.
 */
#include "app/overlays.h"

#include <array>

#include <algorithm>

#include "app/game_state.h"
#include "app/save_game.h"
#include "battle/screen/battle_log_overlay.h"
#include "catalogue/game_texts.h"
#include "platform/notice_overlay.h"

namespace zalmoa {

namespace {

}  // namespace

bool StepOverlays(GameState& game, Platform& platform, bool buttonDown) {
  OverlayState& o = game.overlays;
  const Press& press = game.press;
  // A new press is the first frame of a hold that no overlay has already taken.
  const bool newPress = buttonDown && press.buttonLatch == 0 && o.swallowedPress == 0;
  if (StepOptions(game, platform, newPress)) {
    if (newPress) o.swallowedPress = 1;
    if (!buttonDown) o.swallowedPress = 0;
    // Once the options have taken a press, this stays false until the button is let go.
    return buttonDown && o.swallowedPress == 0;
  }
  // The lab gets no new press while the help is open, because the help takes it.
  StepBoxLab(game, buttonDown && press.buttonLatch == 0 && o.swallowedPress == 0 && o.help.open == 0);
  o.logKeyHeld = press.keysHeld.has(Key::Tab) ? 1 : 0;
  if (press.pressed(Key::F1)) o.help.open ^= 1;
  if (o.help.open != 0) {
    if (press.pressed(Key::Left) || press.pressed(Key::Up) || press.pressed(Key::PageUp)) TurnHelpPage(o.help, -1);
    if (press.pressed(Key::Right) || press.pressed(Key::Down) || press.pressed(Key::PageDown) ||
        press.pressed(Key::Space) || press.pressed(Key::Enter))
      TurnHelpPage(o.help, 1);
    // The help takes any new press, wherever it lands, so the scenes never see a click made while
    // it is open.
    if (buttonDown && press.buttonLatch == 0 && o.swallowedPress == 0) {
      ClickHelp(o.help, press.mouseX, press.mouseY);
      o.swallowedPress = 1;
    }
  }
  if (!buttonDown) o.swallowedPress = 0;
  return buttonDown && o.swallowedPress == 0;
}

void BattleOverlayPress(GameState& game) {
  // The pin toggles only on the first frame of a hold that is on the turn counter.
  if (game.press.buttonLatch == 0 && onTurnCounter(game.press.mouseX, game.press.mouseY)) game.overlays.logPinned ^= 1;
}

void DrawOverlays(GameState& game, Platform& platform) {
  const OverlayState& o = game.overlays;
  const bool logUp = game.scene == Scene::Battle && (o.logPinned != 0 || o.logKeyHeld != 0);
  const bool labUp = game.scene == Scene::SkillBox && o.labOpen != 0;
  // With nothing up, it returns before the font size is touched.
  if (!logUp && o.help.open == 0 && !labUp && o.options.open == 0) return;
  // Overlays draw at size 12, and the game's own size is put back at the end. The options draw
  // last, so they sit above the others.
  platform.SetFontSize(12);
  if (labUp) DrawBoxLab(game, platform);
  if (logUp) {
    const ScreenView view{game.duel, game.fx, game.screen, game.anim, game.look.language, game.look.blueColour};
    DrawBattleLogOverlay(view, game.press.mouseX, game.press.mouseY, platform);
  }
  if (o.help.open != 0) DrawHelp(o.help, game.look.language, platform);
  if (o.options.open != 0) DrawOptions(game, platform);
  platform.SetFontSize(game.look.fontSize);
}

void NoticeDefeat(const GameState& game, Platform& platform) {
  // Text beyond 160 characters is cut off.
  std::array<char, 160> text{};
  const std::string_view first = phraseOf(Phrase::DefeatNotice1, game.look.language);
  const std::string_view second = phraseOf(Phrase::DefeatNotice2, game.look.language);
  std::size_t at = 0;
  for (const std::string_view part : {first, std::string_view("\n"), second})
    for (const char c : part)
      if (at < text.size()) text[at++] = c;
  platform.ShowNotice({text.data(), at}, NoticeOverlay::kShownFrames * 4);
}

void NoticeHelpAtNewGame(const GameState& game, Platform& platform) {
  // A progress of 1 or less counts as a new game.
  if (game.progress <= 1) platform.ShowNotice(phraseOf(Phrase::HelpPrompt, game.look.language), NoticeOverlay::kShownFrames * 3);
}

}  // namespace zalmoa
