/*
 * Colour arithmetic, the element palette and a small set of path and fill helpers drawn through
 * Cairo. The path builders only add closed sub-paths, each starting with cairo_new_sub_path, so
 * several shapes can be gathered into one path and filled once. The fill helpers consume the
 * current path, and the gradient ones create a pattern, set it as the source, fill and then
 * destroy it. Line width, cap and join set by these helpers stay on the context after they return.
 */
#include "paint/paint.h"

#include <algorithm>
#include <cmath>

#include "rng.h"

namespace assetgen {

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

// Returns {main, light, deep}; Element::None, and any value not listed in the switch, falls
// through to the parchment-toned default below.
ElementColours coloursOf(Element e) {
  switch (e) {
    case Element::Physical: return {rgb255(150, 160, 175), rgb255(225, 232, 240), rgb255(52, 58, 70)};
    case Element::Fire: return {rgb255(235, 85, 35), rgb255(255, 200, 90), rgb255(90, 18, 10)};
    case Element::Ice: return {rgb255(70, 200, 235), rgb255(200, 248, 255), rgb255(12, 54, 92)};
    case Element::Electric: return {rgb255(240, 210, 40), rgb255(255, 252, 180), rgb255(80, 64, 10)};
    case Element::Wind: return {rgb255(80, 190, 90), rgb255(200, 255, 190), rgb255(16, 66, 34)};
    case Element::Light: return {rgb255(245, 225, 150), rgb255(255, 255, 240), rgb255(110, 86, 36)};
    case Element::Dark: return {rgb255(130, 70, 190), rgb255(215, 170, 255), rgb255(36, 14, 60)};
    case Element::Magic: return {rgb255(220, 60, 180), rgb255(255, 180, 240), rgb255(70, 12, 60)};
    case Element::None: break;
  }
  return {rgb255(214, 192, 140), rgb255(250, 240, 210), rgb255(84, 66, 40)};
}

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is capped at half the shorter side so the corner arcs cannot overlap: w 20, h 10, r
  // 8 gives r 5 and fully round short ends.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // Corners are added clockwise on screen from the top-right; cairo_arc draws a line from the end
  // of one arc to the start of the next, and those lines are the straight sides.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The scaled unit circle is turned into an ellipse in device space; restore undoes the
  // transform, but the path keeps its shape.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotation) {
  cairo_new_sub_path(cr);
  // Makes 2 x points vertices that alternate between outer and inner radius, pi/points apart;
  // points 4 gives 8 vertices 45 degrees apart, and rotation -pi/2 puts the first tip straight up.
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    const double a = rotation + i * kPi / points;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// The fill comes first so the stroke sits over the fill's edge; alpha applies to both, and the
// stroke uses up the path.
void fillAndOutline(cairo_t* cr, Rgb fill, Rgb outline, double lineWidth, double alpha) {
  setColour(cr, fill, alpha);
  cairo_fill_preserve(cr);
  setColour(cr, outline, alpha);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool preserve) {
  // Both x values are 0, so colour changes only with y: top at y0, bottom at y1, with each end
  // colour held beyond its end.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  // With preserve set, the caller can still stroke or fill the same path afterwards.
  if (preserve) cairo_fill_preserve(cr);
  else cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double strength) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  // Full strength at the centre, 55% at 35% of the radius, then a slow fade to nothing at r.
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, strength);
  cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, strength * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  circle(cr, cx, cy, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void orb(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  // The inner circle is moved up and left by 0.35r, which puts the light side top-left: r 10 at
  // (50,50) gives an inner circle of radius 1 at (46.5,46.5).
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
  const Rgb hi = lighter(c, 0.7), lo = darker(c, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  circle(cr, cx, cy, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // An 85% white ellipse up and to the left of centre serves as the specular spot, drawn after the
  // pattern has been destroyed.
  setColour(cr, {1, 1, 1}, 0.85);
  ellipse(cr, cx - r * 0.38, cy - r * 0.42, r * 0.22, r * 0.14);
  cairo_fill(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double strength) {
  // The halo is smaller than the star (0.7r) and weaker (0.6 of strength), so the star's points
  // reach beyond it.
  glow(cr, cx, cy, r * 0.7, c, 0.6 * strength);
  setColour(cr, lighter(c, 0.6), strength);
  // An inner radius of 0.16r gives four thin arms, and -pi/2 keeps one tip straight up.
  starPath(cr, cx, cy, 4, r, r * 0.16, -kPi / 2);
  cairo_fill(cr);
  setColour(cr, {1, 1, 1}, strength);
  circle(cr, cx, cy, r * 0.14);
  cairo_fill(cr);
}

void flamePath(cairo_t* cr, double cx, double cy, double w, double h) {
  cairo_new_sub_path(cr);
  // Starts at the tip and makes four curves (right side, right base, left base, left side back to
  // the tip); the shape is symmetric about cx, widest at plus or minus 0.5w near cy - 0.1h, with
  // its bottom at cy + 0.08h.
  cairo_move_to(cr, cx, cy - h);
  cairo_curve_to(cr, cx + w * 0.2, cy - h * 0.55, cx + w * 0.75, cy - h * 0.45, cx + w * 0.5, cy - h * 0.1);
  cairo_curve_to(cr, cx + w * 0.4, cy + h * 0.05, cx + w * 0.15, cy + h * 0.08, cx, cy + h * 0.08);
  cairo_curve_to(cr, cx - w * 0.15, cy + h * 0.08, cx - w * 0.4, cy + h * 0.05, cx - w * 0.5, cy - h * 0.1);
  cairo_curve_to(cr, cx - w * 0.75, cy - h * 0.45, cx - w * 0.2, cy - h * 0.55, cx, cy - h);
  cairo_close_path(cr);
}

void boltPath(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double len = std::hypot(dx, dy);
  // (nx, ny) is the unit vector perpendicular to the line, so offsets across the bolt scale with
  // width alone and not with its length.
  const double nx = -dy / len, ny = dx / len;
  // A classic three-step bolt: out, back, out.
  const double pts[][2] = {{0.0, 0.0}, {0.45, 0.9}, {0.42, -0.2}, {1.0, 0.0}, {0.58, -0.9}, {0.6, 0.2}};
  cairo_new_sub_path(cr);
  for (int i = 0; i < 6; ++i) {
    // t is the fraction along the line and s is the offset across it in units of width: from (0,0)
    // to (100,0) with width 10 the points are (0,0), (45,9), (42,-2), (100,0), (58,-9), (60,2).
    const double t = pts[i][0], s = pts[i][1] * width;
    const double x = x0 + dx * t + nx * s, y = y0 + dy * t + ny * s;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width, double alpha) {
  setColour(cr, c, alpha);
  cairo_set_line_width(cr, width);
  // Round caps reach half the width past each endpoint; the width and cap remain set on the
  // context after the call.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

void speckle(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha, int count, unsigned seed) {
  // Each dot takes two draws from an Rng built from seed, so the same seed always places the same
  // dots.
  Rng rng(seed);
  setColour(cr, c, alpha);
  for (int i = 0; i < count; ++i) {
    const double px = x + rng.unit() * w, py = y + rng.unit() * h;
    // Flooring snaps each dot to a whole unit cell; all dots go into one path and are filled once
    // with a single colour and alpha.
    cairo_rectangle(cr, std::floor(px), std::floor(py), 1, 1);
  }
  cairo_fill(cr);
}

}  // namespace assetgen
