// A started headless game put straight into a battle, with columns written in one line.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "battle_scene/battle.h"
#include "battle/rules/rules.h"
#include "headless_fixture.h"
#include "column_rows.h"

namespace zalmoa::testing {

class BattleFixture : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(run.Start());
    game.scene = Scene::Battle;
    SetColumn(game.duel.player, {});
    SetColumn(game.duel.opponent, {});
  }

  // Rows from the top; the rest are empty with AP 0.
  static void SetColumn(Combatant& side, std::initializer_list<Row> rows) { testing::SetColumn(side, rows); }
  static void SetColumn(Combatant& side, const std::vector<Row>& rows) { testing::SetColumn(side, rows); }
  void Player(std::initializer_list<Row> rows) { SetColumn(game.duel.player, rows); TakeBattleCensus(duel); }
  void Opponent(std::initializer_list<Row> rows) { SetColumn(game.duel.opponent, rows); TakeBattleCensus(duel); }

  void Randoms(const std::vector<int>& values) {
    for (const int v : values) ASSERT_TRUE(run.platform->QueueRandom(v));
  }

  // Runs frames; counts how often a sound played in them.
  int Frames(int n, Sound sound = Sound::Hit06) {
    int played = 0;
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(run.Run(1));
      played += SoundsThisFrame(sound);
    }
    return played;
  }
  int SoundsThisFrame(Sound sound) const {
    const FrameLog& log = run.platform->frameLog();
    int played = 0;
    for (int i = 0; i < log.soundCount(); ++i) played += log.sound(i) == sound ? 1 : 0;
    return played;
  }
  // Frames until the phase changes away from the given one (at most a limit).
  int FramesWhile(BattlePhase phase, int limit = 400) {
    int n = 0;
    while (game.duel.battle.phase == phase && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }
  // Frames until the phase is reached; false when it is not reached within the limit.
  bool RunUntil(BattlePhase phase, int limit = 400) {
    for (int n = 0; n < limit && game.duel.battle.phase != phase; ++n) Frames(1);
    return game.duel.battle.phase == phase;
  }
  void Enter(BattlePhase phase) { EnterPhase(game.duel.battle, phase); }

  // The pointer as the game sees it: the frame loop samples it at the end of a frame.
  void Pointer(int x, int y) {
    run.platform->SetPointer(x, y);
    game.press.mouseX = x;
    game.press.mouseY = y;
  }
  void Button(bool down) { run.platform->SetButton(down); }

  HeadlessGame run{7};
  GameState& game = *run.game;
  Platform& platform = *run.platform;
  BattleState& b = game.duel.battle;
  Duel& duel = game.duel;
  GameRuleEnv env{platform, game.fx};
};

}  // namespace zalmoa::testing
