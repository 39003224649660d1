// Who plays the player's side in the lab: chooses a command (a row, the button pressed and, for
// the skills that ask for one, a row of the middle column) whenever the game waits for one.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "battle/rules/duel.h"
#include "lab/lab_battle.h"

namespace zalmoa::lab {

struct PlayerCommand {
  int row = 0;  // 1..10; 0 = no command can be given
  TargetButton button = TargetButton::None;
  int targetRow = 0;  // the middle column's row for MagesHeart, ElixirOfOblivion, BulletOfOblivion
  bool operator==(const PlayerCommand&) const = default;
};

// Every command the game would take from the player right now, rows from the top.
void CollectLegalCommands(const Duel& duel, std::vector<PlayerCommand>& out);

class PlayerPolicy {
 public:
  PlayerPolicy();
  ~PlayerPolicy();
  PlayerPolicy(const PlayerPolicy&) = delete;
  PlayerPolicy& operator=(const PlayerPolicy&) = delete;

  // Draws for the policy come from their own stream: they never touch the game's rule draws, so a
  // battle replays from its input alone.
  void BeginBattle(LabPolicy kind, std::uint64_t seed);
  // The command to give now, leaving out those already refused this turn; row 0 when none is left.
  PlayerCommand Choose(const Duel& duel, std::span<const PlayerCommand> refused);

 private:
  PlayerCommand ChooseByScores(const Duel& duel);
  int heartTarget(const Duel& duel, int ownRow, const std::array<int, kRowCount>& scores);
  int sacrificeRow(const Duel& duel);
  int below(int n);

  LabPolicy kind_ = LabPolicy::Opponent;
  std::uint64_t draws_ = 0;
  int heartThreshold_ = 25;
  std::vector<PlayerCommand> legal_;
  Duel mirror_;  // the duel seen from the other side, for the opponent's rules
};

}  // namespace zalmoa::lab
