// Every picture, sound and music file the game loads: its file name and, for the pictures, the grid
// of tiles it is cut into and the size it is drawn at; where each opponent's face sits, and the
// stage icons and title letters of sheet c. The game reads its files by these names and the
// asset generator writes them from the same rows (the build also takes its list of outputs from the
// quoted file names here), so the two cannot drift apart. It includes nothing of the game, so every layer may include it.
#pragma once

#include <cstdint>

namespace zalmoa {

// The eleven pictures: seven sprite sheets cut into tiles and four single images (tile 0).
enum class Sheet : std::uint8_t { A2, C, A, B, D, Suuji, Haikei, Karuta, Karuta3, Butuzou, Karuta4 };
inline constexpr int kSheetCount = 11;

struct SheetLayout {
  Sheet sheet;
  const char* file;
  const char* name;  // as scenario scripts and draw logs name it
  int tiles, columns, rows, tileWidth, tileHeight;  // a single image has 1 tile and size 0 × 0 (whole file)
  // The game's own picture: a sheet's whole grid; a single image at the size the screens are laid out
  // for (a player's replacement may have any size).
  int width, height;
};

inline constexpr SheetLayout kSheetLayouts[kSheetCount] = {
    {Sheet::A2, "a2.bmp", "a2", 100, 10, 10, 50, 50, 500, 500},
    {Sheet::C, "c.bmp", "c", 120, 10, 12, 64, 64, 640, 768},
    {Sheet::A, "a.bmp", "a", 100, 10, 10, 50, 50, 500, 500},
    {Sheet::B, "b.bmp", "b", 70, 10, 7, 100, 100, 1000, 700},
    {Sheet::D, "d.bmp", "d", 110, 10, 11, 100, 100, 1000, 1100},
    {Sheet::Suuji, "suuji.bmp", "suuji", 100, 10, 10, 20, 20, 200, 200},
    {Sheet::Haikei, "haikei.bmp", "haikei", 100, 10, 10, 64, 64, 640, 640},
    {Sheet::Karuta, "karuta.bmp", "karuta", 1, 1, 1, 0, 0, 210, 230},
    {Sheet::Karuta3, "karuta3.bmp", "karuta3", 1, 1, 1, 0, 0, 130, 70},
    {Sheet::Butuzou, "butuzou.bmp", "butuzou", 1, 1, 1, 0, 0, 80, 80},
    {Sheet::Karuta4, "karuta4.bmp", "karuta4", 1, 1, 1, 0, 0, 530, 98},
};

constexpr const SheetLayout& layoutOf(Sheet sheet) { return kSheetLayouts[static_cast<int>(sheet)]; }

// Each row sits at its own index, its tile count is its grid, and a sheet's size is its grid of tiles.
constexpr bool sheetLayoutsAgree() {
  for (int i = 0; i < kSheetCount; ++i) {
    const SheetLayout& l = kSheetLayouts[i];
    if (static_cast<int>(l.sheet) != i || l.tiles != l.columns * l.rows || l.width <= 0 || l.height <= 0) return false;
    const bool single = l.tileWidth == 0 && l.tileHeight == 0;
    if (single ? l.tiles != 1 : l.width != l.columns * l.tileWidth || l.height != l.rows * l.tileHeight) return false;
  }
  return true;
}
static_assert(sheetLayoutsAgree());

// Each stage's opponent, 50 × 50 on sheet a or a2: the tile of its idle face. Its other poses sit
// whole rows below it on the same sheet: the blink one row, the action pose two, the hit pose four.
struct OpponentPortrait {
  int stage;
  Sheet portraitSheet;
  int portraitTile;
};

inline constexpr OpponentPortrait kOpponentPortraits[17] = {
    // stage  portrait
    {1  , Sheet::A,  1},
    {2  , Sheet::A,  5},
    {3  , Sheet::A,  6},
    {4  , Sheet::A,  7},
    {5  , Sheet::A,  8},
    {6  , Sheet::A,  9},
    {7  , Sheet::A2, 0},
    {8  , Sheet::A2, 1},
    {9  , Sheet::A2, 2},
    {10 , Sheet::A2, 3},
    {11 , Sheet::A2, 4},
    {12 , Sheet::A2, 9},
    {13 , Sheet::A2, 6},
    {14 , Sheet::A2, 7},
    {15 , Sheet::A2, 8},
    {16 , Sheet::A2, 5},
    {17 , Sheet::A2, 59},
};
inline constexpr int kPortraitBlinkRows = 1, kPortraitActionRows = 2, kPortraitHitRows = 4;

// Row k is stage k + 1, and every pose of it lies on its sheet.
constexpr bool opponentPortraitsAgree() {
  int stage = 1;
  for (const OpponentPortrait& o : kOpponentPortraits) {
    const SheetLayout& l = layoutOf(o.portraitSheet);
    if (o.stage != stage++ || o.portraitTile < 0 || o.portraitTile + kPortraitHitRows * l.columns >= l.tiles)
      return false;
  }
  return true;
}
static_assert(opponentPortraitsAgree());

// Sheet c, 64 × 64: place k of the stage select shows icon k (0 the box backdrop, 19 the box button),
// lit at 30 + k. Title letter k is at 60 + k, its lit look one row below and its dark look four rows
// above; letter k of the result word is at 80 + k, lit one row below.
inline constexpr int kStageIconTile = 0, kLitStageIconTile = 30;
inline constexpr int kTitleLetterTile = 60, kResultLetterTile = 80;
inline constexpr int kLitLetterShift = 10, kDarkLetterShift = -40;

// The title's last two letters are the kanji 回廊, "corridor". A translation writes them in Latin
// letters on tiles of their own, "CORR" and "IDOR": normal at 100 and 101, lit at 110 and 111, dark
// at 102 and 103. The tile it draws where the Japanese draws `tile`:
inline constexpr int kLatinLetterTile = 100, kFirstLatinLetter = 7;
constexpr int latinTitleTile(int tile) {
  const int normal = kTitleLetterTile + kFirstLatinLetter;  // 67
  for (int k = 0; k < 2; ++k) {
    if (tile == normal + k) return kLatinLetterTile + k;
    if (tile == normal + k + kLitLetterShift) return kLatinLetterTile + k + 10;
    if (tile == normal + k + kDarkLetterShift) return kLatinLetterTile + k + 2;
  }
  return tile;
}

enum class Sound : std::uint8_t { Smoke00, Pyoro57a, Buble02, Bosu10c, Mecha10, Hit06 };
inline constexpr int kSoundCount = 6;
inline constexpr const char* kSoundFiles[kSoundCount] = {
    "smoke00.wav", "pyoro57_a.wav", "buble02.wav", "bosu10_c.wav", "mecha10.wav", "hit06.wav"};
constexpr const char* fileOf(Sound sound) { return kSoundFiles[static_cast<int>(sound)]; }

enum class Music : std::uint8_t { M1, N28 };
inline constexpr int kMusicCount = 2;
inline constexpr const char* kMusicFiles[kMusicCount] = {"m1.mp3", "n28.mp3"};
constexpr const char* fileOf(Music music) { return kMusicFiles[static_cast<int>(music)]; }

}  // namespace zalmoa
