// The one seam between the deck lab and the rules: play one battle of a column against a stage,
// with the player's side given by a policy, and say how it went. Everything else of the lab
// (threads, statistics, reports, the search for a better column) works through this alone, so the
// simulator behind it can change without the lab noticing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "catalogue/skill_catalogue.h"

namespace zalmoa::lab {

inline constexpr int kColumnRows = 10;
using Column = std::array<SkillId, kColumnRows>;

// Who gives the player's commands.
enum class LabPolicy { Opponent, Random };
std::string_view policyName(LabPolicy policy);

struct LabBattleSetup {
  Column column{};
  int stage = 1;         // 1..17
  int progress = 0;      // the save's progress: the stage at the frontier deals its own table
  std::uint64_t seed = 0;  // the battle's rule stream, and its policy's draws
  LabPolicy policy = LabPolicy::Opponent;
};

struct LabBattleResult {
  bool finished = false;  // the battle came to its end within the frame limit
  bool won = false;
  int turns = 0;
  std::array<int, kSkillIndexCount> skillUses{};  // the player's commands given, per skill
  int refusedCommands = 0;  // commands the policy gave that the game did not take (a policy fault)
  long frames = 0;
};

// Plays one battle. Must give the same result for the same setup, whoever calls it and when.
using PlayBattle = std::function<LabBattleResult(const LabBattleSetup&)>;
// Makes a battle player for one worker thread; players are not shared between threads.
using MakeBattlePlayer = std::function<PlayBattle()>;

// The seed of one battle of a run: depends on the run's seed, the stage and the battle's number
// only, so a table does not depend on how many threads played it, and the same battle number of
// two columns is played on the same draws. Stays below 2^63, as a script's `seed` takes it.
std::uint64_t battleSeed(std::uint64_t runSeed, int stage, long index);

}  // namespace zalmoa::lab
