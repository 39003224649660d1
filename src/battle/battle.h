// What the rest of the game calls to begin and leave a duel, and the rule environment the game
// gives the rules: its seeded stream, its sounds, and its moving effects for the marks.
#pragma once

#include <array>

#include "battle/fx/battle_fx.h"
#include "battle/rules/rule_env.h"
#include "catalogue/skill_catalogue.h"
#include "platform/platform.h"

namespace zalmoa {

struct GameState;

class GameRuleEnv final : public RuleEnv {
 public:
  GameRuleEnv(Platform& platform, BattleFx& fx) : platform_(platform), fx_(fx) {}
  int Random(int n) override { return platform_.Random(n); }
  void Play(Cue cue) override;
  void Show(Mark mark, Side side, int value) override { ShowMark(fx_, mark, side, value); }

 private:
  Platform& platform_;
  BattleFx& fx_;
};

// Called by stage select with the opponent's dealt deck: resets both sides, shuffles the
// opponent's rows and switches to the stage intro.
void StartBattle(GameState& game, Platform& platform, int stage, const std::array<SkillId, 10>& dealtDeck);

// Puts the player's column back as it was arranged before the battle (skills only).
void EndBattle(GameState& game);

}  // namespace zalmoa
