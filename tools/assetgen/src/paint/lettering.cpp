/*
 * Picks fonts and draws centred, outlined text through Cairo's simple font selection. useFace maps
 * a Face to a family name, weight and size, and centredTextPath uses the string's ink box to add
 * the glyph outlines to the current path around a point. outlinedText and gradientText both set a
 * face, build that path, stroke an outline first and then fill, so the fill covers the inner half
 * of the stroke. Both wrap their work in save/restore, so the font, source and line width do not
 * carry over to the caller.
 */
#include "paint/lettering.h"

#include "paint/paint.h"

namespace assetgen {

void useFace(cairo_t* cr, Face face, double size) {
  switch (face) {
    case Face::Gothic: cairo_select_font_face(cr, "IPAGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL); break;
    case Face::Mincho: cairo_select_font_face(cr, "IPAMincho", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL); break;
    case Face::Title: cairo_select_font_face(cr, "C059", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD); break;
    case Face::Sans: cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD); break;
    case Face::Condensed:
      cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      break;
  }
  cairo_set_font_size(cr, size);
}

double inkWidth(cairo_t* cr, const char* utf8) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8, &e);
  return e.width;
}

void centredTextPath(cairo_t* cr, const char* utf8, double cx, double cy) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8, &e);
  // Centres by the ink box, not the advance: width 40, x_bearing 2 and cx 50 start the pen at 28,
  // so ink runs 30..70; height 10, y_bearing -9 and cy 50 put the baseline at 54, so ink spans
  // 45..55.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, utf8);
}

void outlinedText(cairo_t* cr, const char* utf8, double cx, double cy, Face face, double size, Rgb fill,
                  Rgb outline, double outlineWidth) {
  cairo_save(cr);
  useFace(cr, face, size);
  cairo_new_path(cr);
  centredTextPath(cr, utf8, cx, cy);
  if (outlineWidth > 0) {
    setColour(cr, outline);
    // The stroke is centred on the glyph edge and the fill then covers its inner half, so doubling
    // the width leaves outlineWidth visible outside the letters.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColour(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void gradientText(cairo_t* cr, const char* utf8, double cx, double cy, Face face, double size, Rgb top,
                  Rgb bottom, Rgb outline, double outlineWidth, double embolden) {
  cairo_save(cr);
  useFace(cr, face, size);
  cairo_text_extents_t e;
  // The extents are measured again here because the gradient below needs the ink height, and
  // centredTextPath keeps its own copy local.
  cairo_text_extents(cr, utf8, &e);
  cairo_new_path(cr);
  centredTextPath(cr, utf8, cx, cy);
  if (outlineWidth > 0) {
    setColour(cr, outline);
    // The fill stroke below widens each glyph by embolden, so embolden is added here to keep
    // outlineWidth of outline visible past the thickened letters.
    cairo_set_line_width(cr, (outlineWidth + embolden) * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  // Both x values are 0, so the gradient runs only vertically, over the same ink box used for
  // centring: top colour at the ink top, bottom colour at the ink bottom.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - e.height / 2, 0, cy + e.height / 2);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  if (embolden > 0) {
    // Stroking with the gradient source thickens the glyphs by embolden on each side; preserve
    // keeps the path for the fill that follows.
    cairo_set_line_width(cr, embolden * 2);
    cairo_stroke_preserve(cr);
  }
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

}  // namespace assetgen
