// The lab's battles played by the whole game without a window (the stage clicked on stage select,
// the intro, every frame drawn into the headless log), for exporting a battle as a recording and
// for checking that the rules alone play the same battles; and the lab's backend for the command.
#pragma once

#include <memory>
#include <string>

#include "lab/frame_simulator.h"
#include "lab/lab_main.h"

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

MakeBattlePlayer FrameSimulatorPlayers();

// The real game for `zalmoa lab`: the rules alone for the tables, the whole game for exports, and
// the player's save folder as the game finds it.
LabBackend GameBackend();

}  // namespace zalmoa::lab
