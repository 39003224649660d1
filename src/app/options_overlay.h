// The game's options over any screen: F3 (a pad's Start) opens and closes it. Its rows are the
// language, the music and effects volumes, sound on or off, the window's scale, full screen, the
// battle's speed and the pad's dead zone. Up and Down choose a row, Left and Right change it, Enter
// (the pad's A) steps it on; a click on a row's value changes it (its left half down, its right half
// up) and a click outside closes. Every change takes effect at once and is written to the settings
// file. Drawn only while open, over the finished picture; no rule reads it.
#pragma once

namespace zalmoa {

struct GameState;
class Platform;

enum class OptionRow : int { Language, Music, Effects, Sound, Scale, FullScreen, Speed, DeadZone, Count };
inline constexpr int kOptionRows = static_cast<int>(OptionRow::Count);

struct OptionsState {
  int open = 0;
  int row = 0;  // the row the keys change
};

// The panel's edges and its rows' places, where the clicks land.
inline constexpr int kOptionsLeft = 110, kOptionsRight = 530, kOptionsTop = 70, kOptionsBottom = 410;
inline constexpr int kOptionsFirstRowY = kOptionsTop + 40, kOptionsRowPitch = 30, kOptionsRowHeight = 26;
inline constexpr int kOptionsValueLeft = 330, kOptionsValueRight = 514;

// Before the scenes and the other overlays, each frame: F3 or Start opens or closes the options, and
// while they are open they take the keys, the pad and a new press (`newPress`). Returns whether they
// had this frame's input, so that nothing below sees it.
bool StepOptions(GameState& game, Platform& platform, bool newPress);
// Changes one row by `by` steps (a toggle flips whichever way), applies it and writes the settings.
void ChangeOption(GameState& game, Platform& platform, OptionRow row, int by);
void DrawOptions(const GameState& game, Platform& platform);

}  // namespace zalmoa
