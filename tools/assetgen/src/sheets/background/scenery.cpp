/*
 * Shared helpers that give each background piece its scene look. tone shifts a colour for Snow or
 * Scorched, and snowCap and embers draw nothing unless the scene is Snow or Scorched respectively.
 * tree, bush, stone and tower build each prop from cairo paths filled in order, so later shapes
 * cover earlier ones, and finish with snowCap or embers calls where the scene needs them. Embers
 * and flowers use fixed Rng seeds, so the same arguments always give the same picture.
 */
#include "sheets/background/scenery.h"

#include <cmath>
#include <utility>

#include "paint/paint.h"
#include "rng.h"

namespace assetgen {

// Normal keeps the colour; Snow mixes it with a pale blue-white at weight 0.35; Scorched first
// darkens it by 0.65, then mixes it with a dark red-brown at 0.35.
Rgb tone(Rgb c, Scene s) {
  switch (s) {
    case Scene::Normal: return c;
    case Scene::Snow: return mix(c, rgb255(225, 235, 250), 0.35);
    case Scene::Scorched: return mix(darker(c, 0.65), rgb255(60, 28, 20), 0.35);
  }
  // Reached only by a value outside the three named scenes.
  return c;
}

// A dome from 0.6 h down, then a zigzag lower edge back from right to left whose drips alternate
// between 0.7 h and h; with x = y = 0 and w = h = 10 the points run (9,7), (7,10), (5,7), (3,10),
// (1,7).
void snowCap(cairo_t* cr, double x, double y, double w, double h, Scene s) {
  if (s != Scene::Snow) return;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + h * 0.6);
  cairo_curve_to(cr, x, y - h * 0.2, x + w, y - h * 0.2, x + w, y + h * 0.6);
  for (int i = 4; i >= 0; --i) cairo_line_to(cr, x + w * i / 5.0 + w * 0.1, y + h * (i % 2 ? 1.0 : 0.7));
  cairo_close_path(cr);
  fillAndOutline(cr, rgb255(250, 252, 255), rgb255(120, 140, 170), 1);
}

// Six dots placed uniformly in the box, radius 0.8 to 1.8, each orange or yellow by chance; a
// fixed seed repeats the same pattern relative to the box.
void embers(cairo_t* cr, double x, double y, double w, double h, Scene s, unsigned seed) {
  if (s != Scene::Scorched) return;
  Rng rng(seed);
  for (int i = 0; i < 6; ++i) {
    circle(cr, x + rng.unit() * w, y + rng.unit() * h, rng.range(0.8, 1.8));
    setColour(cr, rng.unit() < 0.5 ? rgb255(255, 120, 30) : rgb255(255, 200, 80));
    cairo_fill(cr);
  }
}

void tree(cairo_t* cr, double cx, double groundY, double height, Scene s, bool conifer) {
  const double trunkH = height * 0.35;
  cairo_rectangle(cr, cx - height * 0.06, groundY - trunkH, height * 0.12, trunkH);
  fillAndOutline(cr, tone(rgb255(110, 70, 40), s), ink::nearBlack, 1.5);
  // Burnt trees get no leaves and no snow cap and return here.
  if (s == Scene::Scorched) {
    // Burnt: bare black branches.
    const Rgb b = rgb255(40, 26, 22);
    strokeLine(cr, cx, groundY - trunkH, cx, groundY - height * 0.95, b, 3.5);
    strokeLine(cr, cx, groundY - height * 0.5, cx - height * 0.25, groundY - height * 0.8, b, 2.5);
    strokeLine(cr, cx, groundY - height * 0.6, cx + height * 0.22, groundY - height * 0.85, b, 2.5);
    embers(cr, cx - height * 0.3, groundY - height, height * 0.6, height * 0.6, s, 77);
    return;
  }
  const Rgb leaf = tone(conifer ? rgb255(40, 120, 70) : rgb255(70, 160, 70), s);
  if (conifer) {
    // Three tiers drawn bottom up, each 0.22 height higher and narrower, so upper tiers overlap
    // lower ones; conifer snow is its own triangle at each tip, so no snowCap follows.
    for (int i = 0; i < 3; ++i) {
      const double y0 = groundY - trunkH * 0.6 - i * height * 0.22, w = height * (0.42 - i * 0.1);
      cairo_move_to(cr, cx - w, y0);
      cairo_line_to(cr, cx, y0 - height * 0.36);
      cairo_line_to(cr, cx + w, y0);
      cairo_close_path(cr);
      fillAndOutline(cr, leaf, ink::nearBlack, 1.5);
      if (s == Scene::Snow) {
        cairo_move_to(cr, cx - w * 0.4, y0 - height * 0.22);
        cairo_line_to(cr, cx, y0 - height * 0.36);
        cairo_line_to(cr, cx + w * 0.4, y0 - height * 0.22);
        cairo_close_path(cr);
        setColour(cr, rgb255(250, 252, 255));
        cairo_fill(cr);
      }
    }
    return;
  }
  // For the a2 tree, height 72 and groundY 77: the trunk top is at 51.8 and r = 21.6, so the top
  // circle reaches 10.76, exactly where snowCap's y of groundY - trunkH - 1.9 r puts the cap.
  const double r = height * 0.3;
  for (auto [dx, dy] : {std::pair{-0.55, 0.0}, {0.55, 0.0}, {0.0, -0.45}, {0.0, 0.1}}) {
    circle(cr, cx + dx * r, groundY - trunkH - r * 0.7 + dy * r, r * 0.75);
    fillAndOutline(cr, leaf, ink::nearBlack, 1.5);
  }
  snowCap(cr, cx - r, groundY - trunkH - r * 1.9, r * 2, r * 0.6, s);
}

void bush(cairo_t* cr, double cx, double groundY, double w, Scene s, Rgb flowers) {
  for (int i = 0; i < 3; ++i) {
    circle(cr, cx + (i - 1) * w * 0.3, groundY - w * 0.25 - (i == 1 ? w * 0.12 : 0), w * 0.3);
    fillAndOutline(cr, tone(rgb255(60, 150, 60), s), ink::nearBlack, 1.3);
  }
  if (s == Scene::Normal) {
    // The seed follows position and width: cx 32 with w 26 gives 442, so a bush drawn there always
    // shows the same flowers.
    Rng rng(static_cast<unsigned>(cx * 13 + w));
    for (int i = 0; i < 4; ++i) {
      circle(cr, cx + rng.range(-w * 0.4, w * 0.4), groundY - rng.range(w * 0.15, w * 0.5), 1.8);
      setColour(cr, flowers);
      cairo_fill(cr);
    }
  }
  snowCap(cr, cx - w * 0.55, groundY - w * 0.72, w * 1.1, w * 0.25, s);
  embers(cr, cx - w * 0.5, groundY - w * 0.6, w, w * 0.5, s, 31);
}

void stone(cairo_t* cr, double cx, double groundY, double w, double h, Scene s) {
  cairo_move_to(cr, cx - w / 2, groundY);
  cairo_curve_to(cr, cx - w / 2, groundY - h, cx - w * 0.2, groundY - h * 1.05, cx + w * 0.1, groundY - h);
  cairo_curve_to(cr, cx + w * 0.45, groundY - h * 0.95, cx + w / 2, groundY - h * 0.5, cx + w / 2, groundY);
  cairo_close_path(cr);
  fillVertical(cr, groundY - h, groundY, tone(rgb255(170, 170, 175), s), tone(rgb255(100, 100, 110), s), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  snowCap(cr, cx - w * 0.45, groundY - h * 1.05, w * 0.9, h * 0.3, s);
}

// The wall starts 0.6 w below the apex and the roof reaches 0.62 w, so the roof, drawn later,
// covers the wall top; stripes run every 10 px from 10 px below the wall top until 4 px above the
// bottom. A burning tower gets an orange window, otherwise a scorched one a dark window.
void tower(cairo_t* cr, double cx, double topY, double bottomY, double w, Rgb wall, Rgb roof, Scene s, bool burning) {
  cairo_rectangle(cr, cx - w / 2, topY + w * 0.6, w, bottomY - topY - w * 0.6);
  fillVertical(cr, topY, bottomY, tone(lighter(wall, 0.2), s), tone(darker(wall, 0.2), s), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (double y = topY + w * 0.6 + 10; y < bottomY - 4; y += 10) {
    strokeLine(cr, cx - w / 2 + 1, y, cx + w / 2 - 1, y, tone(darker(wall, 0.35), s), 0.8);
  }
  roundedRect(cr, cx - w * 0.14, topY + w * 0.9, w * 0.28, w * 0.4, w * 0.14);
  setColour(cr, burning ? rgb255(255, 170, 40) : (s == Scene::Scorched ? rgb255(30, 20, 16) : rgb255(255, 230, 150)));
  cairo_fill(cr);
  cairo_move_to(cr, cx - w * 0.7, topY + w * 0.62);
  cairo_line_to(cr, cx, topY);
  cairo_line_to(cr, cx + w * 0.7, topY + w * 0.62);
  cairo_close_path(cr);
  fillAndOutline(cr, tone(roof, s), ink::nearBlack, 1.5);
  snowCap(cr, cx - w * 0.7, topY + w * 0.2, w * 1.4, w * 0.3, s);
}

}  // namespace assetgen
