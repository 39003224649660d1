// Sheet a's battle overlays: auras over the action poses, the hit marker,
// the target ring and its hover glow, and the element null icons.
#include <cmath>

#include "asset_pack.h"
#include "paint/paint.h"
#include "rng.h"
#include "sheets/skills/skill_emblems.h"

namespace assetgen {
namespace {

// Flickering tongues of energy around the rim, leaving the face clear.
void aura(cairo_t* cr, int frame, Rgb outer, Rgb inner) {
  Rng rng(0xA0A0 + static_cast<unsigned>(frame));
  for (int i = 0; i < 14; ++i) {
    const double a = i * 2 * kPi / 14 + frame * 0.22;
    const double r = 19 + rng.range(0, 4);
    const double x = 25 + r * std::cos(a), y = 27 + r * std::sin(a) * 0.95;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a + kPi / 2);
    flamePath(cr, 0, 3, 7, 11 + rng.range(0, 6));
    setColour(cr, i % 2 ? outer : inner);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void hitMarker(cairo_t* cr, bool frameB) {
  const double r = frameB ? 22 : 17;
  starPath(cr, 25, 25, 10, r, r * 0.45, frameB ? 0.3 : 0);
  fillAndOutline(cr, rgb255(255, 230, 80), rgb255(200, 40, 20), 2);
  starPath(cr, 25, 25, 10, r * 0.6, r * 0.3, frameB ? 0.3 : 0);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

void targetRing(cairo_t* cr) {
  circle(cr, 25, 25, 20);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  setColour(cr, rgb255(255, 230, 90));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Four arrowheads pointing at the centre.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 25, 25);
    cairo_rotate(cr, i * kPi / 2 + kPi / 4);
    cairo_move_to(cr, 0, -12);
    cairo_line_to(cr, -4.5, -20);
    cairo_line_to(cr, 4.5, -20);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillAndOutline(cr, rgb255(255, 250, 200), ink::nearBlack, 1.2);
  }
}

}  // namespace

void drawBattleMarks(Sheet& a) {
  for (int f = 0; f < 4; ++f) {
    {
      Tile t(a, 2 + 10 * f);
      aura(t, f, rgb255(120, 200, 255), rgb255(255, 240, 150));
    }
    {
      Tile t(a, 4 + 10 * f);
      aura(t, f, rgb255(200, 40, 80), rgb255(170, 80, 255));
    }
  }
  for (int f = 0; f < 2; ++f) {
    Tile t(a, 3 + 10 * f);
    hitMarker(t, f == 1);
  }
  {
    Tile t(a, 50);
    targetRing(t);
  }
  {
    Tile t(a, 51, TileBlend::Additive);
    glow(t, 25, 25, 25, rgb255(255, 240, 170), 1.0);
  }
  // Null icons: tile 52 + element for Physical..Dark, and 42 for Magic.
  const struct { int tile; Element e; } nulls[] = {
      {53, Element::Physical}, {54, Element::Fire}, {55, Element::Ice},   {56, Element::Electric},
      {57, Element::Wind},     {58, Element::Light}, {59, Element::Dark}, {42, Element::Magic}};
  for (const auto& n : nulls) {
    Tile t(a, n.tile);
    cairo_translate(t, 25, 25);
    cairo_scale(t, 0.62, 0.62);
    cairo_translate(t, -50, -52);
    drawNullEmblem(t, n.e);
  }
}

}  // namespace assetgen
