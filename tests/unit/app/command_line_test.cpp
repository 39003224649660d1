// What the command line accepts, and where it puts the saves.
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace zalmoa
