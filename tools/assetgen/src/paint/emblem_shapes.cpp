/*
 * Traces emblem shapes with cairo, each one centred on (cx, cy) and scaled by a radius, a length
 * or a width and height. Most shapes build a path and hand it to outline, which fills it and edges
 * it in near-black. Some then draw highlights or details in the colour still set. Only sword and
 * petal save and restore the cairo state. The other shapes leave their last colour and line width
 * set, so a caller sets its own before drawing anything else.
 */
#include "paint/emblem_shapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "paint/paint.h"

namespace assetgen::emblem {

// The edge is always near-black; only the fill colour and the line width vary.
void outline(cairo_t* cr, Rgb fill, double width) { fillAndOutline(cr, fill, ink::nearBlack, width); }

// The sword is laid out pointing up, in a frame moved to (cx, cy) and turned by angle. It runs
// from its tip at -0.55l down to the pommel's bottom at 0.495l. For l = 40, that is y = -22 to
// 19.8 before rotation.
void sword(cairo_t* cr, double cx, double cy, double length, double angle, Rgb blade, Rgb hilt) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  const double l = length;
  cairo_new_path(cr);
  cairo_move_to(cr, -l * 0.08, l * 0.12);
  cairo_line_to(cr, -l * 0.08, -l * 0.42);
  cairo_line_to(cr, 0, -l * 0.55);
  cairo_line_to(cr, l * 0.08, -l * 0.42);
  cairo_line_to(cr, l * 0.08, l * 0.12);
  cairo_close_path(cr);
  outline(cr, blade);
  // A lighter ridge runs down the blade, from where the point begins to just above the guard.
  strokeLine(cr, 0, -l * 0.42, 0, l * 0.08, lighter(blade, 0.6), 1.5);
  roundedRect(cr, -l * 0.22, l * 0.12, l * 0.44, l * 0.07, 2);
  outline(cr, hilt);
  roundedRect(cr, -l * 0.045, l * 0.19, l * 0.09, l * 0.22, 2);
  outline(cr, darker(hilt, 0.4));
  circle(cr, 0, l * 0.44, l * 0.055);
  outline(cr, hilt);
  cairo_restore(cr);
}

// In cairo's downward y, the arc from 0.85π to 2.15π covers the top of the skull. The two lines
// then close it with a jaw at cy + 0.95r that is 1.1r wide.
void skull(cairo_t* cr, double cx, double cy, double r, Rgb bone) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, kPi * 0.85, kPi * 2.15);
  cairo_line_to(cr, cx + r * 0.55, cy + r * 0.95);
  cairo_line_to(cr, cx - r * 0.55, cy + r * 0.95);
  cairo_close_path(cr);
  outline(cr, bone);
  for (double s : {-1.0, 1.0}) {
    ellipse(cr, cx + s * r * 0.38, cy + r * 0.05, r * 0.26, r * 0.3);
    setColour(cr, ink::nearBlack);
    cairo_fill(cr);
  }
  // The nose is filled with the near-black that the eye loop set last, since cairo_fill keeps the
  // source.
  cairo_move_to(cr, cx, cy + r * 0.35);
  cairo_line_to(cr, cx - r * 0.12, cy + r * 0.58);
  cairo_line_to(cr, cx + r * 0.12, cy + r * 0.58);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int i = -1; i <= 1; ++i) strokeLine(cr, cx + i * r * 0.22, cy + r * 0.72, cx + i * r * 0.22, cy + r * 0.95, ink::nearBlack, 1.5);
}

// Two Bézier halves run from the point at cy + r up to the notch at cy - 0.45r. A small white
// highlight at 70 percent is added on the upper left.
void heart(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + r);
  cairo_curve_to(cr, cx - r * 1.6, cy - r * 0.1, cx - r * 0.8, cy - r * 1.3, cx, cy - r * 0.45);
  cairo_curve_to(cr, cx + r * 0.8, cy - r * 1.3, cx + r * 1.6, cy - r * 0.1, cx, cy + r);
  cairo_close_path(cr);
  outline(cr, c);
  setColour(cr, {1, 1, 1}, 0.7);
  ellipse(cr, cx - r * 0.45, cy - r * 0.4, r * 0.2, r * 0.12);
  cairo_fill(cr);
}

// Traces 81 points whose radius grows evenly from 0.15r to r over the given turns. With r = 20 and
// turns = 1.5, it starts 3 px from the centre at angle 0 and ends 20 px out at 3π.
void swirl(cairo_t* cr, double cx, double cy, double r, double turns, Rgb c, double width) {
  cairo_new_path(cr);
  const int steps = 80;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double a = t * turns * 2 * kPi;
    const double rr = r * (0.15 + 0.85 * t);
    const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, width + 3);
  // The path is kept for a second stroke: the dark line is 3 wider, so the coloured line on top
  // has a 1.5 px dark edge on each side.
  cairo_stroke_preserve(cr);
  setColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The tip is at cy - 1.6r. The arc from 0 to π around (cx, cy + 0.2r) is the round bottom, since y
// runs downward.
void drop(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r * 1.6);
  cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.8, cx + r, cy - r * 0.3, cx + r, cy + r * 0.2);
  cairo_arc(cr, cx, cy + r * 0.2, r, 0, kPi);
  cairo_curve_to(cr, cx - r, cy - r * 0.3, cx - r * 0.5, cy - r * 0.8, cx, cy - r * 1.6);
  cairo_close_path(cr);
  outline(cr, c);
  setColour(cr, {1, 1, 1}, 0.75);
  ellipse(cr, cx - r * 0.4, cy, r * 0.18, r * 0.35);
  cairo_fill(cr);
}

void crescent(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, kPi * 0.35, kPi * 1.65);
  // The inner arc runs backwards around a smaller circle set right and up, and it cuts the bite
  // out of the disc.
  cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.15, r * 0.8, kPi * 1.45, kPi * 0.6);
  cairo_close_path(cr);
  outline(cr, c);
}

// The rays reach from 0.62r out to r. The disc of 0.5r is drawn over the star's centre in the base
// colour, with the rays a lighter shade.
void sun(cairo_t* cr, double cx, double cy, double r, Rgb c, int rays) {
  starPath(cr, cx, cy, rays, r, r * 0.62, 0);
  outline(cr, lighter(c, 0.2));
  circle(cr, cx, cy, r * 0.5);
  outline(cr, c);
}

void bubble(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  circle(cr, cx, cy, r);
  setColour(cr, c, 0.55);
  cairo_fill_preserve(cr);
  setColour(cr, lighter(c, 0.7));
  // The rim is 0.15r wide but never thinner than 1.5; r = 20 gives 3.
  cairo_set_line_width(cr, std::max(1.5, r * 0.15));
  cairo_stroke(cr);
  setColour(cr, {1, 1, 1});
  ellipse(cr, cx - r * 0.4, cy - r * 0.4, r * 0.25, r * 0.15);
  cairo_fill(cr);
}

// The path is built in the turned frame and stroked after restore. Cairo stores path points as
// they were transformed when added, so the petal stays turned.
void petal(cairo_t* cr, double cx, double cy, double size, double angle, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -size);
  cairo_curve_to(cr, size * 0.7, -size * 0.5, size * 0.5, size * 0.6, 0, size);
  cairo_curve_to(cr, -size * 0.5, size * 0.6, -size * 0.7, -size * 0.5, 0, -size);
  cairo_close_path(cr);
  cairo_restore(cr);
  outline(cr, c, 1.5);
}

void shield(cairo_t* cr, double cx, double cy, double w, double h, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - h / 2);
  cairo_curve_to(cr, cx + w * 0.3, cy - h * 0.4, cx + w * 0.5, cy - h * 0.45, cx + w / 2, cy - h * 0.42);
  cairo_curve_to(cr, cx + w / 2, cy + h * 0.1, cx + w * 0.3, cy + h * 0.35, cx, cy + h / 2);
  cairo_curve_to(cr, cx - w * 0.3, cy + h * 0.35, cx - w / 2, cy + h * 0.1, cx - w / 2, cy - h * 0.42);
  cairo_curve_to(cr, cx - w * 0.5, cy - h * 0.45, cx - w * 0.3, cy - h * 0.4, cx, cy - h / 2);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
  const Rgb hi = lighter(c, 0.5), lo = darker(c, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  // Once cairo_set_source has been called, cairo holds its own reference to the pattern, so the
  // pattern can be destroyed after the fill.
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// The black ring and bar go down at 0.24r and the red at 0.13r on top, which leaves a dark edge
// 0.055r wide on each side. The bar runs from lower left to upper right.
void prohibition(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  circle(cr, cx, cy, r);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, r * 0.24);
  cairo_stroke(cr);
  strokeLine(cr, cx - r * 0.7, cy + r * 0.7, cx + r * 0.7, cy - r * 0.7, ink::nearBlack, r * 0.24);
  circle(cr, cx, cy, r);
  setColour(cr, rgb255(230, 40, 40));
  cairo_set_line_width(cr, r * 0.13);
  cairo_stroke(cr);
  strokeLine(cr, cx - r * 0.7, cy + r * 0.7, cx + r * 0.7, cy - r * 0.7, rgb255(230, 40, 40), r * 0.13);
}

void gem(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy - r * 0.3);
  cairo_line_to(cr, cx - r * 0.5, cy - r * 0.8);
  cairo_line_to(cr, cx + r * 0.5, cy - r * 0.8);
  cairo_line_to(cr, cx + r, cy - r * 0.3);
  cairo_line_to(cr, cx, cy + r);
  cairo_close_path(cr);
  outline(cr, c);
  // The darker facet lines are the girdle and two lines to the bottom point. A 60 percent white
  // triangle on the upper left is the highlight.
  cairo_move_to(cr, cx - r, cy - r * 0.3);
  cairo_line_to(cr, cx + r, cy - r * 0.3);
  cairo_move_to(cr, cx - r * 0.3, cy - r * 0.3);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx + r * 0.3, cy - r * 0.3);
  setColour(cr, darker(c, 0.4));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - r * 0.5, cy - r * 0.8);
  cairo_line_to(cr, cx - r * 0.3, cy - r * 0.3);
  cairo_line_to(cr, cx - r, cy - r * 0.3);
  cairo_close_path(cr);
  setColour(cr, {1, 1, 1}, 0.6);
  cairo_fill(cr);
}

void flame(cairo_t* cr, double cx, double cy, double w, double h, Rgb outer, Rgb inner) {
  flamePath(cr, cx, cy, w, h);
  outline(cr, outer);
  // The inner flame has 55 percent of the width and 60 percent of the height, is raised by 0.02h
  // and is filled with no outline.
  flamePath(cr, cx, cy - h * 0.02, w * 0.55, h * 0.6);
  setColour(cr, inner);
  cairo_fill(cr);
}

void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
  boltPath(cr, x0, y0, x1, y1, width);
  outline(cr, c);
}

void snowflake(cairo_t* cr, double cx, double cy, double r, Rgb c, double width) {
  // The first pass draws every stroke in near-black, 2.5 wider; the second draws the colour on
  // top, so each arm and branch gets a dark edge.
  for (int pass = 0; pass < 2; ++pass) {
    const Rgb col = pass == 0 ? ink::nearBlack : c;
    const double w = pass == 0 ? width + 2.5 : width;
    for (int i = 0; i < 6; ++i) {
      // Six arms 60 degrees apart, the first pointing straight up. Each arm has two branches at
      // 0.6r, turned 0.6 radians either way and 0.28r long.
      const double a = i * kPi / 3 - kPi / 2;
      const double ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
      strokeLine(cr, cx, cy, ex, ey, col, w);
      const double mx = cx + r * 0.6 * std::cos(a), my = cy + r * 0.6 * std::sin(a);
      for (double side : {-0.6, 0.6}) {
        strokeLine(cr, mx, my, mx + r * 0.28 * std::cos(a + side), my + r * 0.28 * std::sin(a + side), col, w * 0.8);
      }
    }
  }
}

void star(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  starPath(cr, cx, cy, 5, r, r * 0.45);
  outline(cr, c);
}

void speedLines(cairo_t* cr, double x0, double y, double length, int count, double gap, Rgb c) {
  for (int i = 0; i < count; ++i) {
    // The lines are centred on y: count 3 with gap 4 gives y - 4, y and y + 4. Lines with an odd
    // index are 70 percent as long.
    const double yy = y + (i - (count - 1) / 2.0) * gap;
    const double l = length * (i % 2 ? 0.7 : 1.0);
    strokeLine(cr, x0, yy, x0 + l, yy, c, 2.5, 0.9);
  }
}

}  // namespace assetgen::emblem
