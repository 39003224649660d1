// Shapes the skill emblems are composed of, in the card's 100x100 space.
#pragma once

#include <cairo.h>

#include "paint/palette.h"

namespace assetgen::emblem {

// Takes no coordinates, so it works on a path the caller has already built; the width is in the
// same card units as every other shape here.
void outline(cairo_t* cr, Rgb fill, double width = 2.0);  // fill + near-black outline
void sword(cairo_t* cr, double cx, double cy, double length, double angle, Rgb blade, Rgb hilt);
void skull(cairo_t* cr, double cx, double cy, double r, Rgb bone);
void heart(cairo_t* cr, double cx, double cy, double r, Rgb c);
void swirl(cairo_t* cr, double cx, double cy, double r, double turns, Rgb c, double width);
void drop(cairo_t* cr, double cx, double cy, double r, Rgb c);
void crescent(cairo_t* cr, double cx, double cy, double r, Rgb c);
void sun(cairo_t* cr, double cx, double cy, double r, Rgb c, int rays);
void bubble(cairo_t* cr, double cx, double cy, double r, Rgb c);
void petal(cairo_t* cr, double cx, double cy, double size, double angle, Rgb c);
void shield(cairo_t* cr, double cx, double cy, double w, double h, Rgb c);
// The only shape here without a colour argument, so its colours are set inside it.
void prohibition(cairo_t* cr, double cx, double cy, double r);
void gem(cairo_t* cr, double cx, double cy, double r, Rgb c);
void flame(cairo_t* cr, double cx, double cy, double w, double h, Rgb outer, Rgb inner);
// Placed by its two endpoints rather than a centre, with width setting how broad it is across that
// line.
void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c);
void snowflake(cairo_t* cr, double cx, double cy, double r, Rgb c, double width);
void star(cairo_t* cr, double cx, double cy, double r, Rgb c);
// Placed from one x0 and one y rather than a centre; count and gap set how many lines there are
// and how far apart they sit.
void speedLines(cairo_t* cr, double x0, double y, double length, int count, double gap, Rgb c);

}  // namespace assetgen::emblem
