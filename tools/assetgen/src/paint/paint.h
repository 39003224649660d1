// Small drawing vocabulary shared by every sheet: colours, soft glows,
// outlined shapes and common paths.
#pragma once

#include <cairo.h>

#include "paint/palette.h"

namespace assetgen {

constexpr double kPi = 3.14159265358979323846;

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotation = -kPi / 2);

// Fill the current path, then outline it, keeping the path for neither.
void fillAndOutline(cairo_t* cr, Rgb fill, Rgb outline, double lineWidth, double alpha = 1.0);
// Fill the current path with a top-to-bottom gradient between two colours.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool preserve = false);
// Radial light: strongest at the centre, gone at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double strength = 1.0);
// A shaded ball with a specular spot (gems, orbs, eyes of creatures).
void orb(cairo_t* cr, double cx, double cy, double r, Rgb c);
// A four-pointed sparkle with a soft halo.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double strength = 1.0);
// A teardrop flame pointing up, tip at (cx, cy - h).
void flamePath(cairo_t* cr, double cx, double cy, double w, double h);
// Zig-zag lightning bolt from (x0,y0) to (x1,y1).
void boltPath(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width, double alpha = 1.0);

// Adds a subtle multiplicative-looking noise of dots inside the current clip.
void speckle(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha, int count, unsigned seed);

}  // namespace assetgen
