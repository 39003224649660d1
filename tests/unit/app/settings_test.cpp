// The remembered settings: what one run leaves, the next one starts with; a damaged file costs the
// player only the damaged lines, with one warning, and never the start.
#include "app/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "headless_fixture.h"

namespace zalmoa {
namespace {

CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "zalmoa");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// One run of the installed game as far as its settings go: read, command line on top, the player's
// changes in the window, written back.
Settings RunOnce(const std::vector<std::string>& args, const DesktopChoices* changedInWindow, std::string& warning) {
  const CommandLine cl = Parse(args);
  EXPECT_TRUE(cl.error.empty()) << cl.error;
  const std::string path = SettingsPathFor("/nowhere", true);
  Settings stored;
  LoadSettings(path, stored, warning);
  Settings settings = WithCommandLine(stored, cl);
  if (changedInWindow) settings.desktop = *changedInWindow;
  if (settings != stored || !warning.empty()) {
    EXPECT_TRUE(SaveSettings(path, settings));
  }
  return settings;
}

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    if (old) oldConfig_ = old, hadConfig_ = true;
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (hadConfig_) setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(dir_);
  }
  std::string path() const { return dir_ + "/zalmoa/settings.ini"; }
  std::string dir_ = testing::MakeTempDir();
  std::string oldConfig_;
  bool hadConfig_ = false;
};

TEST_F(SettingsFile, ChoicesSurviveARestart) {
  std::string warning;
  // A fresh player who changes nothing leaves no file behind.
  EXPECT_EQ(RunOnce({}, nullptr, warning), Settings{});
  EXPECT_FALSE(std::filesystem::exists(path()));

  DesktopChoices changed;
  changed.fullScreen = true;
  changed.musicVolume = 3;
  changed.effectVolume = 7;
  RunOnce({"--lang", "en", "--scale", "2"}, &changed, warning);
  EXPECT_EQ(path(), SettingsPathFor("/nowhere", true));
  ASSERT_TRUE(std::filesystem::exists(path()));

  const Settings second = RunOnce({}, nullptr, warning);
  EXPECT_TRUE(warning.empty()) << warning;
  EXPECT_EQ(second.language, Language::English);
  EXPECT_EQ(second.scale, 2);
  EXPECT_EQ(second.desktop, changed);
  // No temporary file is left beside it.
  for (const auto& entry : std::filesystem::directory_iterator(dir_ + "/zalmoa"))
    EXPECT_EQ(entry.path().string(), path());

  // The command line still wins, and --mute is remembered as a choice.
  const Settings third = RunOnce({"--lang", "ja", "--mute"}, nullptr, warning);
  EXPECT_EQ(third.language, Language::Japanese);
  EXPECT_TRUE(third.desktop.mute);
  EXPECT_EQ(third.desktop.musicVolume, 3);
  EXPECT_EQ(third.scale, 2);
  // --scale 0 asks for the desktop's fit again, and that is remembered too.
  EXPECT_EQ(RunOnce({"--scale", "0"}, nullptr, warning).scale, 0);
  EXPECT_EQ(RunOnce({}, nullptr, warning).scale, 0);
}

TEST(Settings, ACheckoutOrAChosenSaveDirectoryKeepsThemBesideTheSaves) {
  EXPECT_EQ(SettingsPathFor("/tmp/saves", false), "/tmp/saves/settings.ini");
}

TEST(Settings, DamagedLinesAreSkippedWithOneWarning) {
  struct Case {
    const char* text;
    const char* firstSkipped;  // what the one warning names
  };
  const Case cases[] = {
      {"scale=2\nvolume=11\n", "line 2 (an unknown setting)"},
      {"music=11\neffects=-1\nlang=fr\n", "line 1 (a bad value for music)"},
      {"fullscreen=yes\n", "line 1 (a bad value for fullscreen)"},
      {"\x01\x02\xff\xfe garbage\n\n", "line 1 (no key=value)"},
      {"scale=99999999999999999999\n", "line 1 (a bad value for scale)"},
  };
  for (const Case& c : cases) {
    Settings settings;
    std::string warning;
    ParseSettings(c.text, settings, warning);
    EXPECT_NE(warning.find(c.firstSkipped), std::string::npos) << c.text << " gave: " << warning;
    EXPECT_EQ(warning.find('\n'), std::string::npos) << "one line";
    Settings expected;
    if (std::string_view(c.text).starts_with("scale=2")) expected.scale = 2;
    EXPECT_EQ(settings, expected) << c.text;
  }
  Settings settings;
  std::string warning;
  ParseSettings("music=11\neffects=-1\nlang=fr\n", settings, warning);
  EXPECT_NE(warning.find("and 2 more"), std::string::npos) << warning;
}

TEST_F(SettingsFile, ACorruptFileStartsWithDefaultsAndOneWarningThenIsMended) {
  std::filesystem::create_directories(dir_ + "/zalmoa");
  std::ofstream(path(), std::ios::binary) << std::string("\0\0\xff\xd8lang=\nmute=2\n[section]\n", 27);
  std::string warning;
  EXPECT_EQ(RunOnce({}, nullptr, warning), Settings{});
  EXPECT_FALSE(warning.empty());
  warning.clear();
  RunOnce({}, nullptr, warning);
  EXPECT_TRUE(warning.empty()) << "the file was rewritten whole: " << warning;

  // A file far too large to be settings (a wrong file in the wrong place) is not read at all.
  std::ofstream(path(), std::ios::binary) << std::string(100000, 'x');
  Settings settings;
  warning.clear();
  LoadSettings(path(), settings, warning);
  EXPECT_EQ(settings, Settings{});
  EXPECT_FALSE(warning.empty());
}

// A FIFO in the file's place is refused at once, never waited on; a link planted where the file is
// written first is removed, never written through.
TEST_F(SettingsFile, OnlyRegularFilesAreReadAndLinksAreNotFollowed) {
  std::filesystem::create_directories(dir_ + "/zalmoa");
  ASSERT_EQ(mkfifo(path().c_str(), 0600), 0);
  Settings settings;
  std::string warning;
  LoadSettings(path(), settings, warning);
  EXPECT_EQ(settings, Settings{});
  EXPECT_NE(warning.find("not a regular file"), std::string::npos) << warning;
  std::filesystem::remove(path());

  const std::string victim = dir_ + "/victim";
  std::ofstream(victim) << "keep";
  std::filesystem::create_symlink(victim, path() + ".tmp");
  settings.language = Language::English;
  ASSERT_TRUE(SaveSettings(path(), settings));
  std::ifstream in(victim);
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "keep");
  Settings back;
  warning.clear();
  LoadSettings(path(), back, warning);
  EXPECT_EQ(back.language, Language::English) << warning;
}

TEST(Settings, WhatIsWrittenReadsBackTheSame) {
  Settings s;
  s.scale = 3;
  s.desktop = {true, true, 0, 10};
  s.language = Language::English;
  Settings back;
  std::string warning;
  ParseSettings(FormatSettings(s), back, warning);
  EXPECT_TRUE(warning.empty()) << warning;
  EXPECT_EQ(back, s);
}

}  // namespace
}  // namespace zalmoa
