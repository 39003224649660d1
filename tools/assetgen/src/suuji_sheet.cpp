// Sheet suuji (20x20 tiles): digits, the life label and bar, column window
// frames, row highlight bands, speech balloons, banners and night stars.
#include <string>

#include "asset_pack.h"
#include "lettering.h"
#include "paint.h"

namespace assetgen {
namespace {

// Every digit's ink is centred on this column so numbers line up at any pitch.
constexpr double kDigitCentreX = 7.5;
constexpr double kDigitCentreY = 10;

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
// screen, and the bottom edge within the top 10 px of its row.
void windowFrame(cairo_t* cr) {
  roundedRect(cr, 13, 13, 34, 34, 6);
  setColour(cr, rgb255(100, 112, 150));
  cairo_fill_preserve(cr);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  setColour(cr, rgb255(226, 196, 110));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A faint line at the top of every body row separates the skill names.
  setColour(cr, rgb255(128, 140, 178));
  cairo_rectangle(cr, 16, 20, 28, 1);
  cairo_fill(cr);
}

enum class BandPart { Left, Middle, Right };

// Row highlight: the upper tile only carries a rim at its bottom; the lower tile,
// which lies on the row, carries the band.
void band(cairo_t* cr, BandPart part, bool upper, Rgb c) {
  const double x0 = part == BandPart::Left ? 4 : 0;
  const double x1 = part == BandPart::Right ? 16 : 20;
  if (upper) {
    cairo_rectangle(cr, x0 + (part == BandPart::Left ? 3 : 0), 17, x1 - x0 - (part != BandPart::Middle ? 3 : 0), 3);
    setColour(cr, lighter(c, 0.5));
    cairo_fill(cr);
    return;
  }
  cairo_new_path(cr);
  if (part == BandPart::Middle) {
    cairo_rectangle(cr, 0, 0, 20, 19);
  } else {
    roundedRect(cr, part == BandPart::Left ? x0 : -10, 0, part == BandPart::Left ? 30 : x1 + 10, 19, 5);
  }
  fillVertical(cr, 0, 19, lighter(c, 0.3), c);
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

// The opaque layer is only the outline, so the translucent fill shows through.
void balloonOutline(cairo_t* cr, BalloonPart part) {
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
  const Rgb selection = rgb255(60, 220, 255), changed = rgb255(255, 120, 30);
  const int middleUpper[2] = {15, 13}, middleLower[2] = {25, 23};
  for (int i = 0; i < 2; ++i) {
    const Rgb c = i == 0 ? selection : changed;
    {
      Tile t(s, middleUpper[i]);
      band(t, BandPart::Middle, true, c);
    }
    {
      Tile t(s, middleLower[i]);
      band(t, BandPart::Middle, false, c);
    }
  }
  // The ends are shared by both bands, so they take the selection colour.
  const struct { int tile; BandPart part; bool upper; } ends[] = {
      {14, BandPart::Left, true}, {16, BandPart::Right, true}, {24, BandPart::Left, false}, {26, BandPart::Right, false}};
  for (const auto& e : ends) {
    Tile t(s, e.tile);
    band(t, e.part, e.upper, selection);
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
    gradientText(t, letter, 10, 10, Face::Sans, 17, rgb255(255, 150, 130), rgb255(190, 20, 30), ink::nearBlack, 1.8);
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
