// The battle scene: the one place that calls the rules, the moving effects, the background and the
// screen, in the frame order. The rules run in five steps; between them the screen draws the layers
// that show what the rules before them have just decided, bottom to top (numbered as the screen's
// layer list numbers them).
#include "app/scenes.h"
#include "background/background.h"
#include "battle/battle.h"
#include "battle/fx/battle_fx.h"
#include "battle/rules/rules.h"
#include "battle/screen/screen_layers.h"
#include "game/game_state.h"

namespace zalmoa {
namespace {

FxView fxViewOf(GameState& game) { return FxView{game.duel, game.fx, game.anim}; }
ScreenView screenViewOf(GameState& game) {
  return ScreenView{game.duel, game.fx, game.screen, game.anim, game.language, game.blueColour};
}
BackgroundView backgroundViewOf(GameState& game) {
  return BackgroundView{game.duel, game.bg, game.anim, game.skyColour, game.clock};
}

// Drawn before the frame's phase work, so the read-outs show the lives and turn as the frame began.
void DrawBattleBackdrop(GameState& game, Platform& platform) {
  const ScreenView screen = screenViewOf(game);
  DrawBattleBackground(backgroundViewOf(game), platform);  // 1
  DrawNamePlates(platform);                                // 2
  DrawColumnWindows(screen, platform);                     // 3
  DrawNames(screen, platform);                             // 5
  DrawTurnCounter(screen, platform);                       // 6
  DrawLifeReadouts(screen, platform);                      // 6
}

// The card waits for this step because it shows the command chosen in this frame; it lies over the
// windows and beside the names and read-outs, so it still sits at its layer.
void DrawColumnsAndCard(GameState& game, Platform& platform) {
  const FxView fx = fxViewOf(game);
  const ScreenView screen = screenViewOf(game);
  StepCard(game.duel, game.screen);
  DrawCardAndPicture(screen, platform);  // 4
  DrawUpkeepWalkers(fx, platform);       // 7
  StepUpkeepWalkers(fx);
  DrawColumnTexts(screen, platform);     // 8
}

void DrawBattleAction(GameState& game, Platform& platform) {
  const FxView fx = fxViewOf(game);
  const ScreenView screen = screenViewOf(game);
  DrawPhaseAnimations(fx, platform);      // 11
  DrawPortraits(screen, platform);        // 12
  StepFieldObject(game.duel, game.screen);
  DrawFieldObject(screen, platform);      // 13
  StepHitMarker(fx);
  DrawHitMarker(fx, platform);            // 14
  StepOpponentHitPose(fx);
  DrawTargetRings(screen, platform);      // 15
  DrawCancelIcons(screen, platform);      // 16
  DrawMashCounter(screen, platform);      // 16
  NoticeSnakeHeals(fx);
  DrawFloatingNumbers(fx, platform);      // 17
  StepFloatingNumbers(fx);
  DrawMoveOrderLabels(screen, platform);  // 18
  DrawSpeechBalloons(screen, platform);   // 19
  DrawSkillNameShadow(screen, platform);  // 19
  StepSkillNameBalloon(game.duel, game.screen);
  DrawSkillNameBalloon(screen, platform);
}

// After the end-of-battle checks, so the banner appears in the very frame the battle is lost.
void DrawBattleOverlay(GameState& game, Platform& platform) {
  const ScreenView screen = screenViewOf(game);
  DrawLifelineSprite(fxViewOf(game), platform);  // 20
  DrawDefeatBanner(screen, platform);            // 20
  DrawTurnWord(screen, platform);                // 21
}

// A decided battle leaves for the result (won) or for stage select (lost or stalemate).
void LeaveDecidedBattle(GameState& game, Platform& platform) {
  if (game.duel.outcome == DuelOutcome::Undecided) return;
  const Scene next = game.duel.outcome == DuelOutcome::Won ? Scene::BattleWon : Scene::StageSelect;
  game.duel.outcome = DuelOutcome::Undecided;
  EndBattle(game);
  platform.PlayMusic(Music::M1, true);
  game.scene = next;
}

}  // namespace

void GameRuleEnv::Play(Cue cue) {
  switch (cue) {
    case Cue::Strike: platform_.PlaySound(Sound::Smoke00); return;
    case Cue::Nullified: platform_.PlaySound(Sound::Buble02); return;
    case Cue::Heal: platform_.PlaySound(Sound::Pyoro57a); return;
    case Cue::Gear: platform_.PlaySound(Sound::Mecha10); return;
    case Cue::Click: platform_.PlaySound(Sound::Bosu10c); return;
    case Cue::BattleMusicStops: platform_.StopMusic(Music::N28); return;
  }
}

void StartBattle(GameState& game, Platform& platform, int stage, const std::array<SkillId, 10>& dealtDeck) {
  GameRuleEnv env(platform, game.fx);
  platform.StopMusic(Music::M1);
  StartDuel(game.duel, env, stage, dealtDeck);
  // The background draws from the cosmetic stream only, so it may follow the rules' draws.
  GenerateBattleBackground(backgroundViewOf(game), platform);
  game.box.newMark.fill(0);  // the rewards of the last result are no longer new
  game.scene = Scene::StageIntro;
  ResetFxForBattle(game.fx);
}

void EndBattle(GameState& game) { EndDuel(game.duel); }

void BattleBookkeeping(GameState& game) { BeginDuelFrame(game.duel); }

void BattlePress(GameState& game, Platform& platform) {
  GameRuleEnv env(platform, game.fx);
  const BattlePointer press{game.mouseX, game.mouseY, game.buttonLatch == 0, game.scene == Scene::Battle};
  SamplePressForBattle(game.duel, env, press, game.lastHoverCue);
}

void BattleStep(GameState& game, Platform& platform) {
  GameRuleEnv env(platform, game.fx);
  Duel& duel = game.duel;
  // The press handler only runs while the button is down; on release the hold ends here.
  if (game.buttonLatch == 0) ReleaseButton(duel);
  StepDuelOpening(duel, env);
  DrawBattleBackdrop(game, platform);
  StepDuelTurn(duel, env);
  DrawColumnsAndCard(game, platform);
  if (StepDuelForecast(duel, env)) DrawDescriptionPanel(screenViewOf(game), platform);  // 9
  DrawHighlights(screenViewOf(game), platform);                                          // 10
  StepDuelAction(duel, env, game.mouseX, game.mouseY);
  DrawBattleAction(game, platform);
  StepDuelEnd(duel, env);
  LeaveDecidedBattle(game, platform);
  DrawBattleOverlay(game, platform);
}

}  // namespace zalmoa
