// Sheet c (64x64 tiles): title lettering (with the Latin ending of a translation's title), stage
// icons and their highlights, the skill-box button, the return button and the falling lifeline.
#include <algorithm>
#include <cmath>
#include <string>

#include "asset_pack.h"
#include "catalogue/asset_manifest.h"
#include "paint/lettering.h"
#include "paint/paint.h"

namespace assetgen {
namespace {

// The three looks each title letter flickers through.
enum class LetterLook { Normal, Lit, Ember };

struct TitleGlyph {
  const char* text;
  Face face;
  double size;
};
// "✦ ZALMOA 回廊 ✦": the game's name between two ornaments.
constexpr TitleGlyph kTitle[10] = {
    {"", Face::Title, 0},        {"Z", Face::Title, 50}, {"A", Face::Title, 50}, {"L", Face::Title, 50},
    {"M", Face::Title, 50},      {"O", Face::Title, 50}, {"A", Face::Title, 50}, {"回", Face::Mincho, 44},
    {"廊", Face::Mincho, 44},    {"", Face::Title, 0},
};
// The result screen's eight narrow letters (tiles 88 and 89 stay blank).
constexpr const char* kResultWord[8] = {"V", "I", "C", "T", "O", "R", "Y", "!"};

void ornament(cairo_t* cr, double cx, double cy, Rgb top, Rgb bottom) {
  starPath(cr, cx, cy, 4, 22, 7);
  fillVertical(cr, cy - 22, cy + 22, top, bottom, true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  orb(cr, cx, cy, 6, rgb255(220, 40, 70));
}

// A title letter's gold in each look: plain, lit (white-hot, with a glow behind it) or ember.
struct LetterInks {
  Rgb top, bottom, outline;
};
LetterInks inksOf(LetterLook look) {
  switch (look) {
    case LetterLook::Lit: return {{1, 1, 1}, rgb255(255, 200, 90), rgb255(40, 18, 8)};
    case LetterLook::Ember: return {rgb255(255, 170, 150), rgb255(170, 30, 40), rgb255(30, 6, 10)};
    case LetterLook::Normal: break;
  }
  return {ink::paleGold, rgb255(196, 110, 28), rgb255(40, 18, 8)};
}

void titleLetter(cairo_t* cr, const TitleGlyph& g, LetterLook look) {
  if (look == LetterLook::Lit) glow(cr, 32, 34, 30, rgb255(255, 240, 170), 0.55);
  const auto [top, bottom, outline] = inksOf(look);
  if (g.text[0] == '\0') {
    ornament(cr, 32, 34, top, bottom);
    return;
  }
  // A drop shadow first, then the letter.
  outlinedText(cr, g.text, 34, 37, g.face, g.size, rgb255(20, 10, 8), rgb255(20, 10, 8), g.face == Face::Mincho ? 3.7 : 2.5);
  // The kanji face is lighter than the Latin one; thicken it to match.
  gradientText(cr, g.text, 32, 34, g.face, g.size, top, bottom, outline, 2.5, g.face == Face::Mincho ? 1.2 : 0);
}

// A translation's title ends in CORRIDOR where the Japanese has 回廊: the word in smaller capitals on
// the big letters' baseline, across the two tiles of the kanji. The letters sit 56 px apart and the
// A before reaches 2 px into the first, so "CORR" keeps to x 3..55 of its tile and "IDOR" begins at
// x 3 of the next (its outline within the tile), a letter's gap further.
constexpr double kLatinSize = 21, kLatinRoom = 52;
constexpr double kLatinBaseline = 51.5;  // where the 50 px capitals stand
struct LatinHalf {
  const char* text;
  bool endsAtPitch;  // right-aligned to the pitch, else left-aligned after it
};
constexpr LatinHalf kLatinWord[2] = {{"CORR", true}, {"IDOR", false}};

// The size at which the wider half fills the room.
double latinSize(cairo_t* cr) {
  cairo_save(cr);
  useFace(cr, Face::Title, kLatinSize);
  double widest = 0;
  for (const LatinHalf& half : kLatinWord) widest = std::max(widest, inkWidth(cr, half.text));
  cairo_restore(cr);
  return kLatinSize * std::min(1.0, kLatinRoom / widest);
}

void latinLetters(cairo_t* cr, const LatinHalf& half, LetterLook look) {
  const double size = latinSize(cr);
  cairo_save(cr);
  useFace(cr, Face::Title, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, half.text, &e);
  cairo_restore(cr);
  const double cx = half.endsAtPitch ? 55.5 - e.width / 2 : 3 + e.width / 2;
  const double cy = kLatinBaseline - e.height / 2;
  if (look == LetterLook::Lit) glow(cr, cx, cy, 26, rgb255(255, 240, 170), 0.55);
  const auto [top, bottom, outline] = inksOf(look);
  outlinedText(cr, half.text, cx + 1.5, cy + 2, Face::Title, size, rgb255(20, 10, 8), rgb255(20, 10, 8), 1.8);
  gradientText(cr, half.text, cx, cy, Face::Title, size, top, bottom, outline, 1.8);
}

void resultLetter(cairo_t* cr, const char* text, bool lit) {
  cairo_save(cr);
  useFace(cr, Face::Title, 40);
  // Squeeze wide letters so every glyph stays within the 28 px pitch.
  const double w = inkWidth(cr, text);
  const double squeeze = w > 24 ? 24 / w : 1.0;
  cairo_translate(cr, 32, 0);
  cairo_scale(cr, squeeze, 1);
  if (lit) glow(cr, 0, 32, 18 / squeeze, rgb255(255, 240, 170), 0.5);
  gradientText(cr, text, 0, 32, Face::Title, 40, lit ? Rgb{1, 1, 1} : ink::paleGold,
               lit ? rgb255(255, 190, 80) : rgb255(200, 110, 30), rgb255(40, 18, 8), 2 / squeeze);
  cairo_restore(cr);
}

struct Tier {
  Rgb rim, face, faceDark;
};
Tier tierOf(int stage) {
  if (stage == 17) return {rgb255(200, 120, 255), rgb255(120, 40, 150), rgb255(40, 8, 60)};
  if (stage >= 11) return {rgb255(255, 215, 100), rgb255(190, 60, 40), rgb255(70, 12, 16)};
  if (stage >= 6) return {rgb255(210, 225, 245), rgb255(50, 110, 190), rgb255(14, 30, 70)};
  return {rgb255(220, 170, 110), rgb255(60, 150, 80), rgb255(12, 50, 26)};
}

// The pointed-at icon keeps its colours (a paler icon would read as locked) and gains a thick
// gold frame and a gold number: "this one".
void stageIcon(cairo_t* cr, int stage, bool lit) {
  const Tier t = tierOf(stage);
  if (lit) {
    roundedRect(cr, 1.5, 1.5, 61, 61, 14);
    setColour(cr, ink::nearBlack);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setColour(cr, ink::gold);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  roundedRect(cr, 5, 5, 54, 54, 12);
  fillVertical(cr, 5, 59, lit ? ink::paleGold : lighter(t.rim, 0.1), lit ? ink::gold : darker(t.rim, 0.4), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  roundedRect(cr, 10, 10, 44, 44, 8);
  fillVertical(cr, 10, 54, t.face, t.faceDark);
  setColour(cr, {1, 1, 1}, 0.18);
  roundedRect(cr, 12, 12, 40, 14, 6);
  cairo_fill(cr);
  const std::string label = stage == 17 ? "EX" : std::to_string(stage);
  const double size = stage == 17 ? 24 : (stage >= 10 ? 27 : 31);
  outlinedText(cr, label.c_str(), 32, 33, Face::Sans, size, lit ? ink::paleGold : ink::white, ink::nearBlack, 2.2);
  // Little pips along the bottom tell the tier at a glance.
  const int pips = stage == 17 ? 3 : (stage >= 11 ? 3 : stage >= 6 ? 2 : 1);
  for (int i = 0; i < pips; ++i) {
    starPath(cr, 32 + (i - (pips - 1) / 2.0) * 10, 49, 5, 4, 1.8);
    setColour(cr, lit ? Rgb{1, 1, 0.8} : t.rim);
    cairo_fill(cr);
  }
}

void boxBackdrop(cairo_t* cr) {
  roundedRect(cr, 2, 2, 60, 60, 14);
  fillVertical(cr, 2, 62, rgb255(70, 50, 110), rgb255(20, 14, 40), true);
  setColour(cr, rgb255(190, 160, 240));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  glow(cr, 32, 30, 26, rgb255(150, 120, 255), 0.6);
}

// The skill box: an open chest with cards standing in it.
void boxButton(cairo_t* cr, bool lit) {
  if (lit) glow(cr, 32, 34, 30, rgb255(255, 230, 150), 0.8);
  const Rgb cards[3] = {coloursOf(Element::Fire).main, coloursOf(Element::Ice).main, coloursOf(Element::Electric).main};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 22 + i * 10, 30);
    cairo_rotate(cr, (i - 1) * 0.3);
    roundedRect(cr, -7, -18, 14, 20, 2);
    fillAndOutline(cr, lighter(cards[i], lit ? 0.3 : 0), ink::nearBlack, 1.5);
    setColour(cr, ink::white, 0.8);
    circle(cr, 0, -9, 3);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Chest body.
  cairo_new_path(cr);
  roundedRect(cr, 9, 30, 46, 26, 4);
  fillVertical(cr, 30, 56, lit ? rgb255(220, 150, 80) : rgb255(170, 95, 45), rgb255(80, 40, 16), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double x : {15.0, 49.0}) {
    cairo_rectangle(cr, x - 2.5, 30, 5, 26);
    setColour(cr, ink::gold);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 9, 34, 46, 4);
  setColour(cr, ink::gold);
  cairo_fill(cr);
  roundedRect(cr, 27, 38, 10, 11, 2);
  fillAndOutline(cr, ink::paleGold, ink::nearBlack, 1.2);
  circle(cr, 32, 42.5, 1.6);
  setColour(cr, ink::nearBlack);
  cairo_fill(cr);
}

// The return button: 124x26 of a 128x64 block, only the top 28 px on screen.
void returnButton(cairo_t* cr, bool lit) {
  roundedRect(cr, 1, 1, 124, 26, 8);
  // Deep enough for the white label (rows 7-18) at better than 7:1, lit or not; pointed at, the
  // button gains a gold rim and a brighter blue.
  fillVertical(cr, 1, 27, lit ? rgb255(46, 62, 150) : rgb255(32, 44, 110), lit ? rgb255(20, 28, 96) : rgb255(12, 16, 56),
               true);
  setColour(cr, lit ? rgb255(255, 240, 170) : rgb255(170, 190, 240));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  setColour(cr, {1, 1, 1}, 0.15);
  roundedRect(cr, 4, 2.5, 118, 4, 2);
  cairo_fill(cr);
  // A small back arrow in the left margin; the label starts at x 10, three pixels on.
  cairo_move_to(cr, 3, 14);
  cairo_line_to(cr, 7, 10);
  cairo_line_to(cr, 7, 18);
  cairo_close_path(cr);
  setColour(cr, lit ? ink::paleGold : rgb255(200, 210, 255));
  cairo_fill(cr);
}

// Drawn additively: a glowing rope with a charm at its lower end.
void lifeline(cairo_t* cr) {
  for (int i = 0; i < 9; ++i) {
    const double y = i * 5.0;
    glow(cr, 32 + std::sin(i * 1.3) * 1.5, y, 5, rgb255(255, 200, 110), 0.55);
  }
  strokeLine(cr, 32, 0, 32, 44, rgb255(255, 230, 170), 2.5);
  glow(cr, 32, 50, 14, rgb255(255, 140, 160), 0.9);
  cairo_new_path(cr);
  // A heart-shaped charm.
  cairo_move_to(cr, 32, 60);
  cairo_curve_to(cr, 20, 52, 22, 40, 32, 46);
  cairo_curve_to(cr, 42, 40, 44, 52, 32, 60);
  setColour(cr, rgb255(255, 190, 200));
  cairo_fill(cr);
  circle(cr, 32, 50, 2.5);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

}  // namespace

void drawTitleSheet(Sheet& c) {
  using zalmoa::kDarkLetterShift, zalmoa::kLitLetterShift;
  for (int k = 0; k < 10; ++k) {
    const int tile = zalmoa::kTitleLetterTile + k;
    {
      Tile t(c, tile);
      titleLetter(t, kTitle[k], LetterLook::Normal);
    }
    {
      Tile t(c, tile + kLitLetterShift);
      titleLetter(t, kTitle[k], LetterLook::Lit);
    }
    {
      Tile t(c, tile + kDarkLetterShift);
      titleLetter(t, kTitle[k], LetterLook::Ember);
    }
  }
  for (int k = 0; k < 2; ++k) {
    using zalmoa::latinTitleTile;
    const int kanji = zalmoa::kTitleLetterTile + zalmoa::kFirstLatinLetter + k;
    {
      Tile t(c, latinTitleTile(kanji));
      latinLetters(t, kLatinWord[k], LetterLook::Normal);
    }
    {
      Tile t(c, latinTitleTile(kanji + kLitLetterShift));
      latinLetters(t, kLatinWord[k], LetterLook::Lit);
    }
    {
      Tile t(c, latinTitleTile(kanji + kDarkLetterShift));
      latinLetters(t, kLatinWord[k], LetterLook::Ember);
    }
  }
  for (int k = 0; k < 8; ++k) {
    const int tile = zalmoa::kResultLetterTile + k;
    {
      Tile t(c, tile);
      resultLetter(t, kResultWord[k], false);
    }
    {
      Tile t(c, tile + kLitLetterShift);
      resultLetter(t, kResultWord[k], true);
    }
  }
  for (int stage = 1; stage <= 17; ++stage) {
    {
      Tile t(c, zalmoa::kStageIconTile + stage);
      stageIcon(t, stage, false);
    }
    {
      Tile t(c, zalmoa::kLitStageIconTile + stage);
      stageIcon(t, stage, true);
    }
  }
  {
    Tile t(c, 0);
    boxBackdrop(t);
  }
  {
    Tile t(c, 19);
    boxButton(t, false);
  }
  {
    Tile t(c, 49);
    boxBackdrop(t);
    boxButton(t, true);
  }
  {
    Tile t(c, 50, 2, 1);
    returnButton(t, false);
  }
  {
    Tile t(c, 52, 2, 1);
    returnButton(t, true);
  }
  {
    Tile t(c, 58, TileBlend::Additive);
    lifeline(t);
  }
}

}  // namespace assetgen
