// A battle shown at 2× or 4× runs every frame of the game with its own input: a session recorded
// at 4× replays at 1× with every fingerprint, and the player's command is never hurried.
#include "app/battle_speed.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/scenario_runner.h"
#include "app/session_recording.h"
#include "headless_fixture.h"

namespace zalmoa {
namespace {

// Into stage 1's battle, then row 1 against the opponent again and again: the opponent's turns
// and the attacks between the player's commands.
std::vector<FrameInput> BattleClicks() {
  constexpr PointerState kClicks[] = {{77, 280}, {545, 215}};
  std::vector<FrameInput> frames(2400);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i].pointer = i < 40 ? PointerState{124, 152} : kClicks[i / 40 % 2];
    frames[i].pointer.leftDown = i % 40 == 3;
    frames[i].clock = kFixedClock;
  }
  return frames;
}

int ReplayHeadless(const std::string& file) {
  const std::string dir = testing::MakeTempDir();
  PlatformConfig config;
  config.assetDir = dir;
  config.saveDir = dir;
  const int status = RunScenario(config, file.c_str());
  std::filesystem::remove_all(dir);
  return status;
}

TEST(BattleSpeed, ASessionPlayedFastReplaysAtNormalSpeed) {
  for (const int speed : {1, 2, 4}) {
    testing::HeadlessGame run(31);
    ASSERT_TRUE(run.Start());
    const std::string file = run.saveDir + "/fast.txt";
    SessionRecorder recorder;
    ASSERT_TRUE(recorder.Open(file));
    recorder.Begin(*run.game, 31);
    FrameGroups groups;
    const std::vector<FrameInput> frames = BattleClicks();
    const long long before = run.platform->frames(), shownBefore = run.platform->framesShown();
    int commandFrames = 0, attacks = 0;
    for (const FrameInput& input : frames) {
      const bool watched = OnlyWatched(*run.game);
      const bool shown = groups.NextShown(*run.game, speed);
      // The player's command is waited for frame by frame.
      if (!watched) {
        EXPECT_TRUE(shown) << "speed " << speed;
      }
      commandFrames += run.game->duel.battle.phase == BattlePhase::PlayerCommand;
      run.platform->SetFramesShown(shown);
      run.platform->SetPointer(input.pointer.x, input.pointer.y);
      run.platform->SetButton(input.pointer.leftDown);
      const BattlePhase phase = run.game->duel.battle.phase;
      ASSERT_TRUE(run.Run(1));
      attacks += phase == BattlePhase::PlayerCommand && run.game->duel.battle.phase == BattlePhase::PlayerAttack;
      recorder.Frame(input);
    }
    ASSERT_TRUE(recorder.Finish(true));
    ASSERT_GE(attacks, 3) << "the battle must see several turns";
    ASSERT_GT(commandFrames, 0);
    const long long ran = run.platform->frames() - before, shown = run.platform->framesShown() - shownBefore;
    // Every frame ran; at 2× and 4× the watched ones were shown one in `speed`.
    EXPECT_EQ(ran, static_cast<long long>(frames.size()));
    if (speed == 1) {
      EXPECT_EQ(shown, ran);
    } else {
      EXPECT_LT(shown, ran - ran / 4) << "speed " << speed;
    }
    EXPECT_EQ(ReplayHeadless(file), 0) << "speed " << speed;
  }
}

}  // namespace
}  // namespace zalmoa
