// The remembered settings: what one run leaves, the next one starts with; a damaged file costs the
// player only the damaged lines, with one warning, and never the start; the file stays the player's.
#include "app/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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
// changes in the window, remembered at the end.
Settings RunOnce(const std::vector<std::string>& args, const DesktopChoices* changedInWindow, std::string& warning) {
  const CommandLine cl = Parse(args);
  EXPECT_TRUE(cl.error.empty()) << cl.error;
  const std::string path = SettingsPathFor("/nowhere", true);
  const SettingsFile file = LoadSettings(path);
  warning = file.warning;
  Settings settings = WithCommandLine(file.stored, cl);
  if (changedInWindow) settings.desktop = *changedInWindow;
  std::string why;
  EXPECT_TRUE(RememberSettings(path, file, settings, why)) << why;
  return settings;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SettingsOnDisk : public ::testing::Test {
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

TEST_F(SettingsOnDisk, ChoicesSurviveARestart) {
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
      {"speed=3\nspeed=8\n", "line 1 (a bad value for speed)"},
      {"deadzone=91\n", "line 1 (a bad value for deadzone)"},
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

// Damaged lines cost only themselves: the file is not rewritten for them, and a later change edits
// its own line and leaves the damage for the player to see.
TEST_F(SettingsOnDisk, ACorruptFileStartsWithDefaultsAndOneWarningAndIsLeftToThePlayer) {
  std::filesystem::create_directories(dir_ + "/zalmoa");
  const std::string corrupt("\0\0\xff\xd8lang=\nmute=2\n[section]\n", 27);
  std::ofstream(path(), std::ios::binary) << corrupt;
  std::string warning;
  EXPECT_EQ(RunOnce({}, nullptr, warning), Settings{});
  EXPECT_FALSE(warning.empty());
  EXPECT_EQ(ReadAll(path()), corrupt) << "rewritten only because lines were skipped";

  RunOnce({"--lang", "en"}, nullptr, warning);
  EXPECT_EQ(ReadAll(path()), corrupt + "lang=en\n");
  EXPECT_EQ(RunOnce({}, nullptr, warning).language, Language::English);
}

// A file the game could not read still holds the player's choices: the session plays on with the
// command line's, says so in one line, and leaves the file exactly as it was.
TEST_F(SettingsOnDisk, AFileThatCouldNotBeReadIsNeverWritten) {
  std::filesystem::create_directories(dir_ + "/zalmoa");
  const std::string large = "scale=3\n# " + std::string(5000, 'x') + "\n";
  std::ofstream(path(), std::ios::binary) << large;
  std::string warning;
  const Settings session = RunOnce({"--lang", "en", "--scale", "2"}, nullptr, warning);
  EXPECT_EQ(session.language, Language::English);
  EXPECT_EQ(session.scale, 2);
  EXPECT_NE(warning.find("too large"), std::string::npos) << warning;
  EXPECT_NE(warning.find("left as it is"), std::string::npos) << warning;
  EXPECT_EQ(warning.find('\n'), std::string::npos) << "one line";
  EXPECT_EQ(ReadAll(path()), large);

  std::filesystem::remove(path());
  std::filesystem::create_directory(path());
  RunOnce({"--lang", "en"}, nullptr, warning);
  EXPECT_NE(warning.find("not a regular file"), std::string::npos) << warning;
  EXPECT_TRUE(std::filesystem::is_directory(path()));
  EXPECT_TRUE(std::filesystem::is_empty(path()));
}

// A change is written into the player's own text: comments, unknown keys, blank lines and line ends
// stay; the line a reader takes for a changed key is edited; a changed key without a line is
// appended; a damaged line of a key that did not change is kept.
TEST(Settings, AChangeEditsOnlyItsOwnLine) {
  Settings scale2, scale3, english, music3, effects5;
  scale2.scale = 2;
  scale3.scale = 3;
  english.language = Language::English;
  music3.desktop.musicVolume = 3;
  effects5.desktop.effectVolume = 5;
  Settings effects4;
  effects4.desktop.effectVolume = 4;
  struct Case {
    const char* text;
    Settings before, after;
    const char* expected;
  };
  const Case cases[] = {
      {"# mine\nscale=2\nfoo=bar\n\n", scale2, scale3, "# mine\nscale=3\nfoo=bar\n\n"},
      {"# mine\nfoo=bar\n", Settings{}, english, "# mine\nfoo=bar\nlang=en\n"},
      {"scale=2", scale2, [&] { Settings s = scale2; s.desktop.musicVolume = 3; return s; }(), "scale=2\nmusic=3\n"},
      {"", Settings{}, music3, "music=3\n"},
      {"scale=5\n# wider\nscale=2\n", scale2, Settings{}, "scale=5\n# wider\nscale=0\n"},
      {"music=11\nscale=2\n", scale2, scale3, "music=11\nscale=3\n"},
      {"lang=fr\n#lang=en\n", Settings{}, english, "lang=en\n#lang=en\n"},
      {"scale=2\r\nfoo\r\n", scale2, scale3, "scale=3\r\nfoo\r\n"},
      {"  effects = 4\t\nmute=0\n", effects4, effects5, "effects=5\nmute=0\n"},
      {"# nothing changed\nlang=ja\nodd line\n", Settings{}, Settings{}, "# nothing changed\nlang=ja\nodd line\n"},
  };
  for (const Case& c : cases) {
    const std::string out = RewriteSettings(c.text, c.before, c.after);
    EXPECT_EQ(out, c.expected) << c.text;
    Settings back;
    std::string warning;
    ParseSettings(out, back, warning);
    EXPECT_EQ(back, c.after) << out;
  }
}

// settings.ini as a link into a dotfiles folder, through any number of links: the file at the end is
// replaced and every link stays. A link to nothing, or a loop, is refused and left as it was.
TEST_F(SettingsOnDisk, ALinkIsWrittenThroughAndABrokenOneIsLeft) {
  std::filesystem::create_directories(dir_ + "/zalmoa");
  std::filesystem::create_directories(dir_ + "/dotfiles/zalmoa");
  const std::string real = dir_ + "/dotfiles/zalmoa/settings.ini";
  std::ofstream(real) << "# synced\nscale=2\n";
  chmod(real.c_str(), 0600);
  std::filesystem::create_symlink("settings.ini", dir_ + "/dotfiles/zalmoa/current.ini");
  std::filesystem::create_symlink(dir_ + "/dotfiles/zalmoa/current.ini", path());
  std::string warning;
  RunOnce({"--lang", "en"}, nullptr, warning);
  EXPECT_TRUE(std::filesystem::is_symlink(path()));
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ + "/dotfiles/zalmoa/current.ini"));
  EXPECT_EQ(ReadAll(real), "# synced\nscale=2\nlang=en\n");
  EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(std::filesystem::exists(real + ".tmp"));

  struct Broken {
    const char* name;
    const char* linksTo;
    const char* says;
  } broken[] = {{"dangling", "gone/settings.ini", "not there"}, {"loop", "settings.ini", "symbolic links"}};
  for (const Broken& b : broken) {
    std::filesystem::remove(path());
    std::filesystem::create_symlink(b.linksTo, path());
    const SettingsFile file = LoadSettings(path());
    Settings english;
    english.language = Language::English;
    std::string why;
    RememberSettings(path(), file, english, why);
    // Said once: when it was read (the loop) or when it was to be written (the link to nothing).
    const std::string said = file.warning + why;
    EXPECT_NE(said.find(b.says), std::string::npos) << b.name << ": " << said;
    EXPECT_EQ(said.find('\n'), std::string::npos) << b.name << ": " << said;
    EXPECT_EQ(std::filesystem::read_symlink(path()), b.linksTo) << b.name;
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/zalmoa/gone")) << b.name;
  }
}

// A FIFO in the file's place is refused at once, never waited on; a link planted where the file is
// written first is removed, never written through.
TEST_F(SettingsOnDisk, OnlyRegularFilesAreReadAndALinkAtTheTemporaryFileIsNotFollowed) {
  std::filesystem::create_directories(dir_ + "/zalmoa");
  ASSERT_EQ(mkfifo(path().c_str(), 0600), 0);
  const SettingsFile fifo = LoadSettings(path());
  EXPECT_EQ(fifo.stored, Settings{});
  EXPECT_NE(fifo.warning.find("not a regular file"), std::string::npos) << fifo.warning;
  std::filesystem::remove(path());

  const std::string victim = dir_ + "/victim";
  std::ofstream(victim) << "keep";
  std::filesystem::create_symlink(victim, path() + ".tmp");
  Settings settings;
  settings.language = Language::English;
  std::string why;
  ASSERT_TRUE(WriteSettingsText(path(), FormatSettings(settings), why)) << why;
  EXPECT_EQ(ReadAll(victim), "keep");
  const SettingsFile back = LoadSettings(path());
  EXPECT_EQ(back.stored.language, Language::English) << back.warning;
}

TEST(Settings, WhatIsWrittenReadsBackTheSame) {
  Settings s;
  s.scale = 3;
  s.desktop = {true, true, 0, 10};
  s.desktop.battleSpeed = 4;
  s.desktop.padDeadZone = 40;
  s.language = Language::English;
  Settings back;
  std::string warning;
  ParseSettings(FormatSettings(s), back, warning);
  EXPECT_TRUE(warning.empty()) << warning;
  EXPECT_EQ(back, s);
}

// The window opens with the remembered choices, and titled in the remembered language.
TEST(Settings, TheWindowStartsWithWhatWasRemembered) {
  Settings s;
  s.scale = 3;
  s.desktop = {true, false, 4, 7};
  s.language = Language::English;
  PlatformConfig config;
  ApplySettings(s, config);
  EXPECT_EQ(config.scale, 3);
  EXPECT_EQ(config.desktop, s.desktop);
  EXPECT_EQ(config.language, Language::English);
}

}  // namespace
}  // namespace zalmoa
