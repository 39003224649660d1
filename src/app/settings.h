// The player's remembered choices: window scale, full screen, sound, volumes and language, kept in a
// small text file of "key=value" lines. A line the game does not understand is skipped with one
// warning for the whole file; nothing in it can stop the game from starting.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/language.h"
#include "platform/platform_config.h"

namespace zalmoa {

struct CommandLine;

struct Settings {
  int scale = 0;  // 0: the largest whole-number scale that fits the desktop
  DesktopChoices desktop;
  Language language = Language::Japanese;
  bool operator==(const Settings&) const = default;
};

// $XDG_CONFIG_HOME/zalmoa/settings.ini (~/.config when unset) for the installed game, whose saves
// are in the player's data directory; beside the saves of a checkout or of a --save-dir.
std::string SettingsPathFor(const std::string& saveDir, bool savesInDataHome);

// Reads the file over `settings`. A missing file changes nothing and says nothing; otherwise
// `warning` gets one line naming the first line skipped (and how many more), or stays empty.
void LoadSettings(const std::string& path, Settings& settings, std::string& warning);
void ParseSettings(std::string_view text, Settings& settings, std::string& warning);
std::string FormatSettings(const Settings& settings);
// Replaces the file as a whole through a temporary file and a rename; false when it could not.
bool SaveSettings(const std::string& path, const Settings& settings);

// What the command line says wins over the file, and is remembered from then on.
Settings WithCommandLine(Settings stored, const CommandLine& cl);
// The window's share of the settings.
void ApplySettings(const Settings& settings, PlatformConfig& config);

}  // namespace zalmoa
