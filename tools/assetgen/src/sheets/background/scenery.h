// Shared pieces of the battle background: the three scene variants and the
// shapes (trees, towers, stones) that appear in them.
#pragma once

#include <cairo.h>

#include "paint/palette.h"

namespace assetgen {

enum class Scene { Normal, Snow, Scorched };

// A colour as it looks in a variant of the scene.
Rgb tone(Rgb c, Scene s);
// White caps on top of whatever path-free area is given (snow variant only).
void snowCap(cairo_t* cr, double x, double y, double w, double h, Scene s);
void embers(cairo_t* cr, double x, double y, double w, double h, Scene s, unsigned seed);

void tree(cairo_t* cr, double cx, double groundY, double height, Scene s, bool conifer);
void bush(cairo_t* cr, double cx, double groundY, double w, Scene s, Rgb flowers);
void stone(cairo_t* cr, double cx, double groundY, double w, double h, Scene s);
void tower(cairo_t* cr, double cx, double topY, double bottomY, double w, Rgb wall, Rgb roof, Scene s, bool burning);


}  // namespace assetgen
