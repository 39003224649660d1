// Sheet d's companions: creatures that fly along with an attack. They face
// right and are mirrored for the opponent, except the opponent's own soul.
#include <cmath>
#include <tuple>

#include "asset_pack.h"
#include "paint/emblem_shapes.h"
#include "paint/paint.h"

namespace assetgen {
namespace {

// Draws an outlined iris of radius r, then a dark pupil shifted 0.3 r toward +x, so every eye
// looks right; with r = 4.5 the pupil sits 1.35 px right of centre with a radius of about 2.
void eyeDot(cairo_t* cr, double x, double y, double r, Rgb c) {
  circle(cr, x, y, r);
  fillAndOutline(cr, c, ink::nearBlack, 1.2);
  circle(cr, x + r * 0.3, y, r * 0.45);
  setColour(cr, ink::nearBlack);
  cairo_fill(cr);
}

void floatingSkull(cairo_t* cr, bool frameB) {
  const double dy = frameB ? -3 : 0;
  // Three trailing puffs step left and down while shrinking: (22, 60) r 6, (15, 64) r 4.5 and (8,
  // 68) r 3. They are drawn before the skull, so the skull covers where they overlap it, and all
  // of them move with dy.
  for (int i = 0; i < 3; ++i) {
    circle(cr, 22 - i * 7, 60 + dy + i * 4, 6 - i * 1.5);
    setColour(cr, rgb255(160, 90, 200), 0.9);
    cairo_fill(cr);
  }
  emblem::skull(cr, 52, 48 + dy, 24, rgb255(200, 245, 160));
  for (double x : {42.0, 62.0}) {
    circle(cr, x, 49 + dy, 2.5);
    setColour(cr, rgb255(255, 60, 200));
    cairo_fill(cr);
  }
}

void worm(cairo_t* cr, bool frameB) {
  const double phase = frameB ? 1.5 : 0;
  auto y = [&](int i) { return 52 + std::sin(i * 1.1 + phase) * 12; };
  // Drawn from the largest segment (i = 5, x 79, radius 15) down to the smallest (i = 0, x 14,
  // radius 9), so each smaller segment lies over its right-hand neighbour. The eye and mouth added
  // afterwards land on the largest segment.
  for (int i = 5; i >= 0; --i) {
    circle(cr, 14 + i * 13, y(i), 15 - (5 - i) * 1.2);
    fillAndOutline(cr, i % 2 ? rgb255(140, 80, 160) : rgb255(170, 100, 190), ink::nearBlack, 2);
    strokeLine(cr, 8 + i * 13, y(i) + 6, 20 + i * 13, y(i) + 6, rgb255(110, 60, 130), 1.5);
  }
  eyeDot(cr, 82, y(5) - 5, 4.5, rgb255(255, 230, 60));
  // The mouth triangle reaches x 96, just past the largest segment's rim at 94, and follows y(5)
  // so it moves with that segment.
  cairo_move_to(cr, 86, y(5) + 5);
  cairo_line_to(cr, 96, y(5) + 2);
  cairo_line_to(cr, 90, y(5) + 11);
  cairo_close_path(cr);
  fillAndOutline(cr, {1, 1, 1}, ink::nearBlack, 1);
}

// 天罰: a winged guardian raising a spear of light.
void punisher(cairo_t* cr, bool frameB) {
  // Only the wing tips and their upper control points carry flap; the roots between y 44 and 56
  // stay fixed, so frame B lifts the wings 8 px.
  const double flap = frameB ? -8 : 0;
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 46, 44);
    cairo_curve_to(cr, 46 + side * 20, 20 + flap, 46 + side * 40, 24 + flap, 46 + side * 42, 30 + flap);
    cairo_curve_to(cr, 46 + side * 30, 44, 46 + side * 20, 56, 46, 56);
    cairo_close_path(cr);
    fillAndOutline(cr, rgb255(255, 250, 230), ink::nearBlack, 1.8);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 36, 86);
  cairo_line_to(cr, 42, 48);
  cairo_line_to(cr, 52, 48);
  cairo_line_to(cr, 58, 86);
  cairo_close_path(cr);
  fillAndOutline(cr, rgb255(240, 220, 150), ink::nearBlack, 2);
  circle(cr, 47, 38, 9);
  fillAndOutline(cr, ink::skin, ink::nearBlack, 1.8);
  ellipse(cr, 47, 26, 10, 3);
  setColour(cr, ink::gold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  eyeDot(cr, 51, 37, 1.6, rgb255(60, 120, 220));
  // The spear is stroked twice along the same line, 5 px dark and then 2.5 px gold, leaving about
  // 1.25 px of dark edge on each side.
  strokeLine(cr, 62, 90, 76, 10, ink::nearBlack, 5);
  strokeLine(cr, 62, 90, 76, 10, ink::gold, 2.5);
  glow(cr, 76, 12, 10, rgb255(255, 255, 200), 0.9);
}

void monsterFish(cairo_t* cr, int frame) {
  // wag runs 0, 8, 0, -8 over frames 0 to 3 (sine of 0, π/2, π, 3π/2). It swings the tail's two
  // outer corners while the tail root at (24, 50) stays under the body, whose left edge is at x
  // 20.
  const double wag = std::sin(frame * kPi / 2) * 8;
  cairo_move_to(cr, 24, 50);
  cairo_line_to(cr, 6, 34 + wag);
  cairo_line_to(cr, 8, 66 + wag);
  cairo_close_path(cr);
  fillAndOutline(cr, rgb255(60, 130, 190), ink::nearBlack, 2);
  ellipse(cr, 52, 50, 32, 22);
  fillVertical(cr, 28, 72, rgb255(110, 190, 230), rgb255(40, 90, 150), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 46, 30);
  cairo_line_to(cr, 56, 14);
  cairo_line_to(cr, 62, 30);
  cairo_close_path(cr);
  fillAndOutline(cr, rgb255(60, 130, 190), ink::nearBlack, 1.5);
  const double jaw = frame % 2 ? 4 : 0;
  cairo_move_to(cr, 84, 50);
  cairo_line_to(cr, 66, 54);
  cairo_line_to(cr, 84, 58 + jaw);
  cairo_close_path(cr);
  fillAndOutline(cr, rgb255(120, 20, 30), ink::nearBlack, 1.2);
  // Four open zigzag teeth between x 70 and 86 are built as separate subpaths. The single white
  // fill below closes and paints all of them.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 70 + i * 4, 53);
    cairo_line_to(cr, 72 + i * 4, 57);
    cairo_line_to(cr, 74 + i * 4, 53);
  }
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
  eyeDot(cr, 70, 42, 5, rgb255(255, 230, 60));
}

void salamander(cairo_t* cr, int frame) {
  const double s = std::sin(frame * kPi / 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 8, 56 + s * 6);
  cairo_curve_to(cr, 24, 40, 40, 70 - s * 6, 60, 52);
  cairo_curve_to(cr, 68, 44, 78, 42, 86, 46);
  // The open body curve is stroked 18 px dark, then 14 px orange over the preserved path, giving a
  // 2 px outline; round caps close both ends.
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 18);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColour(cr, rgb255(240, 90, 40));
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  // The legs swing by d·s·6 with opposite signs, so one steps forward while the other steps back.
  for (auto [x, y, d] : {std::tuple{34.0, 58.0, 1.0}, {58.0, 56.0, -1.0}}) {
    strokeLine(cr, x, y, x + d * s * 6, y + 14, ink::nearBlack, 6);
    strokeLine(cr, x, y, x + d * s * 6, y + 14, rgb255(220, 80, 40), 3.5);
  }
  eyeDot(cr, 84, 42, 3.5, rgb255(255, 240, 80));
  for (int i = 0; i < 3; ++i) {
    emblem::flame(cr, 30 + i * 16, 46 + (i == 1 ? -s * 4 : s * 3), 12, 18, rgb255(255, 120, 20), rgb255(255, 230, 120));
  }
}

// The stolen-soul spirit: a ghost with a trailing tail and hungry eyes.
void soul(cairo_t* cr, int frame, bool facesLeft) {
  // Maps x to 100 - x for the rest of this call, so every shape below is drawn mirrored and the
  // ghost faces left.
  if (facesLeft) {
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, -1, 1);
  }
  const double w = std::sin(frame * kPi / 2) * 6;
  cairo_new_path(cr);
  cairo_move_to(cr, 62, 26);
  cairo_curve_to(cr, 86, 26, 90, 58, 74, 68);
  cairo_curve_to(cr, 58, 78, 40, 64 + w, 10, 70 - w);
  cairo_curve_to(cr, 30, 58, 36, 48 + w, 40, 40);
  cairo_curve_to(cr, 44, 30, 52, 26, 62, 26);
  cairo_close_path(cr);
  const Rgb body = facesLeft ? rgb255(255, 190, 210) : rgb255(200, 240, 255);
  fillVertical(cr, 26, 78, {1, 1, 1}, body, true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double x : {62.0, 74.0}) {
    ellipse(cr, x, 44, 3, 4.5);
    setColour(cr, ink::nearBlack);
    cairo_fill(cr);
  }
  ellipse(cr, 69, 56, 4, 3 + (frame % 2));
  setColour(cr, ink::nearBlack);
  cairo_fill(cr);
}

}  // namespace

// Two-frame creatures put frame B ten tiles after frame A (8 and 18, 9 and 19, 40 and 50); the
// four-frame ones list their tiles explicitly below.
void drawCompanions(Sheet& d) {
  for (int f = 0; f < 2; ++f) {
    {
      Tile t(d, 8 + 10 * f);
      floatingSkull(t, f == 1);
    }
    {
      Tile t(d, 9 + 10 * f);
      worm(t, f == 1);
    }
    {
      Tile t(d, 40 + 10 * f);
      punisher(t, f == 1);
    }
  }
  const int fish[4] = {41, 51, 61, 71}, lizard[4] = {42, 52, 62, 72};
  // Both souls use the same frame index; the opponent's tiles go through facesLeft, so they are
  // drawn mirrored and pink instead of pale blue.
  const int playerSoul[4] = {39, 49, 59, 69}, opponentSoul[4] = {79, 89, 99, 109};
  for (int f = 0; f < 4; ++f) {
    {
      Tile t(d, fish[f]);
      monsterFish(t, f);
    }
    {
      Tile t(d, lizard[f]);
      salamander(t, f);
    }
    {
      Tile t(d, playerSoul[f]);
      soul(t, f, false);
    }
    {
      Tile t(d, opponentSoul[f]);
      soul(t, f, true);
    }
  }
}

}  // namespace assetgen
