// The desktop icon: a gilded "回" (the corridor of the title) on a deep violet tile with the four
// element gems at its corners, drawn at each size of the hicolor theme and at those of the web page
// (a phone's home screen takes 180 and 192). At 16 and 32 pixels the gems, the inner line and the
// brush strokes would be a blur, so the small icons keep the tile, its border and the sign, in lines
// of whole pixels.
#include <cairo.h>

#include <string>

#include "paint/lettering.h"
#include "paint/paint.h"
#include "paint/palette.h"

namespace assetgen {
namespace {

// The icon drawn in a 256-unit square.
void drawFullIcon(cairo_t* cr) {
  roundedRect(cr, 8, 8, 240, 240, 44);
  fillVertical(cr, 8, 248, rgb255(88, 52, 150), rgb255(28, 16, 58), true);
  cairo_set_line_width(cr, 10);
  setColour(cr, ink::gold);
  cairo_stroke(cr);
  roundedRect(cr, 22, 22, 212, 212, 34);
  cairo_set_line_width(cr, 3);
  setColour(cr, ink::paleGold, 0.6);
  cairo_stroke(cr);

  const Rgb gems[4] = {rgb255(235, 80, 50), rgb255(80, 200, 240), rgb255(250, 220, 60), rgb255(90, 210, 110)};
  const double corners[4][2] = {{50, 50}, {206, 50}, {50, 206}, {206, 206}};
  for (int i = 0; i < 4; ++i) orb(cr, corners[i][0], corners[i][1], 13, gems[i]);

  glow(cr, 128, 128, 96, ink::paleGold, 0.5);
  gradientText(cr, "回", 128, 132, Face::Mincho, 150, ink::paleGold, rgb255(200, 120, 30), ink::nearBlack, 10, 2);
}

// The small icon in a square of `size` pixels (16 or 32), drawn on a grid of size / 16 pixels so
// that every line is whole pixels wide: the tile with its gold border and the sign "回" as two
// squares, one inside the other.
void drawSmallIcon(cairo_t* cr, int size) {
  const double u = size / 16.0;
  roundedRect(cr, u / 2, u / 2, size - u, size - u, 3 * u);
  fillVertical(cr, 0, size, rgb255(88, 52, 150), rgb255(28, 16, 58), true);
  cairo_set_line_width(cr, u);
  setColour(cr, ink::gold);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 3 * u, 3 * u, 10 * u, 10 * u);
  cairo_rectangle(cr, 4 * u, 4 * u, 8 * u, 8 * u);
  cairo_rectangle(cr, 6 * u, 6 * u, 4 * u, 4 * u);
  cairo_rectangle(cr, 7 * u, 7 * u, 2 * u, 2 * u);
  fillVertical(cr, 3 * u, 13 * u, ink::paleGold, rgb255(230, 150, 40));
}

}  // namespace

void writeAppIcons(const std::string& dir) {
  for (int size : {16, 32, 48, 64, 128, 180, 192, 256, 512}) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    if (size <= 32) {
      drawSmallIcon(cr, size);
    } else {
      cairo_scale(cr, size / 256.0, size / 256.0);
      drawFullIcon(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, (dir + "/zalmoa-" + std::to_string(size) + ".png").c_str());
    cairo_surface_destroy(surface);
  }
}

}  // namespace assetgen
