// Sheet suuji (20x20 tiles): digits, the life label and bar, column window
// frames, row highlight bands, speech balloons, banners and night stars.
#include <string>

#include "asset_pack.h"
#include "paint/lettering.h"
#include "paint/paint.h"

namespace assetgen {
namespace {

// Every digit's ink is centred on this column so numbers line up at any pitch.
constexpr double kDigitCentreX = 7.5;
constexpr double kDigitCentreY = 10;
constexpr Rgb kWindowBody = rgb255(12, 14, 34);

// Digits are narrowed so that any two sit 13 px apart without touching.
void digit(cairo_t* cr, int n, Rgb top, Rgb bottom) {
  const std::string s = std::to_string(n);
  cairo_save(cr);
  cairo_translate(cr, kDigitCentreX, 0);
  cairo_scale(cr, 0.8, 1);
  gradientText(cr, s.c_str(), 0, kDigitCentreY, Face::Condensed, 18, top, bottom, ink::nearBlack, 1.4);
  cairo_restore(cr);
}

void smallLetters(cairo_t* cr, const char* text, double cx, Rgb top, Rgb bottom, double size = 12) {
  gradientText(cr, text, cx, 10, Face::Condensed, size, top, bottom, ink::nearBlack, 1.5);
}

// Tiles 17-19 / 27-29 / 37-39 drawn as one 60x60 window; the middle pieces repeat.
// Borders sit in the inner halves: the left edge shows when only x 10-19 is on
// screen, and the bottom edge within the top 10 px of its row. The body is a deep
// night blue: white names stand out at better than 7:1, the blue and gold ones at
// better than 3:1, and the greyed-out names of unusable rows stay readable.
void windowFrame(cairo_t* cr) {
  roundedRect(cr, 13, 13, 34, 34, 6);
  setColour(cr, kWindowBody);
  cairo_fill_preserve(cr);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  setColour(cr, rgb255(226, 196, 110));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A faint line at the top of every body row separates the skill names.
  setColour(cr, rgb255(34, 40, 72));
  cairo_rectangle(cr, 16, 20, 28, 1);
  cairo_fill(cr);
}

// Row highlight, drawn blended over the row and its text. The text lies in rows
// 2-13 of the lower tile, so that strip stays clear and the highlight is a pair
// of bright rails: one along the top of the row (the upper tile's last rows and
// the lower tile's first) and one along its bottom. Only the middle pieces carry
// it: they span x 20-139 of a battle column, x 10-129 of the box column and
// x 142-261 of a box panel, inside every frame they mark; the end pieces stay
// empty because at one of those places they would lie on a border or off screen.
void band(cairo_t* cr, bool upper, Rgb c) {
  if (upper) {
    cairo_rectangle(cr, 0, 17, 20, 3);
  } else {
    cairo_rectangle(cr, 0, 0, 20, 2);
    cairo_rectangle(cr, 0, 15, 20, 4);
  }
  setColour(cr, c);
  cairo_fill(cr);
}

enum class BalloonPart { LeftEnd, Middle, RightEnd, Tail, Peak };

// Balloon body spans y 1..19 of its line; the tail hangs on the line below.
void balloonShape(cairo_t* cr, BalloonPart part) {
  switch (part) {
    case BalloonPart::LeftEnd: roundedRect(cr, 2, 1, 40, 18, 8); break;
    case BalloonPart::RightEnd: roundedRect(cr, -22, 1, 40, 18, 8); break;
    case BalloonPart::Middle:
    case BalloonPart::Peak: cairo_rectangle(cr, -2, 1, 24, 18); break;
    case BalloonPart::Tail:
      cairo_move_to(cr, 4, -2);
      cairo_line_to(cr, 16, -2);
      cairo_line_to(cr, 8, 14);
      cairo_close_path(cr);
      break;
  }
}

void balloonFill(cairo_t* cr, BalloonPart part, Rgb c) {
  balloonShape(cr, part);
  setColour(cr, c);
  cairo_fill(cr);
}

// Every balloon's text starts on its first middle piece and may run 12 px into the
// right end, in rows 5-16. The opaque layer carries a dark plate there, so white
// text keeps its contrast over a noon sky, where the translucent fill alone would
// let the brightness through; the fill's colour shows round it and in the left cap.
void textPlate(cairo_t* cr, BalloonPart part) {
  switch (part) {
    case BalloonPart::Middle:
    case BalloonPart::Peak: cairo_rectangle(cr, 0, 4, 20, 14); break;
    case BalloonPart::RightEnd: roundedRect(cr, -6, 4, 20, 14, 4); break;
    case BalloonPart::LeftEnd:
    case BalloonPart::Tail: return;
  }
  setColour(cr, rgb255(14, 16, 34));
  cairo_fill(cr);
}

// The opaque layer is the outline and the text plate; the translucent fill shows through elsewhere.
void balloonOutline(cairo_t* cr, BalloonPart part) {
  textPlate(cr, part);
  setColour(cr, rgb255(240, 240, 255));
  cairo_set_line_width(cr, 2);
  switch (part) {
    case BalloonPart::LeftEnd:
    case BalloonPart::RightEnd:
      balloonShape(cr, part);
      cairo_stroke(cr);
      break;
    case BalloonPart::Middle:
      cairo_rectangle(cr, 0, 1, 20, 2);
      cairo_rectangle(cr, 0, 17, 20, 2);
      cairo_fill(cr);
      break;
    case BalloonPart::Peak:
      cairo_rectangle(cr, 0, 1, 20, 2);
      cairo_rectangle(cr, 0, 17, 4, 2);
      cairo_rectangle(cr, 16, 17, 4, 2);
      cairo_fill(cr);
      break;
    case BalloonPart::Tail:
      cairo_move_to(cr, 4, 0);
      cairo_line_to(cr, 8, 14);
      cairo_line_to(cr, 16, 0);
      cairo_stroke(cr);
      break;
  }
}

void star(cairo_t* cr, int kind, int twinkle) {
  const double sizes[5] = {3.0, 5.0, 7.0, 4.5, 6.0};
  const double r = sizes[twinkle];
  if (kind == 0) {
    setColour(cr, rgb255(255, 250, 210));
    starPath(cr, 10, 10, 4, r, r * 0.3);
    cairo_fill(cr);
    setColour(cr, {1, 1, 1});
    circle(cr, 10, 10, 1.2);
    cairo_fill(cr);
  } else if (kind == 1) {
    setColour(cr, rgb255(170, 200, 255));
    circle(cr, 10, 10, r * 0.45);
    cairo_fill(cr);
    setColour(cr, rgb255(230, 240, 255));
    circle(cr, 10, 10, r * 0.25);
    cairo_fill(cr);
  } else {  // embers drifting over a scorched field
    setColour(cr, rgb255(255, 110 + 25 * twinkle, 30));
    circle(cr, 10, 10, 1.2 + r * 0.25);
    cairo_fill(cr);
    setColour(cr, rgb255(255, 230, 150));
    circle(cr, 10, 10, 0.9 + r * 0.08);
    cairo_fill(cr);
  }
}

}  // namespace

void drawSuuji(Sheet& s) {
  for (int n = 0; n < 10; ++n) {
    {
      Tile t(s, n);
      digit(t, n, {1, 1, 1}, rgb255(255, 214, 90));
    }
    {
      Tile t(s, 40 + n);
      digit(t, n, rgb255(220, 255, 210), rgb255(60, 220, 90));
    }
  }
  {
    Tile t(s, 10, 2, 1);  // "LIFE" cut into two tiles
    smallLetters(t, "LIFE", 19, ink::paleGold, rgb255(230, 150, 50), 13);
  }
  for (int frame = 0; frame < 2; ++frame) {
    Tile t(s, frame == 0 ? 12 : 22);
    // Only x 10-19 of the row cursor is on screen: a right-pointing arrow there.
    cairo_move_to(t, 10, 4 + frame);
    cairo_line_to(t, 18 + frame, 10);
    cairo_line_to(t, 10, 16 - frame);
    cairo_close_path(t);
    fillAndOutline(t, frame == 0 ? ink::gold : ink::paleGold, ink::nearBlack, 1.2);
  }
  const Rgb selection = rgb255(160, 244, 255), changed = rgb255(255, 176, 70);
  const int middleUpper[2] = {15, 13}, middleLower[2] = {25, 23};
  for (int i = 0; i < 2; ++i) {
    const Rgb c = i == 0 ? selection : changed;
    {
      Tile t(s, middleUpper[i]);
      band(t, true, c);
    }
    {
      Tile t(s, middleLower[i]);
      band(t, false, c);
    }
  }
  {
    Tile t(s, 17, 3, 3);
    windowFrame(t);
  }
  {
    Tile t(s, 20);  // bar cap: a rounded metal end left of the one-pixel stamps
    roundedRect(t, 0, 3, 6, 14, 3);
    fillAndOutline(t, rgb255(220, 190, 110), ink::nearBlack, 1);
  }
  for (int tile : {21, 31}) {
    Tile t(s, tile);
    // One pixel column: the bar length equals life in pixels.
    cairo_rectangle(t, 0, 4, 1, 12);
    if (tile == 21) fillVertical(t, 4, 16, rgb255(190, 255, 150), rgb255(30, 160, 60));
    else fillVertical(t, 4, 16, rgb255(120, 30, 40), rgb255(60, 12, 20));
    cairo_rectangle(t, 0, 3, 1, 1);
    cairo_rectangle(t, 0, 16, 1, 1);
    setColour(t, ink::nearBlack);
    cairo_fill(t);
  }
  for (int tw = 0; tw < 4; ++tw) {
    {
      Tile t(s, 33 + tw);
      star(t, 0, tw);
    }
    {
      Tile t(s, 70 + tw);
      star(t, 1, tw);
    }
  }
  for (int tw = 0; tw < 5; ++tw) {
    Tile t(s, 74 + tw);
    star(t, 2, tw);
  }
  const char* banner = "GAMEOVER";
  for (int i = 0; i < 8; ++i) {
    Tile t(s, 50 + i);
    const char letter[2] = {banner[i], 0};
    // Dark plates behind the letters join into two bands that stand out from pillars and sky.
    cairo_rectangle(t, 0, 1, 20, 18);
    setColour(t, rgb255(30, 8, 12));
    cairo_fill(t);
    // As tall as the tile allows, narrowed so the widest letters still fit.
    cairo_save(t);
    cairo_translate(t, 10, 0);
    cairo_scale(t, 0.82, 1);
    gradientText(t, letter, 0, 10, Face::Sans, 23, rgb255(255, 190, 160), rgb255(220, 30, 40), ink::nearBlack, 2.0);
    cairo_restore(t);
  }
  const char* caption = "GET SKILL";
  for (int i = 0; i < 9; ++i) {
    if (caption[i] == ' ') continue;
    Tile t(s, 60 + i);
    const char letter[2] = {caption[i], 0};
    gradientText(t, letter, 10, 10, Face::Sans, 16, ink::paleGold, rgb255(220, 130, 30), ink::nearBlack, 1.6);
  }
  const BalloonPart parts[5] = {BalloonPart::LeftEnd, BalloonPart::Middle, BalloonPart::RightEnd, BalloonPart::Tail,
                                BalloonPart::Peak};
  for (int i = 0; i < 5; ++i) {
    {
      Tile t(s, 80 + i);
      balloonOutline(t, parts[i]);
    }
    {
      Tile t(s, 90 + i);
      balloonFill(t, parts[i], rgb255(24, 30, 80));
    }
  }
  for (int i = 0; i < 3; ++i) {
    {
      Tile t(s, 85 + i);
      balloonFill(t, parts[i], rgb255(200, 40, 30));  // seal warning
    }
    {
      Tile t(s, 95 + i);
      balloonFill(t, parts[i], rgb255(20, 110, 120));  // skill name
    }
  }
}

}  // namespace assetgen
