#pragma once

#include <string>

#include "platform/platform_config.h"

namespace zalmoa {

enum class Mode { Play, Headless, ListPaths, CheckAssets, Help, Version };

struct CommandLine {
  Mode mode = Mode::Play;
  PlatformConfig platform;
  std::string script;
  std::string recordPath;  // --record: write the session as a headless script
  std::string replayPath;  // --replay: play a recorded session in the window
  std::string error;  // non-empty when the arguments make no sense
};

CommandLine ParseCommandLine(int argc, char** argv);
void PrintUsage();

}  // namespace zalmoa
