// What the command line accepts, and where it puts the saves and the settings.
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "headless_fixture.h"

namespace zalmoa {
namespace {

CommandLine Parse(std::vector<std::string> words) {
  words.insert(words.begin(), "zalmoa");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, RefusesWhatCannotWork) {
  struct Case {
    std::vector<std::string> words;
    const char* error;  // a word the error must hold
  };
  const std::vector<Case> cases = {
      {{"--save-dir", ""}, "--save-dir"},  // the lock would land at /zalmoa.lock
      {{"--headless", "--record", "r.txt", "s.txt"}, "--record"},
      {{"--seed", "-1"}, "--seed"},
      {{"--font"}, "--font needs a font file"},
      {{"--mute", "--check-assets"}, "--check-assets needs a directory"},
      {{"--lang", "fr"}, "--lang knows ja and en, not fr"},
      {{"--scale", "big"}, "--scale needs a number, not big"},
      {{"--headless", "a.txt", "b.txt"}, "more than one script given"},
      {{"--mute", "-x", "a.txt"}, "unknown option -x"},
      {{"a.txt"}, "a script runs only with --headless"},
  };
  for (const Case& c : cases) {
    const CommandLine cl = Parse(c.words);
    EXPECT_NE(cl.error.find(c.error), std::string::npos) << c.words[0] << " gave \"" << cl.error << "\"";
  }
  EXPECT_EQ(Parse({"--seed", "3000000000"}).platform.seed, 3000000000u);
  EXPECT_EQ(Parse({"--mute", "-h"}).mode, Mode::Help);
  const CommandLine scaled = Parse({"--scale", "40", "--headless", "s.txt"});
  EXPECT_EQ(scaled.error, "");
  EXPECT_EQ(scaled.platform.scale, 16);
  EXPECT_EQ(scaled.script, "s.txt");
}

// Pictures from elsewhere do not make the working directory the save directory: only a working
// directory holding the pictures (a copy run where it stands) keeps its saves beside them.
TEST(CommandLine, AssetsGivenDoNotMoveTheSaves) {
  const std::string dir = testing::MakeTempDir();
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string keptXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);

  CommandLine cl = Parse({"--assets", dir + "/pictures"});
  ResolveGameDirectories(cl);
  EXPECT_EQ(cl.platform.saveDir, dir + "/data/zalmoa");
  EXPECT_EQ(cl.platform.assetDir, dir + "/pictures");

  std::filesystem::current_path(before);
  if (oldXdg) setenv("XDG_DATA_HOME", keptXdg.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  std::filesystem::remove_all(dir);
}

// HOME missing, empty or relative: the player's files go to the home the user database gives, never
// below the working directory, and finding them creates nothing.
TEST(CommandLine, WithoutAHomeTheUserDatabaseNamesItNeverTheWorkingDirectory) {
  const std::string dir = testing::MakeTempDir();
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const char* names[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
  std::vector<std::optional<std::string>> kept;
  for (const char* name : names) {
    const char* value = std::getenv(name);
    kept.push_back(value ? std::optional<std::string>(value) : std::nullopt);
  }
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CONFIG_HOME");

  std::string databaseHome;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
    databaseHome = entry->pw_dir;
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home", "."}) {
    if (home) setenv("HOME", home, 1);
    else unsetenv("HOME");
    const std::string label = home ? std::string("HOME=") + home : "HOME unset";
    CommandLine cl = Parse({});
    ResolveGameDirectories(cl);
    const std::string settings = SettingsPathFor(cl.platform.saveDir, true);
    if (databaseHome.empty()) {
      EXPECT_NE(cl.error, "") << label;
      EXPECT_EQ(settings, "") << label;
    } else {
      EXPECT_EQ(cl.error, "") << label;
      EXPECT_EQ(cl.platform.saveDir, databaseHome + "/.local/share/zalmoa") << label;
      EXPECT_EQ(settings, databaseHome + "/.config/zalmoa/settings.ini") << label;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << label;
  }

  std::filesystem::current_path(before);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i]) setenv(names[i], kept[i]->c_str(), 1);
    else unsetenv(names[i]);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zalmoa
