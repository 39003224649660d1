// The window's title: the game's name in the language it is played in.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/sdl/sdl_platform.h"

namespace zalmoa {
namespace {

// The one window the platform opened.
std::string openWindowTitle() {
  // Window IDs 1 to 15 are tried, and the first window found gives the title. Each case's platform
  // is destroyed before the next opens, so only one window is open at a time.
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return SDL_GetWindowTitle(window);
  return "(no window)";
}

// Each language gets its own temporary directory and its own platform, built from the same config
// apart from the language.
TEST(WindowTitle, IsTheGamesNameInTheLanguageItIsPlayedIn) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::pair<Language, std::string> cases[] = {{Language::Japanese, "ザルモア回廊 1.2"},
                                                    {Language::English, "Zalmoa Corridor 1.2"}};
  for (const auto& [language, title] : cases) {
    std::string dir = (std::filesystem::temp_directory_path() / "zalmoa-title-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    PlatformConfig config;
    config.assetDir = config.saveDir = dir;
    config.mute = true;
    config.scale = 1;
    config.language = language;
    {
      // The inner scope closes the window before the directory is removed and before the next case
      // opens its own window, so the title read is always the current one.
      SdlPlatform platform(config);
      ASSERT_TRUE(platform.Initialise());
      EXPECT_EQ(openWindowTitle(), title);
    }
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace zalmoa
