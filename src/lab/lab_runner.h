// Plays many battles on worker threads. Each battle is one index; its result is stored at that
// index, so the outcome does not depend on how many threads shared the work or in which order
// they finished.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "lab/lab_battle.h"
#include "lab/lab_stats.h"

namespace zalmoa::lab {

// Called on the calling thread about ten times a second while the battles run, and once at the end.
using ProgressReport = std::function<void(long done, long total)>;

// One player per worker thread, made once and used for every run that follows.
std::vector<PlayBattle> MakePlayers(const MakeBattlePlayer& makePlayer, int threads);

// Each player plays on a thread of its own.
std::vector<LabBattleResult> PlayBattles(const std::vector<LabBattleSetup>& setups, std::span<const PlayBattle> players,
                                         const ProgressReport& progress = {});

// Battles 0..count-1 of one stage, played in blocks and tallied in battle order, so a run of a
// million keeps no more than a block of results. `battle` gives the setup of a battle number.
inline constexpr long kBattleBlock = 8192;
StageSummary PlayStage(int stage, long count, const std::function<LabBattleSetup(long)>& battle,
                       std::span<const PlayBattle> players, const ProgressReport& progress = {}, long block = kBattleBlock);

}  // namespace zalmoa::lab
