#pragma once

#include <optional>
#include <string>

#include "catalogue/language.h"
#include "platform/platform_config.h"
#include "script/shot_folder.h"

namespace zalmoa {

enum class Mode { Play, Headless, ListPaths, CheckAssets, Help, Version };

struct CommandLine {
  Mode mode = Mode::Play;
  PlatformConfig platform;
  std::string script;
  std::string recordPath;  // --record: write the session as a headless script
  std::string replayPath;  // --replay: play a recorded session in the window
  std::optional<Language> language;  // --lang; unset: the settings file's, else Japanese
  ShotOptions shots;  // --shots DIR, --trust-script: where a headless script's pictures may go
  bool assetDirGiven = false;
  bool saveDirGiven = false;
  bool scaleGiven = false;  // --scale, 0 (fit the desktop) included
  bool savesInDataHome = false;  // set by ResolveGameDirectories: saves in the player's data directory
  std::string assetPlacesTried;  // where the pictures were looked for when --assets was not given
  std::string error;  // non-empty when the arguments make no sense
};

CommandLine ParseCommandLine(int argc, char** argv);
// Where the window's game finds its pictures and keeps its saves when the command line does not say:
// pictures from the working directory when they are there, else from the installed data directory;
// saves beside pictures in the working directory, else in the player's data directory. Creates
// nothing. Without a home to put the player's data directory in, `error` says so.
void ResolveGameDirectories(CommandLine& cl);
// The player's home folder: $HOME when it is an absolute path, else the one the user database gives
// this user; empty when neither names one. Never a relative path, which would put the player's files
// wherever the game happened to be started.
std::string PlayerHome();
void PrintUsage();

}  // namespace zalmoa
