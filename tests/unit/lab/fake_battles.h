// A stand-in for the game behind the lab's seam: each battle's outcome is a pure function of its
// setup, so tests of threads, statistics and the search run in microseconds and know the truth.
#pragma once

#include <cstdint>

#include "catalogue/split_mix.h"
#include "lab/lab_battle.h"

namespace zalmoa::lab::testing {

inline std::uint64_t Mix(std::uint64_t z) { return splitMixed(z); }

// A uniform number in [0, 1) from the battle's seed.
inline double Uniform(std::uint64_t seed) { return static_cast<double>(Mix(seed) >> 11) / 9007199254740992.0; }

// Wins with a probability given by the column; turns and skill uses follow from the seed.
template <typename WinChance>
PlayBattle FakeBattles(WinChance chance) {
  return [chance](const LabBattleSetup& setup) {
    LabBattleResult r;
    r.finished = true;
    r.won = Uniform(setup.seed) < chance(setup.column);
    r.turns = 3 + static_cast<int>(Mix(setup.seed ^ 0x1234) % 20);
    const SkillId used = setup.column[Mix(setup.seed ^ 0x5678) % kColumnRows];
    if (isSkill(used)) r.skillUses[static_cast<std::size_t>(used)] = 1 + static_cast<int>(Mix(setup.seed) % 3);
    return r;
  };
}

}  // namespace zalmoa::lab::testing
