// The lab's battles, played by the rules alone (fast) or by the whole game without a window (the
// stage clicked on stage select, the intro, every frame drawn into the headless log; for exporting
// a battle). The player's presses are made by a policy through the same hand in both. This file
// and player_policy.cpp are the only places the lab calls into the battle code.
#pragma once

#include <memory>
#include <string>

#include "lab/lab_battle.h"

namespace zalmoa::lab {

class FrameSimulator {
 public:
  // Starts a headless game in a scratch directory of its own; throws std::runtime_error when it
  // cannot. Never reads or writes the player's save.
  FrameSimulator();
  ~FrameSimulator();
  FrameSimulator(const FrameSimulator&) = delete;
  FrameSimulator& operator=(const FrameSimulator&) = delete;

  LabBattleResult Play(const LabBattleSetup& setup);
  // Plays the battle again and writes it as a headless script: the seed, the column and progress,
  // every frame's input with the state's fingerprint after each run, and the end the lab saw.
  // `zalmoa --headless FILE` replays it; `zalmoa --replay FILE` shows it.
  bool Export(const LabBattleSetup& setup, long battleNumber, const std::string& path, LabBattleResult& result,
              std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The same battles by the rules alone: no platform, no pictures, the game's seeded rule stream and
// its frame order, the same hand. What the lab plays; the whole game is for exporting a battle.
class RulesSimulator {
 public:
  RulesSimulator();
  ~RulesSimulator();
  RulesSimulator(const RulesSimulator&) = delete;
  RulesSimulator& operator=(const RulesSimulator&) = delete;

  LabBattleResult Play(const LabBattleSetup& setup);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// One simulator per worker thread.
MakeBattlePlayer RulesSimulatorPlayers();
MakeBattlePlayer FrameSimulatorPlayers();

// How long a battle may go on before it counts as unfinished (and so not won). Some columns can
// keep a battle going for ever (a Sunshine pumped by MagesHeart against an opponent that cannot
// break through); most battles end within a few dozen turns.
inline constexpr int kBattleTurnLimit = 300;
inline constexpr long kBattleFrameLimit = 200'000;

}  // namespace zalmoa::lab
