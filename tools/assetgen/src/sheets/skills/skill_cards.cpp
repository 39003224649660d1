// Sheet b (100x100): the skill cards. The frame's colour says the element,
// the corner badge says the kind, the emblem says the skill.
#include <cmath>

#include "asset_pack.h"
#include "paint/emblem_shapes.h"
#include "paint/lettering.h"
#include "paint/paint.h"
#include "sheets/skills/skill_emblems.h"
#include "sheets/skills/skill_table.h"

namespace assetgen {
namespace {

// Builds the card face in two layers. The outer plate (2..98) gets a diagonal gradient: lightened
// main colour at the top-left, main colour in the middle and darkened main colour at the
// bottom-right, then a 2.5 px near-black edge. The inner window (9..91) gets a radial gradient.
// The same 9,9,82,82,6 rectangle is what drawSkillCards clips the emblem to, so the emblem stays
// inside the window.
void cardFrame(cairo_t* cr, Element e, bool empty) {
  const ElementColours ec = coloursOf(e);
  roundedRect(cr, 2, 2, 96, 96, 10);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 100, 98);
  const Rgb hi = lighter(ec.main, 0.45), lo = darker(ec.main, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, ec.main.r, ec.main.g, ec.main.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  // fill_preserve keeps the rounded path so the stroke below outlines the same shape. Cairo holds
  // its own reference to the source pattern, so destroying it right after the fill is fine.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  roundedRect(cr, 9, 9, 82, 82, 6);
  // The inner circle sits at (50,46), 4 px above the outer one at (50,50), so the bright centre
  // sits a little above the middle of the window.
  cairo_pattern_t* bg = cairo_pattern_create_radial(50, 46, 4, 50, 50, 62);
  // The empty slot uses a fixed dark brown in the middle instead of the element's blend, so its
  // face reads as unused whatever element is passed in.
  const Rgb mid = empty ? rgb255(40, 36, 30) : mix(ec.deep, ec.main, 0.35);
  const Rgb edge = darker(ec.deep, 0.4);
  cairo_pattern_add_color_stop_rgb(bg, 0, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(bg, 1, edge.r, edge.g, edge.b);
  cairo_set_source(cr, bg);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(bg);
  setColour(cr, darker(ec.main, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The badge disc is radius 9 at (13,13), so it spans 4..22 and overlaps the inner window's corner.
// drawSkillCards draws it after restoring the clip for that reason.
void kindBadge(cairo_t* cr, SkillKind kind, Element e) {
  const double cx = 13, cy = 13;
  circle(cr, cx, cy, 9);
  fillAndOutline(cr, darker(coloursOf(e).deep, 0.2), ink::nearBlack, 1.5);
  const Rgb c = ink::paleGold;
  // Clears any current path before the glyph is built, so the badge circle can't join the glyph's
  // strokes or fills.
  cairo_new_path(cr);
  switch (kind) {
    case SkillKind::Attack:  // crossed blades
      strokeLine(cr, cx - 5, cy + 5, cx + 5, cy - 5, c, 2);
      strokeLine(cr, cx - 5, cy - 5, cx + 5, cy + 5, c, 2);
      break;
    case SkillKind::Heal:
      // The cross is two rectangles in one path, filled in one call. Unlike the other kinds, it
      // uses ink::heal instead of pale gold.
      cairo_rectangle(cr, cx - 1.5, cy - 5, 3, 10);
      cairo_rectangle(cr, cx - 5, cy - 1.5, 10, 3);
      setColour(cr, ink::heal);
      cairo_fill(cr);
      break;
    case SkillKind::Boost:
      cairo_move_to(cr, cx, cy - 6);
      cairo_line_to(cr, cx + 5, cy);
      cairo_line_to(cr, cx - 5, cy);
      cairo_close_path(cr);
      cairo_rectangle(cr, cx - 2, cy, 4, 5);
      setColour(cr, c);
      cairo_fill(cr);
      break;
    case SkillKind::Field:
      circle(cr, cx, cy, 5);
      setColour(cr, c);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      strokeLine(cr, cx - 5, cy, cx + 5, cy, c, 1.2);
      break;
    case SkillKind::Column:
      // Three 8 px bars at y 9, 13 and 17, spaced 4 px around the badge centre.
      for (int i = 0; i < 3; ++i) strokeLine(cr, cx - 4, cy - 4 + i * 4, cx + 4, cy - 4 + i * 4, c, 1.6);
      break;
    case SkillKind::Auto:
      starPath(cr, cx, cy, 8, 6, 3.5, 0);
      setColour(cr, c);
      cairo_fill(cr);
      break;
  }
}

void elementGem(cairo_t* cr, Element e) {
  // Element::None draws no gem, so the top-right corner stays plain.
  if (e == Element::None) return;
  orb(cr, 88, 12, 6, coloursOf(e).main);
  circle(cr, 88, 12, 6);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// The two objects that stand on the field in place of a card.
void twilightOrb(cairo_t* cr) {
  // The glow goes down first so the stand and the orb are painted over it.
  glow(cr, 50, 50, 46, rgb255(255, 140, 90), 0.7);
  cairo_new_path(cr);
  cairo_move_to(cr, 34, 86);
  cairo_line_to(cr, 66, 86);
  cairo_line_to(cr, 58, 72);
  cairo_line_to(cr, 42, 72);
  cairo_close_path(cr);
  fillAndOutline(cr, ink::gold, ink::nearBlack, 2);
  orb(cr, 50, 48, 26, rgb255(190, 80, 150));
  cairo_new_path(cr);
  // From angle 0 to π in cairo's downward y, the arc runs through the bottom. The fill closes it
  // with the chord, tinting only the lower half of the orb orange at 45 % alpha.
  cairo_arc(cr, 50, 48, 26, 0, kPi);
  setColour(cr, rgb255(255, 160, 60), 0.45);
  cairo_fill(cr);
  emblem::crescent(cr, 52, 46, 11, rgb255(255, 230, 160));
  // The ring is drawn last so its dark edge covers the border of the half-tint and of the orb.
  circle(cr, 50, 48, 26);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void spiritStone(cairo_t* cr, bool frameB) {
  // frameB is the brighter variant. It also gets a wider glow (48 against 40) and a larger sparkle
  // placed higher on the right (62,30) instead of lower left (40,60).
  const Rgb c = frameB ? rgb255(255, 170, 245) : rgb255(220, 110, 220);
  glow(cr, 50, 50, frameB ? 48 : 40, lighter(c, 0.3), 0.8);
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 12);
  cairo_line_to(cr, 70, 42);
  cairo_line_to(cr, 62, 88);
  cairo_line_to(cr, 38, 88);
  cairo_line_to(cr, 30, 42);
  cairo_close_path(cr);
  fillAndOutline(cr, c, ink::nearBlack, 2.5);
  // The facet lines are two subpaths stroked together. One runs from the apex through (44,44) to
  // the bottom point (50,88), the other is the girdle from the left corner through (44,44) to the
  // right corner.
  cairo_move_to(cr, 50, 12);
  cairo_line_to(cr, 44, 44);
  cairo_line_to(cr, 50, 88);
  cairo_move_to(cr, 30, 42);
  cairo_line_to(cr, 44, 44);
  cairo_line_to(cr, 70, 42);
  setColour(cr, darker(c, 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  sparkle(cr, frameB ? 62 : 40, frameB ? 30 : 60, frameB ? 14 : 10, {1, 1, 1});
}

}  // namespace

void drawSkillCards(Sheet& b) {
  {
    // Tile 0, the empty slot: a blank card face with the game's crest sunk in it.
    Tile t(b, 0);
    // Tile 0 passes Element::None with empty=true, which gives the dark fixed centre. It gets no
    // kind badge or gem, only the sunk crest.
    cardFrame(t, Element::None, true);
    starPath(t, 50, 50, 4, 22, 7);
    setColour(t, rgb255(90, 78, 60));
    cairo_fill(t);
    circle(t, 50, 50, 5);
    setColour(t, rgb255(120, 104, 80));
    cairo_fill(t);
  }
  // Each skill id lands on the tile zalmoa::pictureOf gives it, not on tile id.
  for (int id = 1; id <= zalmoa::kSkillCount; ++id) {
    const SkillCardInfo& info = skillCard(id);
    Tile t(b, zalmoa::pictureOf(id));
    cardFrame(t, info.element, false);
    // The save/clip/restore keeps every emblem inside the inner window. Restoring before the badge
    // and gem lets those two sit over the frame edge.
    cairo_save(t);
    roundedRect(t, 9, 9, 82, 82, 6);
    cairo_clip(t);
    drawSkillEmblem(t, id);
    cairo_restore(t);
    kindBadge(t, info.kind, info.element);
    elementGem(t, info.element);
  }
  {
    // Tiles 65, 67 and 68 hold the field objects rather than cards, so they get no card frame.
    Tile t(b, 65);
    twilightOrb(t);
  }
  {
    Tile t(b, 67);
    spiritStone(t, false);
  }
  {
    Tile t(b, 68);
    spiritStone(t, true);
  }
}

}  // namespace assetgen
