// The deck lab in the skill box: its battles run on worker threads while the frames keep coming,
// then it shows every open stage; its suggestion, applied, is the box's column and the save's.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/save_game.h"
#include "app/scenes.h"
#include "headless_fixture.h"
#include "progress/save_file.h"

namespace zalmoa::testing {
namespace {

using Clock = std::chrono::steady_clock;

struct BoxLab : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(run.Start());
    game.progress = 3;
    // A player with a copy of every skill: there is a better column than the new game's to find.
    game.box.ownedCount.fill(1);
    game.box.ownedCount[NoSkill] = 0;
    game.overlays.labEvaluations = 40;
    OpenSkillBox(game, *run.platform);
    ASSERT_TRUE(run.Run(2));
  }
  void Key(zalmoa::Key key) {
    run.platform->SetKey(key, true);
    ASSERT_TRUE(run.Run(1));
    run.platform->SetKey(key, false);
    ASSERT_TRUE(run.Run(1));
  }
  // Runs frames until the lab's job is done, at most a minute; the longest frame meanwhile.
  double RunWhileTheLabWorks(long& frames) {
    double longest = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::seconds(60)) {
      const auto before = Clock::now();
      EXPECT_TRUE(run.Run(1));
      longest = std::max(longest, std::chrono::duration<double>(Clock::now() - before).count());
      ++frames;
      if (!game.overlays.labView.running && !game.overlays.lab->running()) break;
    }
    return longest;
  }

  HeadlessGame run{3};
  GameState& game = *run.game;
};

TEST_F(BoxLab, PlaysOnWorkersWithoutHoldingAFrameThenShowsEveryOpenStage) {
  Key(Key::L);
  ASSERT_EQ(game.overlays.labOpen, 1);
  ASSERT_TRUE(game.overlays.lab);
  long frames = 0;
  const auto start = Clock::now();
  const double longest = RunWhileTheLabWorks(frames);
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  ASSERT_FALSE(game.overlays.lab->running()) << "the lab did not finish within a minute";
  // The frames went on while the battles were played: many of them, none held up by the workers.
  EXPECT_GT(frames, 20);
  // A frame that waited for the workers would last until a whole stage was played.
  EXPECT_LT(longest, 0.5) << frames << " frames in " << took << " s";
  ASSERT_TRUE(run.Run(1));
  for (int stage = 1; stage <= 17; ++stage) {
    const lab::LabStageRow& row = game.overlays.labView.rows[static_cast<std::size_t>(stage - 1)];
    EXPECT_EQ(row.stage, stage <= 3 ? stage : 0) << stage;
    if (stage > 3) continue;
    EXPECT_EQ(row.battles, kBoxLabBattles);
    EXPECT_LE(row.low, row.winRate);
    EXPECT_GE(row.high, row.winRate);
  }
  // The same seed gives the same table whatever the threads: one worker plays it again.
  lab::LabSession one;
  lab::Column column{};
  for (int r = 0; r < 10; ++r) column[static_cast<std::size_t>(r)] = game.arrangedColumn[static_cast<std::size_t>(r)];
  one.StartTable(column, 3, kBoxLabBattles, 1, 1);
  lab::LabView view;
  while (one.running() || !one.TryRead(view)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(one.TryRead(view));
  for (int stage = 1; stage <= 3; ++stage)
    EXPECT_EQ(view.rows[static_cast<std::size_t>(stage - 1)].wins, game.overlays.labView.rows[static_cast<std::size_t>(stage - 1)].wins);
}

TEST_F(BoxLab, ApplyArrangesTheSuggestedColumnAndSavesIt) {
  Key(Key::L);
  long frames = 0;
  RunWhileTheLabWorks(frames);
  ASSERT_FALSE(game.overlays.lab->running());
  // "Suggest for stage 3" at the foot of the lab.
  ASSERT_TRUE(run.Click(100, 430));
  ASSERT_TRUE(game.overlays.lab->running() || game.overlays.labView.suggestStage != 0);
  RunWhileTheLabWorks(frames);
  ASSERT_TRUE(run.Run(1));
  const lab::LabView& view = game.overlays.labView;
  ASSERT_EQ(view.suggestStage, 3);
  ASSERT_TRUE(view.suggestFound) << "the new game's column should be beaten on stage 3";
  const lab::Column suggested = view.suggested;
  ASSERT_TRUE(run.Click(400, 430));  // Apply
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(game.arrangedColumn[static_cast<std::size_t>(r)], suggested[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(game.duel.player.column[static_cast<std::size_t>(r)].skill, suggested[static_cast<std::size_t>(r)]) << r;
  }
  const SaveData saved = LoadSaveFile(game.saveFiles);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(saved.column[static_cast<std::size_t>(r)], suggested[static_cast<std::size_t>(r)]) << r;
  EXPECT_EQ(game.scene, Scene::SkillBox);
}

}  // namespace
}  // namespace zalmoa::testing
