// Text on pictures. Faces are picked through fontconfig; hinting is off so
// the glyph outlines, and therefore the bytes, do not depend on settings.
#pragma once

#include <cairo.h>

#include "paint/palette.h"

namespace assetgen {

enum class Face {
  Gothic,     // IPAGothic: Japanese labels
  Mincho,     // IPAMincho: kanji in the title
  Title,      // C059 Bold: the title and result lettering
  Sans,       // DejaVu Sans Bold: small labels and digits
  Condensed,  // DejaVu Sans Condensed Bold: narrow labels
};

void useFace(cairo_t* cr, Face face, double size);
// Width of the ink of a string in the current face.
double inkWidth(cairo_t* cr, const char* utf8);
// Adds the outline of a string, centred on (cx, cy) by its ink box, to the path.
void centredTextPath(cairo_t* cr, const char* utf8, double cx, double cy);
// Filled text with an outline drawn underneath it (so strokes never thin the fill).
void outlinedText(cairo_t* cr, const char* utf8, double cx, double cy, Face face, double size, Rgb fill,
                  Rgb outline, double outlineWidth);
// Text filled with a vertical gradient, outlined underneath; `embolden` thickens
// thin faces by also stroking the glyphs with the fill.
void gradientText(cairo_t* cr, const char* utf8, double cx, double cy, Face face, double size, Rgb top,
                  Rgb bottom, Rgb outline, double outlineWidth, double embolden = 0);

}  // namespace assetgen
