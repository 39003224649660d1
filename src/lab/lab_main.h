// `zalmoa lab ...`: reads the save (never writes it), checks the input, runs the battles or the
// search, and reports.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "lab/lab_battle.h"

namespace zalmoa::lab {

// What plays the battles: the real game for the command, a stand-in for tests.
struct LabBackend {
  MakeBattlePlayer makePlayer;
  std::function<bool(const LabBattleSetup&, long battleNumber, const std::string& path, LabBattleResult&, std::string& error)>
      exportBattle;
  // Where the game keeps hako.txt when --save-dir is not given; "" and why when it has no place.
  std::function<std::string(std::string& why)> findSaveDir;
};

// The words after `lab`. 0 when all went well, 2 for bad input (one line on stderr), 1 when a
// result could not be written.
int RunLab(std::span<const std::string_view> args, const LabBackend& backend);
int RunLabCommand(int argc, char** argv, const LabBackend& backend);  // argv[0] is "lab"

}  // namespace zalmoa::lab
