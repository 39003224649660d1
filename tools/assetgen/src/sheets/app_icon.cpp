// The desktop icon: a gilded "回" (the corridor of the title) on a deep violet tile with the four
// element gems at its corners, drawn at each size the icon theme asks for and at those of the web
// page: its tab (32), a phone's home screen (180, 192) and an installed app's splash (512).
#include <cairo.h>

#include <string>

#include "paint/lettering.h"
#include "paint/paint.h"
#include "paint/palette.h"

namespace assetgen {

void writeAppIcons(const std::string& dir) {
  for (int size : {32, 48, 128, 180, 192, 256, 512}) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / 256.0, size / 256.0);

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

    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, (dir + "/zalmoa-" + std::to_string(size) + ".png").c_str());
    cairo_surface_destroy(surface);
  }
}

}  // namespace assetgen
