// The battle scene: what the frame loop calls to begin, press, step and leave a duel, and the rule
// environment the game gives the rules: its seeded stream, its sounds, and its moving effects for
// the marks.
#pragma once

#include <array>

#include "background/background.h"
#include "battle/fx/battle_fx.h"
#include "battle/rules/duel.h"
#include "battle/rules/rule_env.h"
#include "battle/screen/battle_screen.h"
#include "catalogue/skill_catalogue.h"
#include "game/anim_clock.h"
#include "game/look.h"
#include "game/press.h"
#include "game/scene.h"
#include "platform/platform.h"

namespace zalmoa {

// The records a battle works on: the rules' duel, what the effects, background and screen keep, and
// the shared clocks, which a flying trail holds back.
struct BattleRecords {
  Duel& duel;
  BattleFx& fx;
  BattleBackground& bg;
  BattleScreen& screen;
  AnimClock& anim;
};

// What every screen reads of the frame, and no more: the pointer and button, the shared clocks, the
// local time, the colours and the language.
struct SceneFrame {
  const Press& press;
  const AnimClock& anim;
  const DateTime& clock;
  const Look& look;
};

class GameRuleEnv final : public RuleEnv {
 public:
  GameRuleEnv(Platform& platform, BattleFx& fx) : platform_(platform), fx_(fx) {}
  int Random(int n) override { return platform_.Random(n); }
  void Play(Cue cue) override;
  void Show(Mark mark, Side side, int value) override { ShowMark(fx_, mark, side, value); }
  void Tell(const BattleEvent& event) override { fx_.log.Add(event); }

 private:
  Platform& platform_;
  BattleFx& fx_;
};

// Called with the arranged column and the opponent's dealt deck once a stage is chosen: resets both
// sides, gives the duel its copy of the arranged skills, shuffles the opponent's rows and lays out
// the landscape. The stage intro comes next.
void StartBattle(const BattleRecords& battle, const SceneFrame& frame, Platform& platform, int stage,
                 const ColumnSkills& arranged, const ColumnSkills& dealtDeck);

// One frame of the battle scene: the duel driver's battle step (duel_driver.h) with the screen drawn
// at its cuts. Returns the scene the battle leaves for once it is decided (BattleWon, or StageSelect
// after a loss or a stalemate), else Scene::Battle.
Scene BattleStep(const BattleRecords& battle, const SceneFrame& frame, Platform& platform);

}  // namespace zalmoa
