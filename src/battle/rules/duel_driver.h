// The one order of a frame as a duel sees it, for every host of a duel: the whole game (whose battle
// scene draws its layers between the rule steps), the lab's rules alone, the tests and the
// benchmarks. The order decides which value each rule sees (a value computed early in the frame is
// used later in the same frame), so it is written here once:
//
//   1. in every scene, the duel's bookkeeping: the middle column's copy, the odd turn;
//   2. in every scene, the button: while it is down the battle samples the press (a new press while
//      the latch is open), the scenes take their own presses, and the latch closes; on release the
//      latch opens and the click memory clears;
//   3. the scenes step, in the host's order; the battle scene's step is StepBattle: the hold ends on
//      release, then the opening, turn, forecast, action and end steps with a painter's cut after
//      each, and a battle decided in the frame leaves.
//
// The host reads the pointer at the end of the frame: the next frame's presses land where it is.
#pragma once

#include "battle/rules/duel.h"
#include "battle/rules/rule_env.h"

namespace zalmoa {

// The pointer as a frame reads it: where it was at the end of the last frame, and the button now.
struct DuelPointer {
  int x = 0, y = 0;
  bool down = false;
};

// What the button keeps between frames. The host owns the numbers (the whole game in its Press).
struct DuelLatch {
  int& latch;      // 1 from the end of a press's first frame until release
  int& lastClick;  // which pick the last click sound of this press was played for
};

// The host's scenes around the duel's frame.
class DuelFrameHost {
 public:
  // On every frame the button is down, after the battle's press and before the latch closes, so a
  // press's first frame still finds it open.
  virtual void TakeScenePresses() {}
  // The scenes of the host in its order; the battle scene's step calls StepBattle.
  virtual void StepScenes() = 0;

 protected:
  ~DuelFrameHost() = default;
};

// Steps 1 to 3 of a frame. `inBattle`: the battle is the scene (presses elsewhere count only for
// the StatueThrow mash).
void RunDuelFrame(Duel& duel, RuleEnv& env, const DuelPointer& pointer, bool inBattle, DuelLatch button,
                  DuelFrameHost& host);

// Where a screen draws between the rule steps of a battle frame: each cut shows what the steps
// before it have just decided.
class DuelPainter {
 public:
  virtual void AfterOpening() {}
  virtual void AfterTurn() {}
  // `commandForecast`: a command was forecast this frame, so the description panel shows it.
  virtual void AfterForecast(bool /*commandForecast*/) {}
  virtual void AfterAction() {}
  // After the end checks and, when the battle was decided in this frame, after it has left:
  // `decided` says how it ended, Undecided while it goes on.
  virtual void AfterEnd(DuelOutcome /*decided*/) {}

 protected:
  ~DuelPainter() = default;
};

// A battle without a screen.
class NoPainter final : public DuelPainter {};

// The battle scene's frame: how the battle ended in this frame (Won or Lost), after which the duel
// is undecided again; Undecided while it goes on. The player's rows stay as the battle left them:
// the arranged column was never the duel's to change.
DuelOutcome StepBattle(Duel& duel, RuleEnv& env, const DuelPointer& pointer, DuelPainter& painter);

// For a host that draws nothing (the lab): plays at once the frames that follow, at most `most`,
// while each of them would only run the clocks of a wait (the opponent's thinking, a shot in
// flight, the pause after a hit, the end of a decided battle) and re-roll the forecast's random
// power, and returns how many it played. The battle must be in its scene with the button up and
// the pointer resting at `pointer` since the last frame, which ran with it there. Each skipped
// frame draws from the rule stream exactly as the frame would, so the duel and the stream end as
// the same frames played one by one leave them; only the marks for the moving effects are not
// left. Stops before any frame that would do more, and plays none where it is not sure.
int SkipQuietFrames(Duel& duel, RuleEnv& env, const DuelPointer& pointer, int most);

// Whether step 1, the bookkeeping of every frame in every scene, has nothing left to change: then a
// frame of a scene that leaves the duel alone, with the button up, changes nothing of it.
bool DuelBookkeepingDone(const Duel& duel);

}  // namespace zalmoa
