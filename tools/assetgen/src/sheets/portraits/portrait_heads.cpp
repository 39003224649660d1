// Heads, hair and hats of the portraits: what makes each character's silhouette.
#include <cmath>
#include <initializer_list>

#include "paint/paint.h"
#include "sheets/portraits/portrait_parts.h"

namespace assetgen {
namespace {

// Fills the current path with the given colour and edges it in near-black at width 1.3, so every
// head, hair and hat shape gets the same outline weight.
void outlined(cairo_t* cr, Rgb fill) { fillAndOutline(cr, fill, ink::nearBlack, 1.3); }

}  // namespace

// Draws only Long, TwinTails, Bob and Wild. Each shape is centred on the head, so only the parts
// outside a head drawn over them stay visible. For example, Long's box spans cy-10 to cy+18, below
// a Human head's cy+12.5 chin, and reads as hair hanging down.
void drawBackHair(cairo_t* cr, const Look& look, const FaceFrame& f) {
  const double cx = f.cx, cy = f.cy;
  // Clears any path the caller left open, so the first shape is not joined to it.
  cairo_new_path(cr);
  switch (look.hairStyle) {
    case HairKind::Long:
      roundedRect(cr, cx - 13, cy - 10, 27, 28, 9);
      outlined(cr, look.hair);
      break;
    case HairKind::TwinTails:
      // side -1 and +1 put the two tails at cx-15 and cx+15, outside a Human face's 11.5
      // half-width, so they show on both sides of the head.
      for (double side : {-1.0, 1.0}) {
        ellipse(cr, cx + side * 15, cy + 6, 4.5, 10);
        outlined(cr, look.hair);
      }
      break;
    case HairKind::Bob:
      roundedRect(cr, cx - 14, cy - 9, 28, 21, 8);
      outlined(cr, look.hair);
      break;
    case HairKind::Wild:
      // A 9-pointed star with radii 19 and 11, turned 0.2 rad and shifted 1 right and 3 up, so its
      // spikes stick out past the head all round.
      starPath(cr, cx + 1, cy - 3, 9, 19, 11, 0.2);
      outlined(cr, look.hair);
      break;
    // None, Spiky, Topknot and Curly have no back layer; drawFrontHair covers the styles that draw
    // anything.
    default: break;
  }
}

// Each HeadKind has its own case. Within a case, later shapes cover earlier ones, so ears, crowns
// and antennae are drawn first wherever the head must hide their base.
void drawHead(cairo_t* cr, const Look& look, const FaceFrame& f) {
  const double cx = f.cx, cy = f.cy;
  cairo_new_path(cr);
  switch (look.head) {
    case HeadKind::Human:
      ellipse(cr, cx, cy, 11.5, 12.5);
      outlined(cr, look.skin);
      ellipse(cr, cx + 11, cy + 1, 2.2, 3.2);  // the ear on the far side of the face
      outlined(cr, look.skin);
      break;
    case HeadKind::Robot:
      // The antenna runs from the top edge at cy-12 up to a knob at (cx+6, cy-19). It is drawn
      // before the box so the box covers the stalk's foot.
      strokeLine(cr, cx + 3, cy - 12, cx + 6, cy - 19, ink::nearBlack, 1.5);
      circle(cr, cx + 6, cy - 19, 2);
      outlined(cr, look.accent);
      roundedRect(cr, cx - 12, cy - 12, 24, 24, 5);
      // The clip keeps the gradient inside the rounded box. Because of preserve, the box stays the
      // current path, and cairo_restore drops the clip but not the path, so the stroke below edges
      // the same box.
      cairo_save(cr);
      cairo_clip_preserve(cr);
      fillVertical(cr, cy - 12, cy + 12, lighter(look.skin, 0.4), darker(look.skin, 0.3), true);
      cairo_restore(cr);
      setColour(cr, ink::nearBlack);
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
      roundedRect(cr, cx - 11, cy - 3, 20, 8, 3);  // visor band
      outlined(cr, rgb255(30, 30, 44));
      // Two rivets at the lower corners, cx-9 and cx+9 at cy+9.
      for (double bx : {cx - 9.0, cx + 9.0}) {
        circle(cr, bx, cy + 9, 1);
        setColour(cr, ink::nearBlack);
        cairo_fill(cr);
      }
      break;
    case HeadKind::Octopus:
      // The dome is 30x28, raised 2 px above the face centre. The half-white ellipse at its upper
      // left is a highlight.
      ellipse(cr, cx, cy - 2, 15, 14);
      outlined(cr, look.skin);
      setColour(cr, {1, 1, 1}, 0.5);
      ellipse(cr, cx - 5, cy - 10, 5, 3);
      cairo_fill(cr);
      // i = 0..2 gives (cx+5, cy-9), (cx+8, cy-6) and (cx+11, cy-3), a diagonal row running down
      // to the right.
      for (int i = 0; i < 3; ++i) {  // suckers-like spots
        circle(cr, cx + 5 + i * 3, cy - 9 + i * 3, 1.3);
        setColour(cr, darker(look.skin, 0.3));
        cairo_fill(cr);
      }
      break;
    case HeadKind::Bear:
      // The ears at cx-10 and cx+9 are drawn before the head so its ellipse covers their lower
      // halves. The smaller lighter disc is the inner ear.
      for (double ex : {cx - 10.0, cx + 9.0}) {
        circle(cr, ex, cy - 11, 4.5);
        outlined(cr, look.skin);
        circle(cr, ex, cy - 11, 2.2);
        setColour(cr, lighter(look.skin, 0.4));
        cairo_fill(cr);
      }
      ellipse(cr, cx, cy, 13, 12.5);
      outlined(cr, look.skin);
      ellipse(cr, cx - 4, cy + 6, 6, 4.5);  // muzzle
      outlined(cr, lighter(look.skin, 0.45));
      // The nose sits at cx-5.5, to the left of the muzzle centre, toward the direction the face
      // looks.
      ellipse(cr, cx - 5.5, cy + 4, 2.3, 1.6);
      setColour(cr, ink::nearBlack);
      cairo_fill(cr);
      break;
    case HeadKind::Clock:
      // The crown is drawn first so the 14-radius case covers its lower half. The 11.5-radius dial
      // leaves a 2.5 px rim of accent colour.
      circle(cr, cx, cy - 14, 3);  // winding crown
      outlined(cr, look.accent);
      circle(cr, cx, cy, 14);
      outlined(cr, look.accent);
      circle(cr, cx, cy, 11.5);
      outlined(cr, look.skin);
      // Twelve ticks, one every pi/6, running from radius 9.5 to 11. When i % 3 == 0 (i = 0, 3, 6,
      // 9) the tick sits at a quarter position and is drawn heavier.
      for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        strokeLine(cr, cx + 9.5 * std::cos(a), cy + 9.5 * std::sin(a), cx + 11 * std::cos(a), cy + 11 * std::sin(a),
                   ink::nearBlack, i % 3 == 0 ? 1.4 : 0.7);
      }
      // The long hand points straight up and is 9 long. The shorter, thicker hand ends at (cx+6,
      // cy-3).
      strokeLine(cr, cx, cy, cx, cy - 9, rgb255(40, 40, 60), 1.1);
      strokeLine(cr, cx, cy, cx + 6, cy - 3, rgb255(40, 40, 60), 1.4);
      break;
    case HeadKind::Frog:
      // These bulges sit at the same x and y that drawExpression uses for Frog eyes (cx-6.5, cx+4,
      // cy-8), so the eyes land on them.
      for (double ex : {cx - 6.5, cx + 4.0}) {
        circle(cr, ex, cy - 8, 5);
        outlined(cr, look.skin);
      }
      // The wide body is lowered 2 px, and a lighter band near its bottom forms the throat.
      ellipse(cr, cx, cy + 2, 14, 11);
      outlined(cr, look.skin);
      ellipse(cr, cx - 1, cy + 7, 9, 3.5);
      setColour(cr, lighter(look.skin, 0.5));
      cairo_fill(cr);
      break;
    case HeadKind::Caterpillar:
      // Each antenna is a stalk and a knob, mirrored by side. The head circle drawn after them
      // covers the stalk bases.
      for (double side : {-1.0, 1.0}) {
        strokeLine(cr, cx + side * 4, cy - 10, cx + side * 8, cy - 18, ink::nearBlack, 1.3);
        circle(cr, cx + side * 8, cy - 18, 2);
        outlined(cr, look.accent);
      }
      circle(cr, cx, cy, 12);
      outlined(cr, look.skin);
      break;
  }
}

// Long, Bob, TwinTails and Curly share one fringe. Spiky, Wild and Topknot have their own shapes.
// None draws nothing.
void drawFrontHair(cairo_t* cr, const Look& look, const FaceFrame& f) {
  const double cx = f.cx, cy = f.cy;
  cairo_new_path(cr);
  switch (look.hairStyle) {
    case HairKind::Spiky:
      // A closed zig-zag outline whose points alternate up and down to form the spikes. The lower
      // edge (cx+8..cx-10, around cy-4..cy-7) is the hairline.
      cairo_move_to(cr, cx - 13, cy - 1);
      cairo_line_to(cr, cx - 15, cy - 9);
      cairo_line_to(cr, cx - 9, cy - 11);
      cairo_line_to(cr, cx - 11, cy - 17);
      cairo_line_to(cr, cx - 3, cy - 14);
      cairo_line_to(cr, cx - 1, cy - 20);
      cairo_line_to(cr, cx + 5, cy - 14);
      cairo_line_to(cr, cx + 11, cy - 17);
      cairo_line_to(cr, cx + 11, cy - 9);
      cairo_line_to(cr, cx + 16, cy - 6);
      cairo_line_to(cr, cx + 12, cy + 3);
      cairo_line_to(cr, cx + 8, cy - 5);
      cairo_line_to(cr, cx - 2, cy - 7);
      cairo_line_to(cr, cx - 7, cy - 4);
      cairo_line_to(cr, cx - 10, cy - 7);
      cairo_close_path(cr);
      outlined(cr, look.hair);
      break;
    case HairKind::TwinTails:
    case HairKind::Bob:
    case HairKind::Long:
    case HairKind::Curly:
      // Bob starts its left end at cy+4 instead of cy+1, so the hair hangs lower on the cheek. The
      // outer curve arches over the crown, and the inner curve returns along a hairline near
      // cy-4..cy-6, leaving the face open.
      cairo_move_to(cr, cx - 12.5, cy + (look.hairStyle == HairKind::Bob ? 4 : 1));
      cairo_curve_to(cr, cx - 14, cy - 14, cx + 12, cy - 18, cx + 13, cy + 4);
      cairo_line_to(cr, cx + 9, cy - 2);
      cairo_curve_to(cr, cx + 4, cy - 6, cx - 4, cy - 6, cx - 9, cy - 4);
      cairo_close_path(cr);
      outlined(cr, look.hair);
      if (look.hairStyle == HairKind::Curly) {
        // Five puffs at x = cx-11, -5.5, 0, 5.5 and 11. They alternate between cy-10 and cy-12 for
        // a bumpy top.
        for (int i = 0; i < 5; ++i) {
          circle(cr, cx - 11 + i * 5.5, cy - 10 - (i % 2) * 2, 3.6);
          outlined(cr, look.hair);
        }
      }
      break;
    case HairKind::Wild:
      cairo_move_to(cr, cx - 12, cy - 2);
      cairo_line_to(cr, cx - 6, cy - 8);
      cairo_line_to(cr, cx - 4, cy - 4);
      cairo_line_to(cr, cx + 2, cy - 9);
      cairo_line_to(cr, cx + 4, cy - 4);
      cairo_line_to(cr, cx + 12, cy - 6);
      cairo_line_to(cr, cx + 10, cy - 12);
      cairo_line_to(cr, cx - 10, cy - 12);
      cairo_close_path(cr);
      outlined(cr, look.hair);
      break;
    case HairKind::Topknot:
      // The bun is drawn before the cap so the cap covers its base.
      ellipse(cr, cx + 2, cy - 14, 5, 3);
      outlined(cr, look.hair);
      cairo_move_to(cr, cx - 12, cy - 2);
      cairo_curve_to(cr, cx - 12, cy - 14, cx + 12, cy - 14, cx + 12, cy - 2);
      cairo_line_to(cr, cx + 8, cy - 6);
      cairo_line_to(cr, cx - 9, cy - 7);
      cairo_close_path(cr);
      outlined(cr, look.hair);
      break;
    case HairKind::None: break;
  }
}

// Meant for two calls, one with front false and one with front true. Petals and Horns draw only in
// the back pass. Every other hat except None draws only in the front pass, so each hat appears
// once.
void drawHat(cairo_t* cr, const Look& look, const FaceFrame& f, bool front) {
  const double cx = f.cx, cy = f.cy;
  cairo_new_path(cr);
  switch (look.hat) {
    case HatKind::Petals:
      if (front) break;
      // Fourteen petals, each an ellipse 15 above the centre and rotated i*2pi/14 about the head.
      // The path is built in rotated space and the transform is restored before outlining, so it
      // does not carry over to the next petal. Even-numbered petals are lighter.
      for (int i = 0; i < 14; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * 2 * kPi / 14);
        ellipse(cr, 0, -15, 3.6, 6);
        cairo_restore(cr);
        outlined(cr, i % 2 ? look.accent : lighter(look.accent, 0.25));
      }
      break;
    case HatKind::Hood:
      if (front) {
        // The outer arch runs over the head and the inner arch runs back, leaving a band that
        // frames the face. It uses the hair colour, not the accent.
        cairo_move_to(cr, cx - 13, cy + 8);
        cairo_curve_to(cr, cx - 16, cy - 18, cx + 16, cy - 20, cx + 14, cy + 10);
        cairo_line_to(cr, cx + 10, cy + 8);
        cairo_curve_to(cr, cx + 10, cy - 10, cx - 9, cy - 10, cx - 9, cy + 8);
        cairo_close_path(cr);
        outlined(cr, look.hair);
      }
      break;
    case HatKind::Headband:
      if (!front) break;
      cairo_rectangle(cr, cx - 12, cy - 8, 24, 3.5);
      outlined(cr, look.accent);
      // A tail trails off the band's right end, which is the back of a left-facing head.
      cairo_move_to(cr, cx + 11, cy - 7);
      cairo_line_to(cr, cx + 19, cy - 3);
      cairo_line_to(cr, cx + 17, cy);
      cairo_close_path(cr);
      outlined(cr, look.accent);
      break;
    case HatKind::Sombrero:
      if (!front) break;
      // A 44x9 brim at cy-9, a domed crown rising above it, and a red band across the crown's
      // base.
      ellipse(cr, cx, cy - 9, 22, 4.5);
      outlined(cr, look.accent);
      cairo_move_to(cr, cx - 8, cy - 9);
      cairo_curve_to(cr, cx - 8, cy - 22, cx + 8, cy - 22, cx + 8, cy - 9);
      cairo_close_path(cr);
      outlined(cr, look.accent);
      cairo_rectangle(cr, cx - 8, cy - 13, 16, 2.5);
      setColour(cr, rgb255(200, 40, 40));
      cairo_fill(cr);
      break;
    case HatKind::WitchHat:
      if (!front) break;
      ellipse(cr, cx, cy - 9, 18, 4);
      outlined(cr, look.accent);
      cairo_move_to(cr, cx - 10, cy - 10);
      // The cone bends back to its tip at (cx+13, cy-27), and a gold band sits just above the
      // brim.
      cairo_curve_to(cr, cx - 4, cy - 20, cx + 2, cy - 22, cx + 13, cy - 27);
      cairo_curve_to(cr, cx + 8, cy - 20, cx + 9, cy - 14, cx + 10, cy - 10);
      cairo_close_path(cr);
      outlined(cr, look.accent);
      cairo_rectangle(cr, cx - 9.5, cy - 13, 19, 2.5);
      setColour(cr, ink::gold);
      cairo_fill(cr);
      break;
    case HatKind::Turban:
      if (!front) break;
      ellipse(cr, cx, cy - 10, 13.5, 8);
      outlined(cr, look.accent);
      strokeLine(cr, cx - 11, cy - 8, cx + 10, cy - 14, darker(look.accent, 0.25), 1.2);
      // A jewel at the front of the wrap, with a darker fold line drawn across it first.
      orb(cr, cx - 2, cy - 10, 2.6, rgb255(230, 30, 60));
      break;
    case HatKind::Horns:
      if (front) break;
      // The horns are mirrored by side, rising from cx±7 at cy-9 to tips at cx±19, cy-24. Their
      // red colour is fixed, not taken from the look.
      for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * 7, cy - 9);
        cairo_curve_to(cr, cx + side * 12, cy - 18, cx + side * 18, cy - 20, cx + side * 19, cy - 24);
        cairo_curve_to(cr, cx + side * 17, cy - 15, cx + side * 14, cy - 8, cx + side * 11, cy - 5);
        cairo_close_path(cr);
        outlined(cr, rgb255(190, 50, 70));
      }
      break;
    case HatKind::Ribbon:
      if (!front) break;
      // Two triangles share the knot at (cx+4, cy-12), one pointing left and one pointing right,
      // forming a bow.
      for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + 4, cy - 12);
        cairo_line_to(cr, cx + 4 + side * 6, cy - 17);
        cairo_line_to(cr, cx + 4 + side * 6, cy - 8);
        cairo_close_path(cr);
        outlined(cr, look.accent);
      }
      break;
    case HatKind::Lily:
      if (!front) break;
      // Five petals rotated about (cx+8, cy-10), with a gold dot at the centre.
      for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx + 8, cy - 10);
        cairo_rotate(cr, i * 2 * kPi / 5);
        ellipse(cr, 0, -3.5, 1.8, 3.5);
        cairo_restore(cr);
        outlined(cr, look.accent);
      }
      circle(cr, cx + 8, cy - 10, 1.3);
      setColour(cr, ink::gold);
      cairo_fill(cr);
      break;
    case HatKind::None: break;
  }
}

}  // namespace assetgen
