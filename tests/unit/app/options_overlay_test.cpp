// The options over the screens: F3 opens them, the keys, the pad and a click change each choice at
// once, every change is in the settings file, and a new game started with that file plays with it.
#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "headless_fixture.h"

namespace zalmoa::testing {
namespace {

struct OptionsOverlay : ::testing::Test {
  void SetUp() override {
    // The store is opened on a file in the run's save directory before Start, so the game starts
    // with it and every change lands in that file.
    path = run.saveDir + "/settings.ini";
    game.settings = OpenSettingsStore(path);
    ASSERT_TRUE(run.Start());
  }
  void Tap(Key key) {
    run.platform->SetKey(key, true);
    ASSERT_TRUE(run.Run(1));
    run.platform->SetKey(key, false);
    ASSERT_TRUE(run.Run(1));
  }
  void ChooseRow(OptionRow row) {
    // Taps Down until the wanted row is chosen, at most kOptionRows times, so a row that is never
    // reached ends in the assert below rather than in an endless loop.
    for (int step = 0; step < kOptionRows && game.overlays.options.row != static_cast<int>(row); ++step) Tap(Key::Down);
    ASSERT_EQ(game.overlays.options.row, static_cast<int>(row));
  }
  // The middle of a row's value, its left half (down) or its right half (up).
  static int ValueX(int by) { return by < 0 ? kOptionsValueLeft + 10 : kOptionsValueRight - 10; }
  // The vertical middle of a row: row index 2 gives kOptionsFirstRowY + 2 * kOptionsRowPitch +
  // kOptionsRowHeight / 2.
  static int RowY(OptionRow row) {
    return kOptionsFirstRowY + static_cast<int>(row) * kOptionsRowPitch + kOptionsRowHeight / 2;
  }
  // Reads the file back on each call, so it shows what was written, not the settings held in
  // memory.
  Settings Stored() const { return LoadSettings(path).stored; }

  HeadlessGame run{5};
  GameState& game = *run.game;
  std::string path;
};

TEST_F(OptionsOverlay, KeysAndClicksChangeTheGameAndTheFileAndANewGameReadsThemBack) {
  Tap(Key::F3);
  ASSERT_EQ(game.overlays.options.open, 1);
  Tap(Key::Enter);  // the language row comes first
  EXPECT_EQ(game.look.language, Language::English) << "the language switches at once";
  EXPECT_EQ(Stored().language, Language::English);

  ChooseRow(OptionRow::Speed);
  Tap(Key::Right);
  // One Right takes the speed from 1 to 2; the two taps after it end at 4.
  EXPECT_EQ(run.platform->desktopChoices().battleSpeed, 2);
  Tap(Key::Right);
  Tap(Key::Right);  // 4 is the fastest
  EXPECT_EQ(run.platform->desktopChoices().battleSpeed, 4);
  EXPECT_EQ(Stored().desktop.battleSpeed, 4);

  // A click on a row's name only chooses it; this one lies over stage 1, which must not start.
  ASSERT_TRUE(run.Click(120, RowY(OptionRow::Music)));
  EXPECT_EQ(game.overlays.options.row, static_cast<int>(OptionRow::Music));
  EXPECT_EQ(game.scene, Scene::StageSelect) << "a click inside the options never reaches the screen";
  // Each click on the left half lowers the music by one step, from 10 to 9 and then to 8.
  ASSERT_TRUE(run.Click(ValueX(-1), RowY(OptionRow::Music)));
  ASSERT_TRUE(run.Click(ValueX(-1), RowY(OptionRow::Music)));
  EXPECT_EQ(run.platform->desktopChoices().musicVolume, 8);
  // A click on the right half of the Sound row turns mute on; the Left tap after it turns it off
  // again.
  ASSERT_TRUE(run.Click(ValueX(1), RowY(OptionRow::Sound)));
  EXPECT_TRUE(run.platform->desktopChoices().mute);
  Tap(Key::Left);  // the keys change the row the click chose
  EXPECT_FALSE(run.platform->desktopChoices().mute);
  ChooseRow(OptionRow::Effects);
  run.platform->SetPadButton(PadButton::DpadLeft, true);
  ASSERT_TRUE(run.Run(1));
  run.platform->SetPadButton(PadButton::DpadLeft, false);
  ASSERT_TRUE(run.Run(1));
  // One tap of the pad's left direction lowers the effects from 10 to 9.
  EXPECT_EQ(run.platform->desktopChoices().effectVolume, 9) << "the pad's directions change a row too";

  const Settings stored = Stored();
  EXPECT_EQ(stored.desktop.musicVolume, 8);
  EXPECT_EQ(stored.desktop.effectVolume, 9);
  EXPECT_FALSE(stored.desktop.mute);
  EXPECT_EQ(stored.desktop.battleSpeed, 4);

  // This point lies outside the options, so the click only closes them.
  ASSERT_TRUE(run.Click(600, 20));  // outside: closes, and starts nothing
  EXPECT_EQ(game.overlays.options.open, 0);
  EXPECT_EQ(game.scene, Scene::StageSelect);

  // A new game on that file, set up as the window's game is.
  HeadlessGame next{5};
  // The settings are opened, the language copied and ApplySettings run on the config before the
  // platform is made, so the platform starts with the stored choices.
  next.game->settings = OpenSettingsStore(path);
  next.game->look.language = next.game->settings.now.language;
  PlatformConfig config;
  config.assetDir = config.saveDir = next.saveDir;
  config.seeded = true;
  ApplySettings(next.game->settings.now, config);
  next.platform = std::make_unique<HeadlessPlatform>(config);
  ASSERT_TRUE(next.Start());
  EXPECT_EQ(next.game->look.language, Language::English);
  next.platform->SetKey(Key::F3, true);
  ASSERT_TRUE(next.Run(1));
  EXPECT_EQ(next.game->overlays.options.open, 1);
  // Compares the whole settings with what the first game wrote.
  EXPECT_EQ(next.game->settings.now, stored) << "the options show what the file holds";
}

TEST_F(OptionsOverlay, EveryRowChangesItsChoiceAndTheFileKeepsIt) {
  const struct {
    OptionRow row;
    Key key;
    // True only once the row's choice has moved off its starting value.
    bool (*changed)(const Settings&);
  } cases[] = {
      {OptionRow::Language, Key::Right, [](const Settings& s) { return s.language == Language::English; }},
      {OptionRow::Music, Key::Left, [](const Settings& s) { return s.desktop.musicVolume == 9; }},
      {OptionRow::Effects, Key::Left, [](const Settings& s) { return s.desktop.effectVolume == 9; }},
      {OptionRow::Sound, Key::Enter, [](const Settings& s) { return s.desktop.mute; }},
      {OptionRow::Scale, Key::Right, [](const Settings& s) { return s.scale == 1; }},
      {OptionRow::FullScreen, Key::Enter, [](const Settings& s) { return s.desktop.fullScreen; }},
      {OptionRow::Speed, Key::Enter, [](const Settings& s) { return s.desktop.battleSpeed == 2; }},
      {OptionRow::DeadZone, Key::Left, [](const Settings& s) { return s.desktop.padDeadZone == 20; }},
  };
  Tap(Key::F3);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.row));
    ChooseRow(c.row);
    // Proves the file did not already hold the change, so the check after the tap shows the tap's
    // effect; the changes of earlier rows stay in place.
    EXPECT_FALSE(c.changed(Stored()));
    Tap(c.key);
    EXPECT_TRUE(c.changed(game.settings.now));
    EXPECT_TRUE(c.changed(Stored())) << "written at once";
  }
  Tap(Key::F3);
  EXPECT_EQ(game.overlays.options.open, 0);
  // Closing the options leaves the file equal to the settings in memory.
  EXPECT_EQ(Stored(), game.settings.now);
}

TEST_F(OptionsOverlay, WhileOpenTheKeysLeaveTheFocusAndTheStartButtonOpensThem) {
  game.progress = 3;
  Tap(Key::Right);
  ASSERT_TRUE(game.focus.shown);
  const int focused = game.focus.index;
  // The pad's Start button is held for one frame and then released, opening the options as F3
  // does.
  run.platform->SetPadButton(PadButton::Start, true);
  ASSERT_TRUE(run.Run(1));
  run.platform->SetPadButton(PadButton::Start, false);
  ASSERT_TRUE(run.Run(1));
  ASSERT_EQ(game.overlays.options.open, 1);
  Tap(Key::Right);
  Tap(Key::Down);
  Tap(Key::Enter);
  // The arrows and Enter went to the options, so the focus did not move and no stage started.
  EXPECT_EQ(game.focus.index, focused);
  EXPECT_EQ(game.scene, Scene::StageSelect) << "Enter pressed nothing under the options";
  Tap(Key::F3);
  Tap(Key::Right);
  EXPECT_NE(game.focus.index, focused) << "closed, the arrows move the focus again";
}

}  // namespace
}  // namespace zalmoa::testing
