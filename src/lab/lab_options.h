// The deck lab's command line: `zalmoa lab [OPTIONS]` and `zalmoa lab suggest [OPTIONS]`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/language.h"
#include "lab/lab_battle.h"

namespace zalmoa::lab {

enum class LabMode { Run, Suggest, Export, Help };

// More battles than this per stage are refused: a million is already far more than the interval
// needs, and a typing slip must not start a run of days.
inline constexpr long kMaxBattles = 1'000'000;
inline constexpr int kMaxThreads = 256;
inline constexpr long kDefaultBattles = 1000;
inline constexpr long kDefaultSuggestBattles = 400;  // per column tried
inline constexpr double kDefaultBudgetSeconds = 60;

struct LabOptions {
  LabMode mode = LabMode::Run;
  std::string saveDir;
  bool saveDirGiven = false;
  std::optional<Column> column;
  int stage = 0;  // 0: every open stage
  long battles = kDefaultBattles;
  std::uint64_t seed = 1;
  int threads = 0;  // 0: one per core
  std::string plotPath;
  std::string jsonPath;
  LabPolicy policy = LabPolicy::Opponent;
  long exportBattle = 0;  // 1..battles with --export-battle
  std::string exportPath;
  double budgetSeconds = kDefaultBudgetSeconds;
  long evaluations = 0;  // suggest: columns to try, counted instead of the clock when given
  bool apply = false;     // suggest: arrange the column found in the save, as the box would
  Language language = Language::English;  // the skills' names in what the lab prints
};

// The words after `lab`. On failure `error` says what is wrong in one line.
std::optional<LabOptions> ParseLabOptions(std::span<const std::string_view> args, std::string& error);
void PrintLabUsage();

}  // namespace zalmoa::lab
