// The whole pack: which file holds what, and the drawing step of each part.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "paint/sheet.h"

namespace assetgen {

struct Pictures {
  Sheet a2{"a2.bmp", 10, 10, 50, 50};
  Sheet c{"c.bmp", 10, 12, 64, 64};
  Sheet a{"a.bmp", 10, 10, 50, 50};
  Sheet b{"b.bmp", 10, 7, 100, 100};
  Sheet d{"d.bmp", 10, 11, 100, 100};
  Sheet suuji{"suuji.bmp", 10, 10, 20, 20};
  Sheet haikei{"haikei.bmp", 10, 10, 64, 64};
  Sheet karuta{"karuta.bmp", 1, 1, 210, 230};
  Sheet karuta3{"karuta3.bmp", 1, 1, 130, 70};
  Sheet butuzou{"butuzou.bmp", 1, 1, 80, 80};
  Sheet karuta4{"karuta4.bmp", 1, 1, 530, 98};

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
std::vector<SoundFile> makeSoundEffects();  // the six WAVs
std::vector<SoundFile> makeMusic();         // m1.mp3 and n28.mp3
// The two loops as 16-bit mono PCM at 44.1 kHz, before encoding.
std::vector<std::int16_t> renderMenuTheme();
std::vector<std::int16_t> renderBattleTheme();

// Writes all 19 files into dir (created if needed).
void writePack(const std::string& dir);
// Review sheets: one PNG per sprite sheet with grid and numbers, plus the named skill cards.
void writeContactSheets(const Pictures& p, const std::string& dir);
// Review mock-ups of four screens assembled from the pack.
void writeMockScreens(const Pictures& p, const std::string& dir);

// The desktop icon in the sizes of the hicolor theme.
void writeAppIcons(const std::string& dir);

}  // namespace assetgen
