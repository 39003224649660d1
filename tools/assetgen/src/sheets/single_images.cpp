// The four single pictures: the battle card (karuta), the name plate
// (karuta3), the skill-box banner (karuta4) and the thrown statue (butuzou).
// Text is drawn over them in white, so their bodies are dark and opaque.
#include <cmath>

#include "asset_pack.h"
#include "paint/lettering.h"
#include "paint/paint.h"

namespace assetgen {
namespace {

void darkPanel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb top, Rgb bottom) {
  roundedRect(cr, x, y, w, h, r);
  fillVertical(cr, y, y + h, top, bottom, true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  setColour(cr, rgb255(214, 186, 110));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void cornerGems(cairo_t* cr, double w, double h) {
  for (double x : {8.0, w - 8}) {
    for (double y : {8.0, h - 8}) {
      starPath(cr, x, y, 4, 5, 2);
      fillAndOutline(cr, ink::gold, ink::nearBlack, 1);
    }
  }
}

// Battle card, 210x230: a header strip, text rows at y 25-85, the picture at
// (7,82)-(107,182), and value rows at y 185 and 205.
// The border is thinner than the other panels': the longest description lines reach x 205 of the
// card, and its edge must not crowd them.
void card(cairo_t* cr) {
  roundedRect(cr, 1.5, 1.5, 207, 227, 10);
  fillVertical(cr, 1.5, 228.5, rgb255(36, 40, 78), rgb255(14, 16, 34), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  setColour(cr, rgb255(214, 186, 110));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  roundedRect(cr, 6, 5, 198, 18, 6);
  fillVertical(cr, 5, 23, rgb255(120, 90, 40), rgb255(70, 50, 20));
  outlinedText(cr, "SKILL CARD", 105, 14, Face::Title, 12, ink::paleGold, ink::nearBlack, 1);
  // A frame for the picture, just outside its 100x100 window and clear of the text row below it.
  roundedRect(cr, 5.5, 80.5, 103, 102.5, 3);
  setColour(cr, rgb255(214, 186, 110));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A quiet engraved crest beside the picture, where no text goes (x 112-205, y 82-182).
  circle(cr, 160, 132, 30);
  setColour(cr, rgb255(70, 62, 50));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  circle(cr, 160, 132, 24);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  starPath(cr, 160, 132, 4, 21, 5);
  setColour(cr, rgb255(58, 54, 60));
  cairo_fill(cr);
  starPath(cr, 160, 132, 4, 12, 3, 0);
  setColour(cr, rgb255(84, 72, 52));
  cairo_fill(cr);
  cornerGems(cr, 210, 230);
}

// Name plate, 130x70: name and first-move label on top, life read-out and bar below.
void namePlate(cairo_t* cr) {
  darkPanel(cr, 2, 2, 126, 66, 8, rgb255(40, 46, 90), rgb255(16, 18, 40));
  strokeLine(cr, 10, 27, 120, 27, rgb255(100, 100, 140), 1);
  // The groove the life bar sits in (bar at x 16-115, y 48-61).
  roundedRect(cr, 13, 47, 105, 16, 4);
  setColour(cr, rgb255(10, 10, 16));
  cairo_fill(cr);
}

// Skill-box banner, 530x98: title in the top 28 px, description lines from x 42.
void banner(cairo_t* cr) {
  darkPanel(cr, 2, 2, 526, 94, 10, rgb255(40, 34, 80), rgb255(14, 12, 34));
  roundedRect(cr, 120, 5, 290, 20, 8);
  fillVertical(cr, 5, 25, rgb255(120, 90, 40), rgb255(70, 50, 20));
  gradientText(cr, "SKILL BOX", 265, 15, Face::Title, 15, ink::paleGold, rgb255(220, 140, 40), ink::nearBlack, 1.2);
  strokeLine(cr, 36, 27, 500, 27, rgb255(110, 100, 80), 1);
  cornerGems(cr, 530, 98);
}

// A seated bronze statue, centred with a margin so it can tumble.
void statue(cairo_t* cr) {
  const Rgb bronze = rgb255(200, 150, 70), shade = rgb255(120, 80, 30);
  glow(cr, 40, 40, 36, rgb255(255, 220, 130), 0.35);
  ellipse(cr, 40, 60, 22, 8);  // lotus base
  fillVertical(cr, 52, 68, rgb255(230, 150, 170), rgb255(150, 70, 90), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  ellipse(cr, 40, 52, 19, 9);  // crossed legs
  fillVertical(cr, 43, 61, bronze, shade, true);
  setColour(cr, ink::nearBlack);
  cairo_stroke(cr);
  cairo_move_to(cr, 28, 52);
  cairo_curve_to(cr, 26, 36, 30, 28, 40, 28);
  cairo_curve_to(cr, 50, 28, 54, 36, 52, 52);
  cairo_close_path(cr);
  fillVertical(cr, 28, 52, bronze, shade, true);
  setColour(cr, ink::nearBlack);
  cairo_stroke(cr);
  ellipse(cr, 40, 48, 6, 3);  // hands in the lap
  fillAndOutline(cr, lighter(bronze, 0.2), ink::nearBlack, 1);
  circle(cr, 40, 21, 8);
  fillVertical(cr, 13, 29, lighter(bronze, 0.3), bronze, true);
  setColour(cr, ink::nearBlack);
  cairo_stroke(cr);
  circle(cr, 40, 12, 3.5);
  fillAndOutline(cr, shade, ink::nearBlack, 1);
  for (double x : {37.0, 43.0}) strokeLine(cr, x - 1.5, 21, x + 1.5, 21, ink::nearBlack, 1);
  circle(cr, 40, 17.5, 0.9);
  setColour(cr, rgb255(220, 40, 40));
  cairo_fill(cr);
  circle(cr, 40, 21, 12);  // halo
  setColour(cr, ink::gold);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace

void drawSingleImages(Pictures& p) {
  {
    Tile t(p.karuta, 0);
    card(t);
  }
  {
    Tile t(p.karuta3, 0);
    namePlate(t);
  }
  {
    Tile t(p.karuta4, 0);
    banner(t);
  }
  {
    Tile t(p.butuzou, 0);
    statue(t);
  }
}

}  // namespace assetgen
