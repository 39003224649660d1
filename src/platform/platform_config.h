#pragma once

#include <cstdint>
#include <string>

namespace zalmoa {

// What the command line tells the platform. Built once before start-up.
struct PlatformConfig {
  std::string assetDir = ".";
  std::string saveDir = ".";
  std::string fontFile;      // an outline face with Japanese glyphs; empty: fontconfig chooses
  bool seeded = false;       // otherwise the rule stream is seeded from the clock
  std::uint64_t seed = 0;
  bool mute = false;
  int scale = 0;             // window scale; 0 = the largest that fits the desktop
  bool messageBox = false;   // start-up failures also in a message box (the menu entry has no terminal)
  bool lockSaveDir = true;   // off for a run that never saves (a replay), so it can watch beside a game
};

}  // namespace zalmoa
