// The window's platform under SDL's dummy video driver: what a replay plays on which frame, and
// what F12 leaves on the disk and on the screen.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zalmoa {
namespace {

class WindowPlatform : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "zalmoa-window-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("HOME", dir.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    PlatformConfig config;
    config.assetDir = dir;
    config.saveDir = dir;
    config.mute = true;
    config.scale = 1;
    platform = std::make_unique<SdlPlatform>(config);
    ASSERT_TRUE(platform->Initialise());
  }
  void TearDown() override {
    platform.reset();
    std::filesystem::remove_all(dir);
  }

  void PressKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }

  std::string dir;
  std::unique_ptr<SdlPlatform> platform;
};

// The loading bar flips seven frames before the game's first; none of them may use up the replay,
// or a click recorded on the first frames of stage select is lost.
TEST_F(WindowPlatform, AReplayStartsOnTheFirstGameFrame) {
  for (int step = 0; step < 7; ++step) platform->Flip();
  FrameInput first, second;
  first.pointer = {11, 12, true};
  second.pointer = {21, 22, false};
  const std::vector<InputRun> runs = {{first, 1}, {second, 2}};
  platform->ReplayInput(&runs);
  const std::vector<int> expectedX = {11, 21, 21};
  for (const int x : expectedX) {
    ASSERT_TRUE(platform->ProcessMessages()) << "the replay ended early";
    EXPECT_EQ(platform->frameInput().pointer.x, x);
    platform->Flip();
  }
  EXPECT_FALSE(platform->ProcessMessages()) << "the window stays open after the last recorded frame";
}

// Two pictures within one second are two files, in a pictures directory made for them; the
// confirmation, naming the file, is drawn over the window's picture only, never into the frame the
// game drew, and the terminal is told the whole path.
TEST_F(WindowPlatform, F12KeepsEveryPictureAndSaysSo) {
  ::testing::internal::CaptureStderr();
  for (int press = 0; press < 2; ++press) {
    PressKey(SDLK_F12);
    ASSERT_TRUE(platform->ProcessMessages());
    platform->Clear();
    platform->Flip();
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  std::vector<std::string> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(dir + "/Pictures")) pictures.push_back(entry.path());
  ASSERT_EQ(pictures.size(), 2u) << said;
  for (const std::string& picture : pictures) {
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
    EXPECT_NE(said.find(picture), std::string::npos) << said;
  }
  EXPECT_EQ(platform->frameLog().size(), 0) << "the notice went into the game's frame";
  EXPECT_EQ(platform->canvas().at(10, 10), 0u) << "the notice went into the game's picture";
  EXPECT_EQ(platform->canvas().at(630, 10), 0u) << "the notice went into the game's picture";
  ASSERT_TRUE(platform->notice().visible()) << "no notice over the window's picture";
  const std::string shown(platform->notice().text());
  // The notice names the file alone; the terminal has the folder.
  const auto name = [](const std::string& path) { return std::filesystem::path(path).filename().string(); };
  EXPECT_TRUE(shown == "Saved " + name(pictures[0]) || shown == "Saved " + name(pictures[1])) << shown;

  for (int frame = 0; frame < 3 * 60; ++frame) {
    ASSERT_TRUE(platform->ProcessMessages());
    platform->Clear();
    platform->Flip();
  }
  EXPECT_FALSE(platform->notice().visible()) << "the notice outstayed its time";
}

}  // namespace
}  // namespace zalmoa
