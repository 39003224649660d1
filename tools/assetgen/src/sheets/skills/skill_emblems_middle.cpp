// Emblems of skills 24-40.
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "paint/emblem_shapes.h"
#include "paint/paint.h"
#include "sheets/skills/skill_emblem_groups.h"
#include "sheets/skills/skill_emblems.h"

namespace assetgen {

using namespace emblem;
using namespace emblem_colour;

// Draws the emblem for skill ids 24 to 40 onto cr; any other id falls to the default branch and
// paints nothing. Within a case the painting order is the layering, so a shape painted later
// covers the ones before it.
void drawMiddleEmblem(cairo_t* cr, int id) {
  switch (id) {
    case 24:  // Tornado
      // Six rings stack downward at y 22, 33, … 77 while the third argument narrows from 32 to 7.
      // The sine term sways each ring up to 4 units sideways, and the blend toward white grows by
      // 0.1 per ring, reaching 0.5 on the bottom ring.
      for (int i = 0; i < 6; ++i) {
        ellipse(cr, 46 + std::sin(i * 1.1) * 4, 22 + i * 11, 32 - i * 5, 5);
        outline(cr, mix(kWind, {1, 1, 1}, 0.1 * i));
      }
      break;
    case 25:  // Salamander: a fire lizard
      // A fresh path keeps any leftover current point from being joined to the body curve.
      cairo_new_path(cr);
      cairo_move_to(cr, 20, 70);
      cairo_curve_to(cr, 30, 50, 50, 74, 60, 50);
      cairo_curve_to(cr, 64, 40, 72, 36, 80, 40);
      setColour(cr, ink::nearBlack);
      cairo_set_line_width(cr, 15);
      // stroke_preserve keeps the curve, so the 11-wide orange stroke lands inside the 15-wide
      // dark one and leaves a 2-unit dark edge on each side.
      cairo_stroke_preserve(cr);
      setColour(cr, rgb255(240, 90, 40));
      cairo_set_line_width(cr, 11);
      cairo_stroke(cr);
      // Each leg runs from its hip 4 back and 12 down, e.g. (38,66) to (34,78).
      for (auto [x, y] : {std::pair{38.0, 66.0}, {56.0, 64.0}}) strokeLine(cr, x, y, x - 4, y + 12, rgb255(240, 90, 40), 4);
      // The eye sits near the head, where the second curve ends at (80,40).
      circle(cr, 76, 38, 2);
      setColour(cr, ink::nearBlack);
      cairo_fill(cr);
      // The flames come after the body so they overlap it.
      flame(cr, 46, 48, 14, 18, kFire, kFireCore);
      flame(cr, 24, 64, 12, 16, kFire, kFireCore);
      break;
    case 26:  // Catfish with electric whiskers
      ellipse(cr, 50, 56, 28, 15);
      outline(cr, rgb255(110, 120, 150));
      cairo_move_to(cr, 76, 56);
      cairo_line_to(cr, 90, 44);
      cairo_line_to(cr, 90, 68);
      cairo_close_path(cr);
      outline(cr, rgb255(110, 120, 150));
      circle(cr, 34, 52, 3);
      setColour(cr, ink::nearBlack);
      cairo_fill(cr);
      // The two bolts run down-left and up-left from near the mouth as the whiskers.
      bolt(cr, 24, 60, 10, 78, 4, kElec);
      bolt(cr, 26, 50, 12, 30, 4, kElec);
      break;
    case 27:  // StatueThrow: a seated statue with a motion arc
      // cairo_arc would otherwise draw a line from any current point. Angles grow clockwise on
      // screen, so 1.1π to 1.6π sweeps the upper left of a radius-34 circle round (50,56). It is
      // painted first so the statue covers it.
      cairo_new_path(cr);
      cairo_arc(cr, 50, 56, 34, kPi * 1.1, kPi * 1.6);
      setColour(cr, kSteel);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      ellipse(cr, 52, 72, 20, 10);
      outline(cr, rgb255(190, 150, 70));
      ellipse(cr, 52, 56, 13, 14);
      outline(cr, rgb255(200, 160, 80));
      circle(cr, 52, 36, 9);
      outline(cr, rgb255(210, 170, 90));
      circle(cr, 52, 28, 4);
      outline(cr, rgb255(190, 150, 70));
      break;
    case 28:  // MagesHeart
      heart(cr, 50, 54, 22, kMagic);
      // Three small triangles, 20 apart, rise from a base at y 36 to tips at (30,28), (50,28) and
      // (70,28).
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 30 + i * 20, 28);
        cairo_line_to(cr, 24 + i * 20, 36);
        cairo_line_to(cr, 36 + i * 20, 36);
        cairo_close_path(cr);
        outline(cr, kGold, 1.5);
      }
      break;
    case 29:  // Inferno
      flame(cr, 50, 78, 54, 62, kFire, kFireCore);
      flame(cr, 28, 80, 20, 28, kFire, kFireCore);
      flame(cr, 72, 80, 20, 28, kFire, kFireCore);
      break;
    case 30:  // Lightning: a rod and a striking bolt
      bolt(cr, 60, 16, 46, 70, 12, kElec);
      cairo_rectangle(cr, 20, 78, 60, 6);
      outline(cr, kSteel);
      sparkle(cr, 46, 74, 12, kElec);
      break;
    case 31:  // CoralCrown
      cairo_new_path(cr);
      cairo_move_to(cr, 22, 70);
      cairo_line_to(cr, 22, 40);
      cairo_line_to(cr, 34, 54);
      cairo_line_to(cr, 42, 32);
      cairo_line_to(cr, 50, 52);
      cairo_line_to(cr, 58, 32);
      cairo_line_to(cr, 66, 54);
      cairo_line_to(cr, 78, 40);
      cairo_line_to(cr, 78, 70);
      cairo_close_path(cr);
      outline(cr, rgb255(255, 130, 120));
      // Three jewels are spaced evenly along the crown's band at y 63.
      for (double x : {34.0, 50.0, 66.0}) {
        circle(cr, x, 63, 4);
        outline(cr, rgb255(255, 240, 220), 1.2);
      }
      break;
    case 32:  // BlizzardSword
      snowflake(cr, 66, 32, 12, kIce, 2.5);
      snowflake(cr, 28, 70, 8, kIce, 2);
      sword(cr, 50, 54, 66, 0.7, rgb255(200, 245, 255), rgb255(120, 170, 220));
      break;
    case 33:  // ManaStone
      glow(cr, 50, 52, 34, rgb255(140, 220, 255), 0.7);
      gem(cr, 50, 52, 24, rgb255(110, 200, 250));
      break;
    case 34:  // Shuffle: fanned cards with a looping arrow
      for (int i = 0; i < 3; ++i) {
        // The save and restore keep each card's translate and rotate to that card alone; without
        // them the rotations would pile up. Cards pivot on (50,62) at -0.35, 0 and 0.35 radians
        // and reach upward from just above the pivot, so they fan from a shared base.
        cairo_save(cr);
        cairo_translate(cr, 50, 62);
        cairo_rotate(cr, (i - 1) * 0.35);
        roundedRect(cr, -12, -36, 24, 34, 3);
        outline(cr, i == 1 ? rgb255(255, 250, 240) : rgb255(230, 220, 200));
        cairo_restore(cr);
      }
      cairo_new_path(cr);
      // The arc runs clockwise on screen from 0.2π to 0.85π under (50,50). Its start lies near
      // (74.3,67.6), where the arrowhead triangle drawn next sits.
      cairo_arc(cr, 50, 50, 30, kPi * 0.2, kPi * 0.85);
      setColour(cr, kMagic);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      cairo_move_to(cr, 80, 54);
      cairo_line_to(cr, 72, 66);
      cairo_line_to(cr, 86, 68);
      cairo_close_path(cr);
      outline(cr, kMagic, 1.5);
      break;
    case 35:  // Lantern: a revolving lantern
      roundedRect(cr, 32, 30, 36, 44, 10);
      outline(cr, rgb255(250, 210, 120));
      // Three ribs stand at x 40, 50 and 60. The glow is painted last so the light lies over them.
      for (int i = 0; i < 3; ++i) strokeLine(cr, 40 + i * 10, 34, 40 + i * 10, 70, rgb255(200, 120, 60), 2);
      cairo_rectangle(cr, 30, 24, 40, 7);
      outline(cr, rgb255(150, 60, 40));
      cairo_rectangle(cr, 30, 73, 40, 7);
      outline(cr, rgb255(150, 60, 40));
      glow(cr, 50, 52, 14, rgb255(255, 240, 180), 0.8);
      break;
    case 36:  // TrojanHorse
      roundedRect(cr, 26, 46, 46, 20, 6);
      outline(cr, rgb255(180, 120, 60));
      cairo_move_to(cr, 62, 50);
      cairo_line_to(cr, 70, 24);
      cairo_line_to(cr, 86, 30);
      cairo_line_to(cr, 80, 36);
      cairo_line_to(cr, 74, 52);
      cairo_close_path(cr);
      outline(cr, rgb255(180, 120, 60));
      for (double x : {30.0, 42.0, 56.0, 66.0}) {
        cairo_rectangle(cr, x, 64, 5, 12);
        outline(cr, rgb255(150, 100, 50), 1.5);
      }
      cairo_rectangle(cr, 22, 76, 56, 6);
      outline(cr, rgb255(120, 80, 40));
      for (double x : {30.0, 68.0}) {
        circle(cr, x, 84, 5);
        outline(cr, rgb255(90, 60, 30));
      }
      break;
    case 37:  // EvilWorm
      for (int i = 0; i < 6; ++i) {
        // Segment i sits at x 22 + 10i, lifted by sin(0.9i)·14, with radius 9 − 0.4i. For example,
        // i = 2 gives sin 1.8 ≈ 0.97, so y ≈ 52.4 and the radius is 8.2.
        circle(cr, 22 + i * 10, 66 - std::sin(i * 0.9) * 14, 9 - i * 0.4);
        outline(cr, i % 2 ? rgb255(150, 90, 170) : rgb255(120, 70, 150));
      }
      // The eye goes on the first and largest segment, the head.
      circle(cr, 20, 64, 2.5);
      setColour(cr, rgb255(255, 230, 0));
      cairo_fill(cr);
      break;
    case 38:  // DivinePunishment: a beam and a hammer of judgement from the sky
      // The beam is translucent at 0.6 and painted first, so the sun and bolt lie over it.
      cairo_rectangle(cr, 40, 10, 20, 80);
      setColour(cr, rgb255(255, 250, 200), 0.6);
      cairo_fill(cr);
      sun(cr, 50, 24, 12, kGold, 8);
      bolt(cr, 50, 34, 50, 84, 8, kLight);
      break;
    case 39:  // LifeDrain: a heart drained by a dark spiral
      swirl(cr, 50, 52, 32, 1.5, kDark, 4);
      heart(cr, 50, 52, 14, rgb255(230, 50, 80));
      break;
    case 40:  // ElixirOfOblivion: a potion bottle
      roundedRect(cr, 44, 20, 12, 18, 2);
      outline(cr, rgb255(200, 220, 230));
      circle(cr, 50, 60, 22);
      outline(cr, rgb255(200, 220, 230));
      // Because y points down, the arc from 0 to π is the lower half. Closing it draws the chord
      // at y 60, so the liquid fills the bottom half inside the 22-radius outline.
      cairo_new_path(cr);
      cairo_arc(cr, 50, 60, 19, 0, kPi);
      cairo_close_path(cr);
      setColour(cr, rgb255(190, 80, 230));
      cairo_fill(cr);
      // The cork spans y 14 to 22 and is painted after the neck, so it covers the neck's top.
      roundedRect(cr, 42, 14, 16, 8, 2);
      outline(cr, rgb255(150, 100, 60));
      // The bubbles rise diagonally through (44,66), (51,60) and (58,54).
      for (int i = 0; i < 3; ++i) bubble(cr, 44 + i * 7, 66 - i * 6, 2.5, {1, 1, 1});
      break;
    default: break;
  }
}

}  // namespace assetgen
