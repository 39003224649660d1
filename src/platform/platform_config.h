#pragma once

#include <cstdint>
#include <string>

#include "catalogue/language.h"

namespace zalmoa {

// The player's window and sound choices. The window starts with them and changes them as the player
// presses the desktop keys; the game remembers them between runs.
struct DesktopChoices {
  static constexpr int kVolumeSteps = 10;
  bool fullScreen = false;
  bool mute = false;         // silent, but sound can come back with the mute key
  int musicVolume = kVolumeSteps;   // 0..10 tenths of the game's own music level
  int effectVolume = kVolumeSteps;  // 0..10 tenths of the game's own effect levels
  static constexpr int kMaxDeadZone = 90;
  int padDeadZone = 25;  // percent of a stick's travel from its middle that reads as rest
  bool operator==(const DesktopChoices&) const = default;
};

// What the command line tells the platform. Built once before start-up.
struct PlatformConfig {
  std::string assetDir = ".";
  std::string saveDir = ".";
  std::string fontFile;      // an outline face with Japanese glyphs; empty: fontconfig chooses
  bool seeded = false;       // otherwise the rule stream is seeded from the clock
  std::uint64_t seed = 0;
  bool mute = false;         // --mute: no audio device at all
  int scale = 0;             // window scale; 0 = the largest that fits the desktop
  DesktopChoices desktop;
  bool messageBox = false;   // start-up failures also in a message box (the menu entry has no terminal)
  bool lockSaveDir = true;   // off for a run that never saves (a replay), so it can watch beside a game
  Language language = Language::Japanese;  // the window's title is in it
};

}  // namespace zalmoa
