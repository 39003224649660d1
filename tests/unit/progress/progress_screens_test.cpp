// The road through the progress screens as the player meets it: the intro's lettering, and what is
// on disk after a win.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/game_paths.h"
#include "app/save_game.h"
#include "headless_fixture.h"
#include "progress/save_file.h"

namespace zalmoa::testing {
namespace {

class ProgressRoad : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run.Start()); }

  // A click as the player makes it: the pointer is sampled at the end of a frame, the press picks
  // in the next one.
  void Click(int x, int y) {
    run.platform->SetPointer(x, y);
    ASSERT_TRUE(run.Run(1));
    run.platform->SetButton(true);
    ASSERT_TRUE(run.Run(1));
    run.platform->SetButton(false);
  }

  // The frame that turns a won battle into the result screen, as the battle ends it.
  void WinStage(int stage) {
    game.duel.battle.stage = game.duel.battle.stageFought = stage;
    game.scene = Scene::BattleWon;
    ASSERT_TRUE(run.Run(1));
    ASSERT_EQ(game.scene, Scene::Result);
  }

  bool SaveExists() const { return std::filesystem::exists(game.saveFiles.textPath); }
  SaveData OnDisk() const {
    SaveFiles files = game.saveFiles;
    return LoadSaveFile(files);
  }

  // What the file should hold for the game as it is in memory now.
  SaveData InMemory() const {
    SaveData save{};
    save.progress = game.progress;
    for (int row = 0; row < kColumnRows; ++row) save.column[row] = game.arrangedColumn[static_cast<std::size_t>(row)];
    save.owned = game.box.ownedCount;
    return save;
  }

  // The tile of a sheet drawn at exactly (x, y) in the last frame; -1 when there is none.
  int TileAt(Sheet sheet, int x, int y) const {
    const FrameLog& log = run.platform->frameLog();
    for (int i = 0; i < log.size(); ++i) {
      const DrawOp& op = log.op(i);
      if (op.kind == DrawKind::Tile && op.sheet == sheet && op.x == x && op.y == y) return op.tile;
    }
    return -1;
  }

  std::vector<int> FontSizesThisFrame() const {
    std::vector<int> sizes;
    const FrameLog& log = run.platform->frameLog();
    for (int i = 0; i < log.size(); ++i)
      if (log.op(i).kind == DrawKind::FontSize) sizes.push_back(log.op(i).x);
    return sizes;
  }

  HeadlessGame run{3};
  GameState& game = *run.game;
};

// Each frame one letter, drawn by lot among eleven, moves on to its next picture: 0 → 10 → -40 → 0.
TEST_F(ProgressRoad, StageSelectLettersFlickerThroughTheirThreePictures) {
  const std::pair<int, int> kNext[] = {{0, 10}, {10, -40}, {-40, 0}};
  ASSERT_TRUE(run.Run(1));
  bool sawEntry10 = false;
  for (int frame = 0; frame < 300; ++frame) {
    const auto before = game.select.letterState;
    ASSERT_TRUE(run.Run(1));
    int moved = 0;
    for (std::size_t k = 0; k < before.size(); ++k) {
      if (game.select.letterState[k] == before[k]) continue;
      ++moved;
      sawEntry10 = sawEntry10 || k == 10;
      for (const auto& [from, to] : kNext) {
        if (before[k] != from) continue;
        EXPECT_EQ(game.select.letterState[k], to) << "letter " << k;
      }
    }
    ASSERT_EQ(moved, 1) << "frame " << frame;
    for (int k = 0; k < 10; ++k)
      EXPECT_EQ(TileAt(Sheet::C, 30 + 56 * k, 10), 60 + k + game.select.letterState[k]) << "letter " << k;
  }
  EXPECT_TRUE(sawEntry10);
}

// The result screen starts its letters unlit, lights and darkens one of the first eight each frame,
// and leaves them all unlit for stage select.
TEST_F(ProgressRoad, ResultLettersToggleOnlyTheFirstEight) {
  game.progress = 18;
  game.select.letterState.fill(-40);
  WinStage(2);
  std::array<int, 11> before{};
  before[10] = -40;  // entry 10 is not the result screen's
  while (game.scene == Scene::Result) {
    ASSERT_TRUE(run.Run(1));
    if (game.scene != Scene::Result) break;
    int toggled = 0;
    for (std::size_t k = 0; k < before.size(); ++k) {
      if (game.select.letterState[k] == before[k]) continue;
      ++toggled;
      EXPECT_LT(k, 8u);
      EXPECT_EQ(game.select.letterState[k], 10 - before[k]);
    }
    ASSERT_EQ(toggled, 1);
    for (int k = 0; k < 10; ++k)
      EXPECT_EQ(TileAt(Sheet::C, 30 + 28 * k, 10), 80 + k + game.select.letterState[k]) << "letter " << k;
    before = game.select.letterState;
  }
  for (int k = 0; k < 10; ++k) EXPECT_EQ(game.select.letterState[k], 0);
}

// 14 for the typing, growing 22..25 as the text fades from t = 340, and 12 again for the battle.
TEST_F(ProgressRoad, IntroSetsItsFontSizesOnTheirFramesOnly) {
  ASSERT_TRUE(run.Run(1));
  Click(100, 150);  // stage 1; the press frame is the intro's first
  ASSERT_EQ(game.scene, Scene::StageIntro);
  struct Change {
    int frame, size;
  };
  const Change kChanges[] = {{1, 14}, {68, 22}, {70, 23}, {72, 24}, {74, 25}, {81, 12}};
  for (int frame = 1; frame <= 81; ++frame) {
    if (frame > 1) {
      ASSERT_TRUE(run.Run(1));
    }
    std::vector<int> expected;
    for (const Change& c : kChanges)
      if (c.frame == frame) expected.push_back(c.size);
    EXPECT_EQ(FontSizesThisFrame(), expected) << "intro frame " << frame;
  }
  EXPECT_EQ(game.scene, Scene::Battle);
  EXPECT_EQ(game.look.fontSize, 12);
}

// The rewards reach the file in the frame they are counted, after the save that raised progress.
TEST_F(ProgressRoad, AWinOnTheFrontierSavesProgressThenTheRewards) {
  game.progress = 3;
  WinStage(3);
  ASSERT_TRUE(SaveExists());
  EXPECT_EQ(OnDisk().progress, 4);
  EXPECT_EQ(OnDisk().owned[BubbleAttack], 1);

  ASSERT_TRUE(run.platform->QueueRandom(BubbleAttack - 1));
  ASSERT_TRUE(run.Run(1));  // t = 0
  EXPECT_EQ(OnDisk().owned[BubbleAttack], 1);
  ASSERT_TRUE(run.Run(1));  // t = 1
  EXPECT_EQ(game.box.ownedCount[BubbleAttack], 2);
  EXPECT_EQ(OnDisk(), InMemory());
}

// A replay raises nothing and so saves nothing at the win, but the rewards are still written at t = 1.
TEST_F(ProgressRoad, AReplayStillWritesItsRewards) {
  game.progress = 9;
  WinStage(4);
  EXPECT_EQ(game.progress, 9);
  EXPECT_FALSE(SaveExists());

  ASSERT_TRUE(run.platform->QueueRandom(Lifeline - 1));
  ASSERT_TRUE(run.platform->QueueRandom(Lifeline - 1));
  ASSERT_TRUE(run.Run(2));
  ASSERT_TRUE(SaveExists());
  EXPECT_EQ(game.box.ownedCount[Lifeline], 2);  // the same skill in both slots counts twice
  EXPECT_EQ(OnDisk(), InMemory());
  EXPECT_EQ(OnDisk().progress, 9);
}

// Started with no save file: stage 1 chosen with the mouse, won, the result screen run out, and the
// file then holds progress 2, the new-game column and the reward.
TEST_F(ProgressRoad, ANewGameWonOnStageOneEndsWithProgressTwoOnDisk) {
  ASSERT_FALSE(SaveExists());
  ASSERT_TRUE(run.Run(1));
  Click(100, 150);
  ASSERT_TRUE(run.Run(81));
  ASSERT_EQ(game.scene, Scene::Battle);
  game.duel.opponent.life = 0;
  for (int frame = 0; frame < 300 && game.scene == Scene::Battle; ++frame) ASSERT_TRUE(run.Run(1));
  ASSERT_EQ(game.scene, Scene::Result);
  ASSERT_TRUE(run.platform->QueueRandom(Salvage - 1));
  ASSERT_TRUE(run.Run(202));
  EXPECT_EQ(game.scene, Scene::StageSelect);

  const SaveData saved = OnDisk();
  EXPECT_EQ(saved.progress, 2);
  EXPECT_EQ(saved.owned[Salvage], 1);
  EXPECT_EQ(saved.owned[NoSkill], 5);  // the four slots stage 1 does not earn
  EXPECT_EQ(saved.column, NewGameSave().column);
}

// The arrangement belongs to the player, not to the duel: whatever a battle does to the duel's
// record, its rows and the column it started with included, the column written after the battle
// and shown at stage select is the one arranged before it, whether the battle is won or left
// undecided.
TEST_F(ProgressRoad, NothingABattleDoesToTheDuelReachesTheArrangedColumn) {
  struct Case {
    const char* what;
    bool won;
  };
  ASSERT_TRUE(run.Run(1));
  for (const Case& c : {Case{"won", true}, Case{"left undecided", false}}) {
    SCOPED_TRACE(c.what);
    Click(100, 150);
    ASSERT_TRUE(run.Run(81));
    ASSERT_EQ(game.scene, Scene::Battle);
    for (int row = 1; row <= kRowCount; ++row) {
      game.duel.player.row(row).skill = Inferno;
      game.duel.battle.startingColumn[static_cast<std::size_t>(row - 1)] = Inferno;
    }
    if (c.won) {
      game.duel.opponent.life = 0;
      for (int frame = 0; frame < 300 && game.scene == Scene::Battle; ++frame) ASSERT_TRUE(run.Run(1));
      ASSERT_EQ(game.scene, Scene::Result);
      ASSERT_TRUE(run.platform->QueueRandom(Salvage - 1));
      ASSERT_TRUE(run.Run(202));
    } else {
      game.scene = Scene::StageSelect;
      ASSERT_TRUE(run.Run(1));
      SaveGame(game);
    }
    ASSERT_EQ(game.scene, Scene::StageSelect);
    EXPECT_EQ(OnDisk().column, NewGameSave().column);
    for (int row = 1; row <= kRowCount; ++row)
      EXPECT_EQ(game.duel.player.row(row).skill, NewGameSave().column[static_cast<std::size_t>(row - 1)]) << "row " << row;
  }
}

// The screens around a duel count on their own records: pointing at stages, the intro's and the
// result's clocks leave the duel as the rules left it, while scripts and recordings still read each
// value under the duel's name.
TEST_F(ProgressRoad, PointingAtStagesLeavesTheDuelsStage) {
  game.progress = 18;
  const std::vector<StateField> fields = CollectStateFields(game);
  const StateField& stagePath = *FindStateField(fields, "battle.stage");
  ASSERT_TRUE(run.Run(1));
  run.platform->SetPointer(100 + 72 * 2, 150);  // stage 3
  ASSERT_TRUE(run.Run(2));
  run.platform->SetPointer(600, 460);  // nothing
  ASSERT_TRUE(run.Run(2));
  EXPECT_EQ(game.duel.battle.stage, 0);
  EXPECT_EQ(stagePath.read(), 3);
}

TEST_F(ProgressRoad, TheIntroAndTheResultLeaveTheDuelsPhaseTimer) {
  const std::vector<StateField> fields = CollectStateFields(game);
  const StateField& timerPath = *FindStateField(fields, "battle.phaseTimer");
  ASSERT_TRUE(run.Run(1));
  Click(100, 150);  // stage 1; the press frame is the intro's first
  for (int frame = 1; game.scene == Scene::StageIntro; ++frame) {
    EXPECT_EQ(game.duel.battle.phaseTimer, 0) << "intro frame " << frame;
    EXPECT_EQ(timerPath.read(), 5 * frame) << "intro frame " << frame;
    ASSERT_TRUE(run.Run(1));
  }
  game.duel.battle.phaseTimer = 7;  // as a battle might leave it
  WinStage(1);
  ASSERT_TRUE(run.Run(3));
  EXPECT_EQ(game.duel.battle.phaseTimer, 7);
  EXPECT_EQ(timerPath.read(), 3);
}

// The icons of the first frame come from the progress read at start-up.
TEST(StageSelectStart, FirstFramePlacesTheIconsTheSaveUnlocks) {
  HeadlessGame run;
  SaveData save = NewGameSave();
  save.progress = 5;
  ASSERT_TRUE(WriteSaveFile(run.game->saveFiles, save));
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Run(1));
  EXPECT_EQ(run.game->select.iconY[5], 120);
  EXPECT_EQ(run.game->select.iconY[6], kOffScreen);
}

}  // namespace
}  // namespace zalmoa::testing
