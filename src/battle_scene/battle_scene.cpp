// The battle scene: the duel driver runs the rules in their frame order, and at each of its cuts the
// scene moves and draws the effects, the background and the screen: the layers that show what the
// rules before them have just decided, bottom to top (numbered as the screen's layer list numbers
// them).
#include "battle_scene/battle.h"

#include "background/background.h"
#include "battle/fx/battle_fx.h"
#include "battle/rules/duel_driver.h"
#include "battle/rules/rules.h"
#include "battle/screen/screen_layers.h"

namespace zalmoa {
namespace {

// A battle frame: the records and what the frame brings.
struct BattleFrame {
  const BattleRecords& records;
  const SceneFrame& frame;
};

// The views the draws read; each is const all the way down, so a draw cannot move what it shows.
// What moves, moves in the Step functions called here at their places in the frame.
FxView fxViewOf(const BattleFrame& game) { return FxView{game.records.duel, game.records.fx, game.frame.anim}; }
ScreenView screenViewOf(const BattleFrame& game) {
  return ScreenView{game.records.duel, game.records.fx, game.records.screen,
                    game.frame.anim, game.frame.look.language, game.frame.look.blueColour};
}
BackgroundView backgroundViewOf(const BattleFrame& game) {
  return BackgroundView{game.records.duel, game.records.bg, game.frame.anim};
}

// Drawn before the frame's phase work, so the read-outs show the lives and turn as the frame began.
void ShowBackdrop(const BattleFrame& game, Platform& platform) {
  const BattleRecords& r = game.records;
  const ScreenView screen = screenViewOf(game);
  const BackgroundView background = backgroundViewOf(game);
  StepSky(r.duel, r.bg, platform);
  DrawSky(background, platform);                           // 1
  StepWeather(r.duel, r.bg, platform);
  DrawLandscape(background, platform);                     // 1
  StepBackgroundAfterDrawing(r.duel, r.bg);
  DrawNamePlates(platform);                                // 2
  DrawColumnWindows(screen, platform);                     // 3
  DrawNames(screen, platform);                             // 5
  DrawTurnCounter(screen, platform);                       // 6
  DrawLifeReadouts(screen, platform);                      // 6
}

// The card waits for this step because it shows the command chosen in this frame; it lies over the
// windows and beside the names and read-outs, so it still sits at its layer.
void ShowColumnsAndCard(const BattleFrame& game, Platform& platform) {
  const BattleRecords& r = game.records;
  const FxView fx = fxViewOf(game);
  const ScreenView screen = screenViewOf(game);
  StepCard(r.duel, r.screen);
  DrawCardAndPicture(screen, platform);  // 4
  DrawUpkeepWalkers(fx, platform);       // 7
  StepUpkeepWalkers(r.fx);
  DrawColumnTexts(screen, platform);     // 8
}

void ShowAction(const BattleFrame& game, Platform& platform) {
  const BattleRecords& r = game.records;
  const FxView fx = fxViewOf(game);
  const ScreenView screen = screenViewOf(game);
  StepPhaseAnimations(r.duel, r.fx, r.anim, platform);
  DrawPhaseAnimations(fx, platform);      // 11
  DrawPortraits(screen, platform);        // 12
  StepFieldObject(r.duel, r.screen);
  DrawFieldObject(screen, platform);      // 13
  StepHitMarker(r.duel, r.fx);
  DrawHitMarker(fx, platform);            // 14
  StepOpponentHitPose(r.duel, r.fx);
  DrawTargetRings(screen, platform);      // 15
  DrawCancelIcons(screen, platform);      // 16
  DrawMashCounter(screen, platform);      // 16
  NoticeSnakeHeals(r.duel, r.fx);
  DrawFloatingNumbers(fx, platform);      // 17
  StepFloatingNumbers(r.duel, r.fx);
  DrawMoveOrderLabels(screen, platform);  // 18
  DrawSpeechBalloons(screen, platform);   // 19
  DrawSkillNameShadow(screen, platform);  // 19
  StepSkillNameBalloon(r.duel, r.screen);
  DrawSkillNameBalloon(screen, platform);
}

// After the end-of-battle checks, so the banner appears in the very frame the battle is lost.
void ShowOverlay(const BattleFrame& game, Platform& platform) {
  const ScreenView screen = screenViewOf(game);
  StepLifelineSparkles(game.records.duel, game.records.fx, platform);
  DrawLifelineSprite(fxViewOf(game), platform);  // 20
  DrawDefeatBanner(screen, platform);            // 20
  DrawTurnWord(screen, platform);                // 21
}

// The layers at the driver's cuts. A decided battle leaves for the result (won) or for stage select
// (lost or stalemate) with the menu music back, before the overlay is drawn.
class BattlePainter final : public DuelPainter {
 public:
  BattlePainter(const BattleFrame& game, Platform& platform) : game_(game), platform_(platform) {}
  void AfterOpening() override { ShowBackdrop(game_, platform_); }
  void AfterTurn() override { ShowColumnsAndCard(game_, platform_); }
  void AfterForecast(bool commandForecast) override {
    if (commandForecast) DrawDescriptionPanel(screenViewOf(game_), platform_);  // 9
    DrawHighlights(screenViewOf(game_), platform_);                             // 10
  }
  void AfterAction() override { ShowAction(game_, platform_); }
  void AfterEnd(DuelOutcome decided) override {
    if (decided != DuelOutcome::Undecided) platform_.PlayMusic(Music::M1, true);
    ShowOverlay(game_, platform_);
  }

 private:
  const BattleFrame& game_;
  Platform& platform_;
};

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

void StartBattle(const BattleRecords& battle, const SceneFrame& frame, Platform& platform, int stage,
                 const ColumnSkills& arranged, const ColumnSkills& dealtDeck) {
  GameRuleEnv env(platform, battle.fx);
  platform.StopMusic(Music::M1);
  StartDuel(battle.duel, env, stage, arranged, dealtDeck);
  // The background draws from the cosmetic stream only, so it may follow the rules' draws.
  GenerateBattleBackground(battle.bg, battle.duel, frame.clock, platform);
  ResetFxForBattle(battle.fx);
}

Scene BattleStep(const BattleRecords& records, const SceneFrame& frame, Platform& platform) {
  const BattleFrame game{records, frame};
  GameRuleEnv env(platform, records.fx);
  BattlePainter painter(game, platform);
  const DuelPointer pointer{frame.press.mouseX, frame.press.mouseY, frame.press.buttonLatch != 0};
  switch (StepBattle(records.duel, env, pointer, painter)) {
    case DuelOutcome::Won: return Scene::BattleWon;
    case DuelOutcome::Lost: return Scene::StageSelect;
    case DuelOutcome::Undecided: break;
  }
  return Scene::Battle;
}

}  // namespace zalmoa
