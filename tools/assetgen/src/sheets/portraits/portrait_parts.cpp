/*
 * Draws the layers of a 50x50 portrait from a Look and a Pose. drawPlate paints the
 * element-coloured backing. drawBody adds shoulders or a creature body clipped inside the plate's
 * border. drawExpression places the private eye, brows and mouth helpers at positions chosen per
 * head kind, then adds extras from the bit flags. The pose changes the plate colour, eye shape,
 * brow tilt and mouth. drawSpellHand and drawHurtMarks are extra overlays for the action and hit
 * looks.
 */
#include "sheets/portraits/portrait_parts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "paint/paint.h"

namespace assetgen {
namespace {

// The outline width shared by every outlined shape here, the same as in the heads file.
constexpr double kLine = 1.3;

void outlined(cairo_t* cr, Rgb fill) { fillAndOutline(cr, fill, ink::nearBlack, kLine); }

// Blink and Hit return early with line-drawn closed eyes. Otherwise the eye is an open oval. With
// glowing eyes it gets an iris-coloured fill and a white slit, and no pupil.
void eye(cairo_t* cr, double x, double y, double scale, const Look& look, Pose pose) {
  const bool glowing = look.extras & extra::GlowEyes;
  if (pose == Pose::Blink) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 2.4 * scale, y);
    cairo_curve_to(cr, x - 1 * scale, y + 1.6, x + 1 * scale, y + 1.6, x + 2.4 * scale, y);
    setColour(cr, ink::nearBlack);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    return;
  }
  if (pose == Pose::Hit) {  // squeezed shut: > and <, pointing at each other
    // For the left eye, lx = cx-6 ≈ 20 < 26, so d > 0 and the apex points right, giving ">". The
    // right eye at ≈29 flips d to get "<".
    const double d = (x < 26 ? 1 : -1) * 2.2 * scale;
    cairo_new_path(cr);
    cairo_move_to(cr, x - d, y - 2.2);
    cairo_line_to(cr, x + d, y);
    cairo_line_to(cr, x - d, y + 2.2);
    setColour(cr, ink::nearBlack);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    return;
  }
  // With scale 1, the idle eye is 2.4 wide by 3.2 tall. Action narrows the eye to 2.4 by 2.4.
  const double h = (pose == Pose::Action ? 2.4 : 3.2) * scale;
  ellipse(cr, x, y, 2.4 * scale, h);
  if (glowing) {
    outlined(cr, look.iris);
    setColour(cr, {1, 1, 1});
    ellipse(cr, x - 0.4, y, 0.8 * scale, h * 0.5);
    cairo_fill(cr);
    return;
  }
  outlined(cr, {1, 1, 1});
  // The iris looks the way the character faces (left).
  ellipse(cr, x - 0.6 * scale, y + 0.3, 1.6 * scale, std::min(h, 2.3 * scale));
  setColour(cr, look.iris);
  cairo_fill(cr);
  circle(cr, x - 0.7 * scale, y + 0.4, 0.8 * scale);
  setColour(cr, ink::nearBlack);
  cairo_fill(cr);
  circle(cr, x - 0.1 * scale, y - 0.8, 0.55 * scale);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

// t tilts both brows in mirror image. With Action (t=1), the left brow runs from y-1 at its outer
// end to y+1 at its inner end. The near brow is wider (5.2 against 4.4), matching the smaller far
// eye.
void brows(cairo_t* cr, double lx, double rx, double y, Pose pose, Rgb c) {
  // Action: angry, the inner ends pulled down. Hit: the inner ends raised in pain.
  const double t = pose == Pose::Action ? 1.0 : pose == Pose::Hit ? -0.9 : 0;
  strokeLine(cr, lx - 2.6, y - t, lx + 2.6, y + t, c, 1.4);
  strokeLine(cr, rx - 2.2, y + t, rx + 2.2, y - t, c, 1.4);
}

void mouth(cairo_t* cr, double x, double y, Pose pose, bool fangs) {
  cairo_new_path(cr);
  switch (pose) {
    case Pose::Idle:
    case Pose::Blink:
      cairo_move_to(cr, x - 2.6, y - 0.6);
      cairo_curve_to(cr, x - 1, y + 1.4, x + 1, y + 1.4, x + 2.2, y - 0.4);
      setColour(cr, ink::nearBlack);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    case Pose::Action:
      ellipse(cr, x, y + 0.6, 2.6, 2.2);
      outlined(cr, rgb255(120, 20, 30));
      ellipse(cr, x, y + 1.7, 1.5, 0.8);
      setColour(cr, rgb255(240, 110, 110));
      cairo_fill(cr);
      break;
    case Pose::Hit:
      cairo_move_to(cr, x - 3, y + 0.5);
      // Points at x-1.5, x, x+1.5 and x+3 alternate between y-0.8 and y+0.8, making a clenched
      // zig-zag.
      for (int i = 1; i <= 4; ++i) cairo_line_to(cr, x - 3 + i * 1.5, y + (i % 2 ? -0.8 : 0.8));
      setColour(cr, ink::nearBlack);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
  }
  // The hit zig-zag has no open mouth, so the fang is left off.
  if (fangs && pose != Pose::Hit) {
    cairo_move_to(cr, x - 1.8, y + 0.2);
    cairo_line_to(cr, x - 1.2, y + 2.2);
    cairo_line_to(cr, x - 0.5, y + 0.4);
    cairo_close_path(cr);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
  }
}

}  // namespace

// Hit replaces the element gradient with red and lightens the border. Action adds a glow at (12,
// 34), near where drawSpellHand puts its orb: with cx≈26 and cy≈23 the orb is at about (8, 30).
void drawPlate(cairo_t* cr, const Look& look, Pose pose) {
  const ElementColours ec = coloursOf(look.element);
  Rgb top = mix(ec.main, ec.deep, 0.45), bottom = darker(ec.deep, 0.35);
  if (pose == Pose::Hit) {
    top = rgb255(200, 60, 50);
    bottom = rgb255(70, 10, 10);
  }
  // The box runs from 1 to 49, so the 1.5-wide border stroke stays inside the 50 px tile.
  roundedRect(cr, 1, 1, 48, 48, 6);
  fillVertical(cr, 1, 49, top, bottom, true);
  setColour(cr, pose == Pose::Hit ? rgb255(255, 200, 160) : rgb255(210, 180, 110));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (pose == Pose::Action) glow(cr, 12, 34, 16, ec.light, 0.6);
}

// The clip box (1.8 to 48.2) sits just inside the plate border, so the body never covers it. Every
// return path calls cairo_restore, so the clip does not leak to later layers.
void drawBody(cairo_t* cr, const Look& look, const FaceFrame& f) {
  cairo_save(cr);
  roundedRect(cr, 1.8, 1.8, 46.4, 46.4, 5.5);
  cairo_clip(cr);
  cairo_new_path(cr);
  if (look.head == HeadKind::Octopus) {
    // Tentacles start at x = cx-14, -7, 0, 7 and 14. All five subpaths are outlined together in
    // one call.
    for (int i = 0; i < 5; ++i) {  // tentacles curling under the head
      const double x = f.cx - 14 + i * 7;
      cairo_move_to(cr, x - 3, f.cy + 8);
      cairo_curve_to(cr, x - 4, f.cy + 20, x + 4, f.cy + 22, x + 3, f.cy + 28);
      cairo_line_to(cr, x + 6, f.cy + 28);
      cairo_curve_to(cr, x + 6, f.cy + 18, x + 3, f.cy + 14, x + 3, f.cy + 8);
      cairo_close_path(cr);
    }
    outlined(cr, darker(look.skin, 0.1));
    cairo_restore(cr);
    return;
  }
  if (look.head == HeadKind::Caterpillar) {
    for (int i = 0; i < 3; ++i) {
      // Body segments trail down and to the right with radii 7, 6 and 5, alternating between two
      // shades.
      circle(cr, f.cx + 8 + i * 7, f.cy + 12 + i * 3, 7 - i);
      outlined(cr, i % 2 ? look.skin : darker(look.skin, 0.15));
    }
    cairo_restore(cr);
    return;
  }
  // Shoulders and chest.
  cairo_move_to(cr, f.cx - 19, 52);
  // The shoulders run to y=52, below the tile, so the clip cuts the bottom edge straight.
  cairo_curve_to(cr, f.cx - 18, f.cy + 14, f.cx - 10, f.cy + 12, f.cx, f.cy + 12);
  cairo_curve_to(cr, f.cx + 10, f.cy + 12, f.cx + 18, f.cy + 14, f.cx + 19, 52);
  cairo_close_path(cr);
  outlined(cr, look.outfit);
  // A collar or trim in the accent colour.
  cairo_move_to(cr, f.cx - 6, f.cy + 12.5);
  cairo_line_to(cr, f.cx, f.cy + 19);
  cairo_line_to(cr, f.cx + 6, f.cy + 12.5);
  setColour(cr, look.accent);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // A band at the neck plus a tail hanging toward the back.
  if (look.extras & extra::Scarf) {
    roundedRect(cr, f.cx - 9, f.cy + 10, 18, 5, 2.5);
    outlined(cr, look.accent);
    cairo_move_to(cr, f.cx + 5, f.cy + 13);
    cairo_line_to(cr, f.cx + 12, f.cy + 22);
    cairo_line_to(cr, f.cx + 8, f.cy + 22);
    cairo_close_path(cr);
    outlined(cr, look.accent);
  }
  cairo_restore(cr);
}

// Defaults suit a Human, and some head kinds override them. For example, Frog moves the eyes to
// cy-8, onto the bulges drawHead draws. Robot returns early with only a scanner and a mouth line.
// Mask returns after covering the lower face, which skips the mustache, beard, mouth, earrings and
// scar.
void drawExpression(cairo_t* cr, const Look& look, const FaceFrame& f, Pose pose) {
  const double cx = f.cx, cy = f.cy;
  const bool masked = look.extras & extra::Mask;
  double eyeY = cy + 1, mouthY = cy + 7.5, lx = cx - 6, rx = cx + 3;
  double scale = 1.0;
  if (look.head == HeadKind::Octopus) { eyeY = cy; mouthY = cy + 7; scale = 1.25; }
  if (look.head == HeadKind::Frog) { eyeY = cy - 8; lx = cx - 6.5; rx = cx + 4; mouthY = cy + 4; scale = 1.1; }
  if (look.head == HeadKind::Clock) { eyeY = cy + 1; mouthY = cy + 6.5; }
  if (look.head == HeadKind::Bear) { eyeY = cy - 2; mouthY = cy + 9; }
  if (look.head == HeadKind::Robot) {
    // One red scanner eye across the visor; it narrows in action and flickers when hit.
    const double w = pose == Pose::Blink ? 1.0 : pose == Pose::Action ? 2.2 : 3.0;
    glow(cr, cx - 4, cy + 1, 7, look.iris, 0.8);
    ellipse(cr, cx - 4, cy + 1, 4.5, w * 0.9);
    setColour(cr, pose == Pose::Hit ? rgb255(255, 255, 255) : lighter(look.iris, 0.5));
    cairo_fill(cr);
    strokeLine(cr, cx - 8, cy + 7.5, cx + 2, cy + 7.5, ink::nearBlack, pose == Pose::Action ? 2.2 : 1.2);
    return;
  }
  // Kabuki marks are drawn before the eyes, so the eyes sit on top of them.
  if (look.extras & extra::Kabuki) {
    strokeLine(cr, lx - 3, eyeY - 2, lx + 2, eyeY - 5, rgb255(220, 30, 30), 1.4);
    strokeLine(cr, rx - 2, eyeY - 5, rx + 3, eyeY - 2, rgb255(220, 30, 30), 1.4);
  }
  eye(cr, lx, eyeY, scale, look, pose);
  // The far eye is drawn at 0.85 scale.
  eye(cr, rx, eyeY, scale * 0.85, look, pose);
  // Only Human and Bear heads get brows. Bear brows use darker skin and Human brows use darker
  // hair.
  if (look.head == HeadKind::Human || look.head == HeadKind::Bear) {
    brows(cr, lx, rx, eyeY - 4.5, pose, look.head == HeadKind::Bear ? darker(look.skin, 0.5) : darker(look.hair, 0.2));
  }
  if (look.extras & extra::Blush) {
    for (double bx : {lx - 1.5, rx + 2.5}) {
      ellipse(cr, bx, eyeY + 4, 2, 1.1);
      setColour(cr, rgb255(255, 120, 130), 0.7);
      cairo_fill(cr);
    }
  }
  if (masked) {
    // A cloth mask over the lower face; only the eyes show.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 12, cy + 3);
    cairo_line_to(cr, cx + 12, cy + 3);
    cairo_curve_to(cr, cx + 11, cy + 12, cx - 11, cy + 13, cx - 12, cy + 3);
    cairo_close_path(cr);
    outlined(cr, look.hair);
    return;
  }
  if (look.extras & extra::Mustache) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 2.5, mouthY - 3);
    cairo_curve_to(cr, cx - 7, mouthY - 4, cx - 10, mouthY - 1, cx - 9, mouthY + 1);
    cairo_curve_to(cr, cx - 6, mouthY - 1, cx - 4, mouthY - 1, cx - 2.5, mouthY - 1.5);
    cairo_curve_to(cr, cx - 1, mouthY - 1, cx + 2, mouthY - 1, cx + 4, mouthY + 1);
    cairo_curve_to(cr, cx + 5, mouthY - 1, cx + 2, mouthY - 4, cx - 2.5, mouthY - 3);
    outlined(cr, look.hair);
  }
  if (look.extras & extra::Beard) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 10, cy + 4);
    cairo_curve_to(cr, cx - 8, cy + 17, cx - 2, cy + 19, cx - 2, cy + 19);
    cairo_curve_to(cr, cx + 4, cy + 16, cx + 9, cy + 12, cx + 10, cy + 4);
    cairo_curve_to(cr, cx + 4, cy + 9, cx - 5, cy + 9, cx - 10, cy + 4);
    outlined(cr, look.hair);
  }
  // The mouth moves up 1 px under a beard. The Fangs bit turns into a bool.
  mouth(cr, cx - 3, mouthY + (look.extras & extra::Beard ? -1 : 0), pose, look.extras & extra::Fangs);
  if (look.extras & extra::Earrings) {
    // This sits at the same x as the Human ear in drawHead, just below it.
    circle(cr, cx + 11, cy + 6, 1.6);
    outlined(cr, ink::gold);
  }
  if (look.extras & extra::Scar) strokeLine(cr, rx - 1, eyeY - 5, rx + 3, eyeY + 4, rgb255(170, 60, 60), 1);
}

// The hand is at (cx-17, cy+13) and the orb 6 px above and 1 px left of it. Non-human heads use
// the outfit colour for the hand. Three rays at -pi/2 and ±0.9 rad around it fan upward from
// radius 7 to 9.5.
void drawSpellHand(cairo_t* cr, const Look& look, const FaceFrame& f) {
  const ElementColours ec = coloursOf(look.element);
  const double hx = f.cx - 17, hy = f.cy + 13;
  glow(cr, hx - 1, hy - 6, 11, ec.light, 0.9);
  orb(cr, hx - 1, hy - 6, 4.2, ec.main);
  cairo_new_path(cr);
  ellipse(cr, hx + 1, hy + 1, 3.8, 3.2);  // the raised hand holding the spell
  fillAndOutline(cr, look.head == HeadKind::Human ? look.skin : look.outfit, ink::nearBlack, 1.2);
  for (int i = 0; i < 3; ++i) {
    const double a = -kPi / 2 + (i - 1) * 0.9;
    strokeLine(cr, hx - 1 + 7 * std::cos(a), hy - 6 + 7 * std::sin(a), hx - 1 + 9.5 * std::cos(a),
               hy - 6 + 9.5 * std::sin(a), ec.light, 1.2);
  }
}

// The sweat drop follows the face frame, but the star is fixed at (9, 9) in the tile's top-left
// corner.
void drawHurtMarks(cairo_t* cr, const FaceFrame& f) {
  // A sweat drop and an impact star on the far side of the head.
  cairo_new_path(cr);
  cairo_move_to(cr, f.cx + 13, f.cy - 10);
  cairo_curve_to(cr, f.cx + 16, f.cy - 6, f.cx + 16, f.cy - 3, f.cx + 13.5, f.cy - 3);
  cairo_curve_to(cr, f.cx + 11, f.cy - 3, f.cx + 11, f.cy - 6, f.cx + 13, f.cy - 10);
  fillAndOutline(cr, rgb255(170, 220, 255), ink::nearBlack, 1);
  starPath(cr, 9, 9, 6, 7, 3, 0.3);
  fillAndOutline(cr, rgb255(255, 240, 120), ink::nearBlack, 1);
}

}  // namespace assetgen
