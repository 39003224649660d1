/*
 * Connects each scene's press and step to the table the frame loop walks, handing the scene
 * modules bundles of GameState members (battle, frame, box and result records) and turning what
 * they report into scene changes. The battle step's result becomes the scene directly. Stage
 * select's choice either starts a battle or opens the box. The intro and result steps move on once
 * they report done. It also copies the arranged column down into the duel and saves at the points
 * where progress or the arrangement changes.
 */
#include "app/scenes.h"

#include "app/game_state.h"
#include "app/save_game.h"
#include "battle_scene/battle.h"
#include "battle/rules/rules.h"
#include "box/skill_box_screen.h"
#include "progress/result_screen.h"
#include "progress/stage_decks.h"
#include "progress/stage_intro.h"
#include "progress/stage_select.h"

namespace zalmoa {
namespace {

// Each bundle groups only the GameState members one module takes; BoxRecords also carries the
// duel, which the box works with alongside the arranged column.
BattleRecords battleOf(GameState& game) { return BattleRecords{game.duel, game.fx, game.bg, game.screen, game.anim}; }
SceneFrame frameOf(GameState& game) { return SceneFrame{game.press, game.anim, game.clock, game.look}; }
BoxRecords boxOf(GameState& game) { return BoxRecords{game.box, game.boxScreen, game.arrangedColumn, game.duel}; }

void BattleScenePress(GameState& game, Platform&) { BattleOverlayPress(game); }

void BattleSceneStep(GameState& game, Platform& platform) {
  game.scene = BattleStep(battleOf(game), frameOf(game), platform);
  // Only a battle step that lands on StageSelect calls NoticeDefeat; any other returned scene,
  // Battle included, goes on without it.
  if (game.scene == Scene::StageSelect) NoticeDefeat(game, platform);
}

void StageSelectScenePress(GameState& game, Platform&) { StageSelectPress(game.select, game.press); }

// A clicked stage deals its opponent's deck and starts the battle behind the intro; the box button
// opens the box.
void StageSelectSceneStep(GameState& game, Platform& platform) {
  StageSelectStep(game.select, game.duel, game.progress, game.press, game.look.language, platform);
  // A stage of 0 means no stage was clicked this frame; only then is the box button looked at.
  const StageChoice choice = TakeStageChoice(game.select);
  if (choice.stage != 0) {
    GameRuleEnv env(platform, game.fx);
    // The dealt deck depends on both the chosen stage and current progress, drawn through the rule
    // environment built from this frame's platform and effects.
    const auto deck = DealDeck(choice.stage, game.progress, env);
    StartBattle(game, platform, choice.stage, deck);
    // Both box cursors go back to 0, so the next visit to the box starts at its first row and box.
    game.boxScreen.rowCursor = 0;
    game.boxScreen.boxCursor = 0;
  } else if (choice.box) {
    OpenSkillBox(game, platform);
  }
}

void SkillBoxSceneStep(GameState& game, Platform& platform) {
  SkillBoxStep(boxOf(game), game.press, game.anim, game.look, platform);
}

void StageIntroSceneStep(GameState& game, Platform& platform) {
  // The intro step returns true once it is over; the duel keeps its own column through both
  // StageIntro and Battle.
  if (StageIntroStep(game.intro, game.duel.battle, game.look, platform)) game.scene = Scene::Battle;
}

void ResultSceneStep(GameState& game, Platform& platform) {
  const ResultRecords records{game.result, game.box, game.duel.battle, game.select};
  const ResultFrame frame = ResultStep(records, game.anim, game.look.language, platform);
  // The save happens in the frame the rewards are counted; if done comes in that same frame, the
  // save still runs before the scene changes.
  if (frame.rewardsCounted) SaveGame(game);
  if (frame.done) game.scene = Scene::StageSelect;
}

}  // namespace

// Worked example of the fixed order: a battle step returning StageSelect lets the StageSelect row
// run in the same frame, and a stage chosen there sets StageIntro, which lies below, so the
// intro's first step also runs that frame.
const std::array<SceneRow, 5> kScenes = {{
    // scene              press                  step
    {Scene::Battle,       BattleScenePress,      BattleSceneStep},
    {Scene::StageSelect,  StageSelectScenePress, StageSelectSceneStep},
    {Scene::SkillBox,     SkillBoxPress,         SkillBoxSceneStep},
    {Scene::StageIntro,   nullptr,               StageIntroSceneStep},
    {Scene::Result,       nullptr,               ResultSceneStep},
}};

void StartBattle(GameState& game, Platform& platform, int stage, const std::array<SkillId, 10>& dealtDeck) {
  StartBattle(battleOf(game), frameOf(game), platform, stage, game.arrangedColumn, dealtDeck);
  game.box.newMark.fill(0);  // the rewards of the last result are no longer new
  game.select.pointedStage = 0;  // back on stage select, the portrait is the stage fought
  // Resetting the timer makes the intro play from its start on every battle, not from where the
  // last one stopped.
  game.intro.timer = 0;
  game.scene = Scene::StageIntro;
}

void CopyArrangedColumnToDuel(GameState& game) {
  // Rows are numbered from 1, while the column is indexed from 0: row 1 takes arrangedColumn[0],
  // and row kRowCount takes the last entry.
  for (int row = 1; row <= kRowCount; ++row) game.duel.player.row(row).skill = game.arrangedColumn[row - 1];
}

void OpenSkillBox(GameState& game, Platform& platform) {
  OpenSkillBox(boxOf(game), game.press, platform);
  game.scene = Scene::SkillBox;
}

// Leaving saves at once; the one frame of LeavingBox draws nothing before stage select returns.
void SkillBoxPress(GameState& game, Platform& platform) {
  // The box module's press returns false while the box stays open, so the scene and save file are
  // left untouched.
  if (!SkillBoxPress(boxOf(game), game.press, platform)) return;
  game.scene = Scene::LeavingBox;
  SaveGame(game);
}

void ApplyProgressRule(GameState& game) {
  // For example, with progress 3, fighting stage 3 raises progress to 4 and saves, while fighting
  // stage 2 changes nothing.
  if (game.duel.battle.stageFought < game.progress) return;
  game.progress = game.duel.battle.stageFought + 1;
  SaveGame(game);
}

void SaveSkillBoxOnExit(GameState& game) {
  // No save is made from any other scene, LeavingBox included, since that one has already saved on
  // the press.
  if (game.scene == Scene::SkillBox) SaveGame(game);
}

}  // namespace zalmoa
