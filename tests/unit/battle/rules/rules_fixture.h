// A duel on the rules alone, put straight into a battle: no platform and no picture, the rule
// stream seeded as the game seeds it, the values of the next draws queued by the test, the sound
// cues and the marks kept for it to count, and frames run by the duel's driver with the battle as
// the only scene.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "battle/rules/duel_driver.h"
#include "battle/rules/rules.h"
#include "platform/random_stream.h"
#include "../../column_rows.h"

namespace zalmoa::testing {

struct ShownMark {
  Mark mark;
  Side side;
  int value;
};

class RecordingRules final : public RuleEnv {
 public:
  explicit RecordingRules(std::uint64_t seed) : stream_(seed) {}
  int Random(int n) override {
    if (queue_.empty()) return stream_.UpTo(n);
    const int value = queue_.front();
    queue_.erase(queue_.begin());
    if (value < 0 || value > (n < 0 ? 0 : n)) {
      ADD_FAILURE() << "queued random value " << value << " lies outside the draw 0.." << n;
      return 0;
    }
    return value;
  }
  void Play(Cue cue) override { cues.push_back(cue); }
  void Show(Mark mark, Side side, int value) override { marks.push_back({mark, side, value}); }
  void Tell(const BattleEvent& event) override { events.push_back(event); }

  void Queue(int value) { queue_.push_back(value); }
  void DropQueue() { queue_.clear(); }
  int played(Cue cue) const {
    int n = 0;
    for (const Cue c : cues) n += c == cue ? 1 : 0;
    return n;
  }

  std::vector<Cue> cues;  // since the current frame began
  std::vector<ShownMark> marks;
  std::vector<BattleEvent> events;  // every event told, for the battle log

 private:
  RandomStream stream_;
  std::vector<int> queue_;
};

class RulesFixture : public ::testing::Test, private DuelFrameHost {
 public:
  void SetUp() override {
    SetColumn(duel.player, {});
    SetColumn(duel.opponent, {});
  }

  // Rows from the top; the rest are empty with AP 0.
  static void SetColumn(Combatant& side, std::initializer_list<Row> rows) { testing::SetColumn(side, rows); }
  static void SetColumn(Combatant& side, const std::vector<Row>& rows) { testing::SetColumn(side, rows); }
  void Player(std::initializer_list<Row> rows) { SetColumn(duel.player, rows); TakeBattleCensus(duel); }
  void Opponent(std::initializer_list<Row> rows) { SetColumn(duel.opponent, rows); TakeBattleCensus(duel); }

  void Randoms(const std::vector<int>& values) {
    for (const int v : values) env.Queue(v);
  }

  // Runs frames; counts how often a cue played in them. Once the battle has been decided it has
  // left: further frames step nothing but the bookkeeping and the button.
  int Frames(int n, Cue cue = Cue::Strike) {
    int played = 0;
    for (int i = 0; i < n; ++i) {
      env.cues.clear();
      RunDuelFrame(duel, env, pointer, inBattle(), DuelLatch{latch, lastClick}, *this);
      played += env.played(cue);
    }
    return played;
  }
  int CuesThisFrame(Cue cue) const { return env.played(cue); }
  // Frames until the phase changes away from the given one (at most a limit).
  int FramesWhile(BattlePhase phase, int limit = 400) {
    int n = 0;
    while (duel.battle.phase == phase && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }
  // Frames until the phase is reached; false when it is not reached within the limit.
  bool RunUntil(BattlePhase phase, int limit = 400) {
    for (int n = 0; n < limit && duel.battle.phase != phase; ++n) Frames(1);
    return duel.battle.phase == phase;
  }
  void Enter(BattlePhase phase) { EnterPhase(duel.battle, phase); }

  // The pointer as a frame reads it: where it was at the end of the last frame.
  void Pointer(int x, int y) {
    pointer.x = x;
    pointer.y = y;
  }
  void Button(bool down) { pointer.down = down; }

  // How the battle ended, once it has; a new battle of the same fixture goes on stepping.
  DuelOutcome decided() const { return decided_; }
  void BackInBattle() { decided_ = DuelOutcome::Undecided; }
  bool inBattle() const { return decided_ == DuelOutcome::Undecided; }

  // The value of the last mark of a kind, or -1 when none was shown.
  int LastMark(Mark mark) const {
    for (auto m = env.marks.rbegin(); m != env.marks.rend(); ++m)
      if (m->mark == mark) return m->value;
    return -1;
  }

  Duel duel;
  BattleState& b = duel.battle;
  RecordingRules env{7};
  DuelPointer pointer;
  int latch = 0, lastClick = 0;

 private:
  void StepScenes() override {
    if (!inBattle()) return;
    NoPainter nothingDrawn;
    decided_ = StepBattle(duel, env, pointer, nothingDrawn);
  }

  DuelOutcome decided_ = DuelOutcome::Undecided;
};

}  // namespace zalmoa::testing
