// The lab's battles, played by the rules alone. The whole game without a window plays the same
// battles for exporting one (app/whole_game_battles.h); the player's presses are made by a policy
// through the same hand in both (lab_hand.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lab/lab_battle.h"

namespace zalmoa::lab {

// The same battles by the rules alone: no platform, no pictures, the game's seeded rule stream and
// its frame order, the same hand. What the lab plays; the whole game is for exporting a battle.
class RulesSimulator {
 public:
  // Whether the frames that only run a wait's clocks are played at once (the same battle, faster)
  // or one by one, as the game plays them.
  enum class Pace { SkipQuietFrames, EveryFrame };
  explicit RulesSimulator(Pace pace = Pace::SkipQuietFrames);
  ~RulesSimulator();
  RulesSimulator(const RulesSimulator&) = delete;
  RulesSimulator& operator=(const RulesSimulator&) = delete;

  LabBattleResult Play(const LabBattleSetup& setup);
  // A digest of what the last battle left: the whole duel and the rule stream's position.
  std::uint64_t LastBattleDigest() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// One simulator per worker thread.
MakeBattlePlayer RulesSimulatorPlayers();

// How long a battle may go on before it counts as unfinished (and so not won). Some columns can
// keep a battle going for ever (a Sunshine pumped by MagesHeart against an opponent that cannot
// break through); most battles end within a few dozen turns.
inline constexpr int kBattleTurnLimit = 300;
inline constexpr long kBattleFrameLimit = 200'000;

}  // namespace zalmoa::lab
