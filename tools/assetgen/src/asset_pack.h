// The whole pack: the pictures as the game's manifest lays them out, and the drawing step of each part.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/asset_manifest.h"
#include "paint/sheet.h"

namespace assetgen {

// A picture as the game's manifest lays it out; a single image is one tile of its whole size.
inline Sheet sheetFor(zalmoa::Sheet which) {
  const zalmoa::SheetLayout& l = zalmoa::layoutOf(which);
  return Sheet(l.file, l.columns, l.rows, l.width / l.columns, l.height / l.rows);
}

struct Pictures {
  Sheet a2 = sheetFor(zalmoa::Sheet::A2);
  Sheet c = sheetFor(zalmoa::Sheet::C);
  Sheet a = sheetFor(zalmoa::Sheet::A);
  Sheet b = sheetFor(zalmoa::Sheet::B);
  Sheet d = sheetFor(zalmoa::Sheet::D);
  Sheet suuji = sheetFor(zalmoa::Sheet::Suuji);
  Sheet haikei = sheetFor(zalmoa::Sheet::Haikei);
  Sheet karuta = sheetFor(zalmoa::Sheet::Karuta);
  Sheet karuta3 = sheetFor(zalmoa::Sheet::Karuta3);
  Sheet butuzou = sheetFor(zalmoa::Sheet::Butuzou);
  Sheet karuta4 = sheetFor(zalmoa::Sheet::Karuta4);

  // In the manifest's order.
  std::vector<const Sheet*> all() const {
    return {&a2, &c, &a, &b, &d, &suuji, &haikei, &karuta, &karuta3, &butuzou, &karuta4};
  }
};

// Each drawing step fills its own tiles; together they cover every tile the game draws.
void drawLoadingLabel(Sheet& a2);           // a2 56-58, 66-68, 76, 77
void drawTitleSheet(Sheet& c);              // c: letters, icons, buttons, lifeline
void drawPortraits(Sheet& a, Sheet& a2);    // every face and pose
void drawSkillCards(Sheet& b);              // b 0-64 plus the two field objects 65, 67, 68
void drawBattleMarks(Sheet& a);             // a: auras, hit marker, ring, glow, null icons
void drawChainParticles(Sheet& a);          // a 60-96
void drawFieldObjects(Sheet& d);            // d field objects, walkers, rocks, shuffle, dispel
void drawTrails(Sheet& d);                  // d projectile trails
void drawCompanions(Sheet& d);              // d creatures that fly with an attack
void drawPanels(Sheet& d);                  // d skill-box panels and result row frames
void drawSuuji(Sheet& suuji);               // digits, frames, bands, balloons, stars
void drawBackground(Sheet& haikei, Sheet& a2);  // sky pieces, ground, scenery, pillars
void drawBackgroundProps(Sheet& haikei, Sheet& a2);  // towers and ground props (called by drawBackground)
void drawSingleImages(Pictures& p);         // karuta, karuta3, karuta4, butuzou

void drawAllPictures(Pictures& p);

struct SoundFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};
std::vector<SoundFile> makeSoundEffects();  // every sound of the manifest
// The music's bitrate on the desktop, and in the web page, where the whole first visit must stay
// small: the tracks play at a volume of 30 of 255, where the lower rate is not heard.
inline constexpr int kMusicKbps = 112;
inline constexpr int kWebMusicKbps = 80;
std::vector<SoundFile> makeMusic(int kbps = kMusicKbps);  // every music file of the manifest
// The two loops as 16-bit mono PCM at 44.1 kHz, before encoding.
std::vector<std::int16_t> renderMenuTheme();
std::vector<std::int16_t> renderBattleTheme();

// Writes every file of the manifest into dir (created if needed).
void writePack(const std::string& dir);
// Writes the music files alone, encoded for the web page, into dir (created if needed).
void writeWebMusic(const std::string& dir);
// Review sheets: one PNG per sprite sheet with grid and numbers, plus the named skill cards.
void writeContactSheets(const Pictures& p, const std::string& dir);
// Review mock-ups of four screens assembled from the pack.
void writeMockScreens(const Pictures& p, const std::string& dir);

// The desktop icon in the sizes of the hicolor theme.
void writeAppIcons(const std::string& dir);

}  // namespace assetgen
