// The keys are shared between the screens' focus and the overlays above them: while the help or the
// lab is open the arrows and Enter are theirs, and in battle Tab holds up the log.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "headless_fixture.h"

namespace zalmoa::testing {
namespace {

struct KeysAndOverlays : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(run.Start()); }
  void Tap(Key key) {
    run.platform->SetKey(key, true);
    ASSERT_TRUE(run.Run(1));
    run.platform->SetKey(key, false);
    ASSERT_TRUE(run.Run(1));
  }
  HeadlessGame run{5};
  GameState& game = *run.game;
};

TEST_F(KeysAndOverlays, TheOpenHelpTakesTheArrowsAndEnterFromTheFocus) {
  game.progress = 3;
  Tap(Key::Right);  // the first key only shows the focus
  ASSERT_TRUE(game.focus.shown);
  const int focused = game.focus.index;
  Tap(Key::F1);
  ASSERT_EQ(game.overlays.help.open, 1);
  Tap(Key::Right);
  Tap(Key::Enter);
  EXPECT_EQ(game.overlays.help.page, 2) << "both keys turn the help's pages";
  EXPECT_EQ(game.focus.index, focused) << "the focus stays where it was under the help";
  EXPECT_EQ(game.scene, Scene::StageSelect) << "Enter chose nothing under the help";
  Tap(Key::F1);
  ASSERT_EQ(game.overlays.help.open, 0);
  Tap(Key::Right);
  EXPECT_NE(game.focus.index, focused) << "with the help closed the arrows move the focus again";
}

TEST_F(KeysAndOverlays, TabInBattleHoldsUpTheLogAndLeavesTheFocus) {
  ASSERT_TRUE(run.Click(120, 150));  // stage 1
  ASSERT_TRUE(run.Run(150));
  ASSERT_EQ(game.scene, Scene::Battle);
  Tap(Key::Down);
  ASSERT_TRUE(game.focus.shown);
  const int focused = game.focus.index;
  run.platform->SetKey(Key::Tab, true);
  ASSERT_TRUE(run.Run(2));
  EXPECT_EQ(game.overlays.logKeyHeld, 1);
  EXPECT_EQ(game.focus.index, focused);
  run.platform->SetKey(Key::Tab, false);
  ASSERT_TRUE(run.Run(1));
  EXPECT_EQ(game.overlays.logKeyHeld, 0);
}

}  // namespace
}  // namespace zalmoa::testing
