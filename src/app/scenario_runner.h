// The headless runner: start-up, then a script of commands that press, run frames and check what
// the game did. Exit status 0 when every expectation held, 1 when one failed, 2 for a script error.
#pragma once

#include "catalogue/language.h"
#include "platform/platform_config.h"
#include "script/shot_folder.h"

namespace zalmoa {

// A run asked to stop by a signal (HeadlessPlatform::CatchStopSignals) ends after the frame it is
// in, says where, and returns 128 + the signal's number, as a shell reports a process it killed.
int RunScenario(const PlatformConfig& config, const char* scriptPath, Language language = Language::Japanese,
                const ShotOptions& shots = {});
// Prints every state path scripts may set or check.
int ListStatePaths();

}  // namespace zalmoa
