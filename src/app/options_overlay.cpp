/*
 * The options panel over any screen. StepOptions reads the frame's keys, pad buttons and new
 * click, moves the chosen row and passes each change to ChangeOption. ChangeOption edits the
 * settings, applies any new language and the desktop choices through the platform, and stores the
 * settings file. DrawOptions paints the panel from the same settings. OptionsState's open flag and
 * row are the only state shared between stepping and drawing. While the panel is open, the
 * settings' desktop choices are pulled from the platform every frame, so the platform's own keys
 * show up in it.
 */
#include "app/options_overlay.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "app/game_state.h"
#include "catalogue/game_texts.h"
#include "game/overlay_panel.h"

namespace zalmoa {
namespace {

using namespace overlay;  // NOLINT(google-build-using-namespace): the overlays' palette
constexpr Colour kChosen{40, 60, 110};

constexpr int kTextX = kOptionsLeft + 20;
// Scale runs from 0 to 4, and DrawOptions shows 0 as the fitting scale rather than "0x".
constexpr int kMaxScale = 4;
constexpr int kDeadZoneStep = 5;
// The battle speeds in order; the Speed row steps through their indices, not through the speeds
// themselves.
constexpr std::array<int, 3> kSpeeds = {1, 2, 4};

// Kept in the order of OptionRow, because DrawOptions indexes this by row number.
constexpr std::array<Phrase, kOptionRows> kRowNames = {
    Phrase::OptionsLanguage, Phrase::OptionsMusic,      Phrase::OptionsEffects, Phrase::OptionsSound,
    Phrase::OptionsScale,    Phrase::OptionsFullScreen, Phrase::OptionsSpeed,   Phrase::OptionsDeadZone,
};

// For example, row 2 starts at 110 + 2 * 30 = 170.
int rowTop(int row) { return kOptionsFirstRowY + row * kOptionsRowPitch; }

// The right and bottom edges are outside the panel, so a click at exactly x = 530 closes it.
bool insidePanel(int x, int y) {
  return x >= kOptionsLeft && x < kOptionsRight && y >= kOptionsTop && y < kOptionsBottom;
}

// The row under (x, y), or -1.
int rowAt(int x, int y) {
  // Y above the first row is refused before dividing, because integer division truncates toward
  // zero and would turn a small negative offset into row 0.
  if (x < kOptionsLeft || x >= kOptionsRight || y < kOptionsFirstRowY) return -1;
  const int row = (y - kOptionsFirstRowY) / kOptionsRowPitch;
  // This also refuses the 4-pixel gap below each row: y = 167 gives row 1, whose box ends at 140 +
  // 26 = 166, so it returns -1.
  if (row >= kOptionRows || y >= rowTop(row) + kOptionsRowHeight) return -1;
  return row;
}

// Clamped rather than wrapped, so Left at the lowest value stays there.
int stepped(int value, int by, int low, int high) { return std::clamp(value + by, low, high); }

// A step on, wrapping round at the end: Enter never gets stuck on the last value.
int wrapped(int value, int low, int high) { return value >= high ? low : value + 1; }

// A speed missing from kSpeeds counts as index 0, so the next step starts from 1x.
int speedIndex(int speed) {
  for (std::size_t i = 0; i < kSpeeds.size(); ++i)
    if (kSpeeds[i] == speed) return static_cast<int>(i);
  return 0;
}

// The language the game shows, and the platform's word on the window and the sound, which its own keys (F11, the volume keys, F)
// may have changed; full screen stays as chosen here until the window has shown it.
void TakePlatformChoices(GameState& game, const Platform& platform, bool withFullScreen) {
  game.settings.now.language = game.look.language;
  DesktopChoices& desktop = game.settings.now.desktop;
  // On most frames, full screen is kept from before the platform's choices overwrite the whole
  // record.
  const bool fullScreen = desktop.fullScreen;
  desktop = platform.desktopChoices();
  if (!withFullScreen) desktop.fullScreen = fullScreen;
}

void PrepareLanguage(Language language, Platform& platform) {
  // Hands every shown text of the language, with its pixel size, to the platform's PrepareText.
  ForEachShownText(language, [&platform](const ShownText& shown) { platform.PrepareText(shown.text, shown.pixelSize); });
}

void Close(OptionsState& options) { options.open = 0; }

}  // namespace

// Only the one row is changed. Then the language is applied if it differs from the shown one, the
// desktop choices and scale go to the platform, and the settings are stored.
void ChangeOption(GameState& game, Platform& platform, OptionRow row, int by) {
  Settings& now = game.settings.now;
  DesktopChoices& d = now.desktop;
  const bool wrap = by == 0;  // Enter: one step on, round at the end
  switch (row) {
    case OptionRow::Language:
      // The sign of `by` does not matter here. Any language other than Japanese switches to
      // Japanese.
      now.language = now.language == Language::Japanese ? Language::English : Language::Japanese;
      break;
    case OptionRow::Music:
      // Enter at kVolumeSteps goes back to 0; Left at 0 stays at 0.
      d.musicVolume = wrap ? wrapped(d.musicVolume, 0, DesktopChoices::kVolumeSteps)
                           : stepped(d.musicVolume, by, 0, DesktopChoices::kVolumeSteps);
      break;
    case OptionRow::Effects:
      d.effectVolume = wrap ? wrapped(d.effectVolume, 0, DesktopChoices::kVolumeSteps)
                            : stepped(d.effectVolume, by, 0, DesktopChoices::kVolumeSteps);
      break;
    case OptionRow::Sound: d.mute = !d.mute; break;
    case OptionRow::Scale:
      // Enter at 4 goes to 0, the fitting scale.
      now.scale = wrap ? wrapped(now.scale, 0, kMaxScale) : stepped(now.scale, by, 0, kMaxScale);
      break;
    case OptionRow::FullScreen: d.fullScreen = !d.fullScreen; break;
    case OptionRow::Speed: {
      const int last = static_cast<int>(kSpeeds.size()) - 1;
      // For example, a speed of 2 is index 1: Right gives index 2, which is 4x. Enter at index 2
      // wraps to index 0, which is 1x.
      const int i = wrap ? wrapped(speedIndex(d.battleSpeed), 0, last) : stepped(speedIndex(d.battleSpeed), by, 0, last);
      d.battleSpeed = kSpeeds[static_cast<std::size_t>(i)];
      break;
    }
    case OptionRow::DeadZone:
      // The Enter branch adds a step with no upper bound, so the clamp below brings an overshoot
      // back to kMaxDeadZone.
      d.padDeadZone = wrap ? (d.padDeadZone >= DesktopChoices::kMaxDeadZone ? 0 : d.padDeadZone + kDeadZoneStep)
                           : stepped(d.padDeadZone, by * kDeadZoneStep, 0, DesktopChoices::kMaxDeadZone);
      d.padDeadZone = std::clamp(d.padDeadZone, 0, DesktopChoices::kMaxDeadZone);
      break;
    // Not a real row: it returns before anything is applied or stored.
    case OptionRow::Count: return;
  }
  // Texts are prepared again only when the language actually changed.
  if (game.look.language != now.language) {
    game.look.language = now.language;
    PrepareLanguage(now.language, platform);
  }
  platform.ChooseDesktop(d, now.scale);
  // A failed store is only reported, with its reason; the change stays in effect for this run.
  if (std::string why; !StoreSettings(game.settings, why))
    std::fprintf(stderr, "zalmoa: could not remember the settings in %s: %s\n", game.settings.path.c_str(), why.c_str());
}

// Returns false only when the panel was closed at the start of the frame and was not toggled. A
// frame that closes it with B or a click still returns true, so nothing below sees that input.
bool StepOptions(GameState& game, Platform& platform, bool newPress) {
  OptionsState& o = game.overlays.options;
  const Press& press = game.press;
  const bool wasOpen = o.open != 0;
  // The toggle returns at once, so the frame's other keys do not also change a row.
  if (press.pressed(Key::F3) || press.pressed(PadButton::Start)) {
    o.open ^= 1;
    // Opening takes full screen from the platform too.
    if (o.open != 0) TakePlatformChoices(game, platform, true);
    return true;
  }
  if (!wasOpen) return false;
  TakePlatformChoices(game, platform, false);
  // Adding kOptionRows - 1 keeps the result non-negative: Up from row 0 gives (0 + 7) % 8 = 7.
  if (press.pressed(Key::Up) || press.pressed(Key::W) || press.pressed(PadButton::DpadUp))
    o.row = (o.row + kOptionRows - 1) % kOptionRows;
  if (press.pressed(Key::Down) || press.pressed(Key::S) || press.pressed(PadButton::DpadDown))
    o.row = (o.row + 1) % kOptionRows;
  // Read after Up and Down, so a frame with both Down and Right changes the new row.
  const OptionRow chosen = static_cast<OptionRow>(o.row);
  if (press.pressed(Key::Left) || press.pressed(Key::A) || press.pressed(PadButton::DpadLeft))
    ChangeOption(game, platform, chosen, -1);
  if (press.pressed(Key::Right) || press.pressed(Key::D) || press.pressed(PadButton::DpadRight))
    ChangeOption(game, platform, chosen, 1);
  if (press.pressed(Key::Enter) || press.pressed(Key::Space) || press.pressed(PadButton::A))
    ChangeOption(game, platform, chosen, 0);
  if (press.pressed(PadButton::B)) Close(o);
  if (newPress) {
    const int x = press.mouseX, y = press.mouseY;
    if (!insidePanel(x, y)) {
      Close(o);
    } else if (const int row = rowAt(x, y); row >= 0) {
      o.row = row;
      // A click on a row's name only chooses the row. On the value column the midpoint is (330 +
      // 514) / 2 = 422: x = 421 steps down and x = 422 steps up.
      if (x >= kOptionsValueLeft && x < kOptionsValueRight)
        ChangeOption(game, platform, static_cast<OptionRow>(row),
                     x < (kOptionsValueLeft + kOptionsValueRight) / 2 ? -1 : 1);
    }
  }
  return true;
}

void DrawOptions(const GameState& game, Platform& platform) {
  const OptionsState& o = game.overlays.options;
  const Settings& now = game.settings.now;
  const DesktopChoices& d = now.desktop;
  const Language language = game.look.language;
  DrawPanel(platform, kOptionsLeft, kOptionsTop, kOptionsRight, kOptionsBottom, 235);
  platform.DrawText(kTextX, kOptionsTop + 12, phraseOf(Phrase::OptionsTitle, language), kGold);
  const auto onOff = [language](bool on) { return phraseOf(on ? Phrase::OptionsOn : Phrase::OptionsOff, language); };
  for (int row = 0; row < kOptionRows; ++row) {
    const int y = rowTop(row);
    const bool chosen = row == o.row;
    // The chosen row gets a box and gold text; the others get white text.
    if (chosen) platform.DrawBox(kOptionsLeft + 8, y, kOptionsRight - 8, y + kOptionsRowHeight, kChosen);
    const Colour colour = chosen ? kGold : kWhite;
    const int textY = y + 7;
    platform.DrawText(kTextX, textY, phraseOf(kRowNames[static_cast<std::size_t>(row)], language), colour);
    // The arrows are drawn on every row, toggles included.
    platform.DrawText(kOptionsValueLeft + 4, textY, "<", kDim);
    platform.DrawText(kOptionsValueRight - 12, textY, ">", kDim);
    const int valueX = kOptionsValueLeft + 24;
    switch (static_cast<OptionRow>(row)) {
      case OptionRow::Language:
        // The name is looked up in the chosen language rather than the shown one, so each language
        // is named in itself.
        platform.DrawText(valueX, textY, phraseOf(Phrase::OptionsLanguageName, now.language), colour);
        break;
      case OptionRow::Music:
        platform.DrawFormatted(valueX, textY, colour, "%d / %d", d.musicVolume, DesktopChoices::kVolumeSteps);
        break;
      case OptionRow::Effects:
        platform.DrawFormatted(valueX, textY, colour, "%d / %d", d.effectVolume, DesktopChoices::kVolumeSteps);
        break;
      case OptionRow::Sound: platform.DrawText(valueX, textY, onOff(!d.mute), colour); break;
      case OptionRow::Scale:
        if (now.scale == 0) {
          platform.DrawText(valueX, textY, phraseOf(Phrase::OptionsScaleFit, language), colour);
        } else {
          platform.DrawFormatted(valueX, textY, colour, "%dx", now.scale);
        }
        break;
      case OptionRow::FullScreen: platform.DrawText(valueX, textY, onOff(d.fullScreen), colour); break;
      case OptionRow::Speed: platform.DrawFormatted(valueX, textY, colour, "%dx", d.battleSpeed); break;
      // "%%" prints the percent sign.
      case OptionRow::DeadZone: platform.DrawFormatted(valueX, textY, colour, "%d %%", d.padDeadZone); break;
      case OptionRow::Count: break;
    }
  }
  platform.DrawText(kTextX, kOptionsBottom - 50, phraseOf(Phrase::OptionsHintKeys, language), kDim);
  platform.DrawText(kTextX, kOptionsBottom - 28, phraseOf(Phrase::OptionsHintClose, language), kDim);
}

}  // namespace zalmoa
