// Sheet d's field objects (centred on the field button), the upkeep walkers,
// the falling rocks, and the Shuffle and Dispel effects.
#include <cmath>

#include "asset_pack.h"
#include "paint/emblem_shapes.h"
#include "paint/paint.h"
#include "rng.h"

namespace assetgen {
namespace {

void brazier(cairo_t* cr, int frame) {
  // The seed depends only on the frame. The draws below come in a fixed sequence (two side-flame
  // heights, then six spark coordinates), so adding a draw changes every later value.
  Rng rng(0x1F00 + static_cast<unsigned>(frame));
  glow(cr, 50, 52, 44, rgb255(255, 120, 30), 0.55);
  // sway is 0, 4, 0, -4 over frames 0 to 3, and the side flames lean against the centre flame.
  // frame % 2 * 6 groups as (frame % 2) * 6, so odd frames make the main flame 6 px taller.
  const double sway = std::sin(frame * kPi / 2) * 4;
  emblem::flame(cr, 50 + sway * 0.5, 66, 46, 56 + frame % 2 * 6, rgb255(250, 100, 20), rgb255(255, 230, 120));
  emblem::flame(cr, 34 - sway * 0.3, 68, 18, 24 + rng.range(0, 8), rgb255(250, 100, 20), rgb255(255, 230, 120));
  emblem::flame(cr, 66 + sway * 0.3, 68, 18, 24 + rng.range(0, 8), rgb255(250, 100, 20), rgb255(255, 230, 120));
  // The bowl is drawn after the flames, so its rim at y 66 hides their bases.
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 66);
  cairo_line_to(cr, 78, 66);
  cairo_line_to(cr, 68, 84);
  cairo_line_to(cr, 32, 84);
  cairo_close_path(cr);
  fillAndOutline(cr, rgb255(110, 100, 95), ink::nearBlack, 2);
  cairo_rectangle(cr, 40, 84, 20, 8);
  fillAndOutline(cr, rgb255(80, 72, 70), ink::nearBlack, 2);
  for (int i = 0; i < 3; ++i) {
    glow(cr, 30 + rng.range(0, 40), 30 - rng.range(0, 20), 3, rgb255(255, 220, 120), 1);
  }
}

// 走馬灯: a paper lantern whose inner drum of running-horse shadows turns.
void lantern(cairo_t* cr, int frame) {
  glow(cr, 50, 50, 44, rgb255(255, 210, 120), 0.45);
  roundedRect(cr, 26, 22, 48, 58, 14);
  fillVertical(cr, 22, 80, rgb255(255, 240, 190), rgb255(250, 190, 110), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The clip is inset 2 px inside the paper, so the horse shadows never cross its outline.
  cairo_save(cr);
  roundedRect(cr, 28, 24, 44, 54, 12);
  cairo_clip(cr);
  for (int i = 0; i < 3; ++i) {
    // The three horses are spaced 22 apart around a 66-wide loop and move 7 px per frame. For
    // horse 2 in frame 3, fmod(65, 66) = 65 gives x 79, beyond the clip's right edge at 72, so
    // that horse is hidden.
    const double x = 14 + std::fmod(i * 22 + frame * 7.0, 66);
    const double y = 54;
    cairo_new_path(cr);
    ellipse(cr, x, y, 7, 4);
    cairo_move_to(cr, x + 5, y - 2);
    cairo_line_to(cr, x + 10, y - 9);
    cairo_line_to(cr, x + 12, y - 6);
    cairo_line_to(cr, x + 7, y + 1);
    cairo_close_path(cr);
    for (double lx : {-5.0, -2.0, 3.0, 6.0}) cairo_rectangle(cr, x + lx, y + 2, 1.5, 7);
    setColour(cr, rgb255(120, 50, 30), 0.85);
    // One fill per horse, so where body, head and legs overlap, the 0.85 alpha is not applied
    // twice.
    cairo_fill(cr);
  }
  // Restoring drops the clip; the ribs and caps below are drawn over the horses and past the
  // paper's edge.
  cairo_restore(cr);
  for (double y : {30.0, 44.0, 58.0, 72.0}) strokeLine(cr, 30, y, 70, y, rgb255(200, 130, 60), 1, 0.6);
  for (double y : {16.0, 80.0}) {
    roundedRect(cr, 30, y, 40, 7, 2);
    fillAndOutline(cr, rgb255(60, 30, 30), ink::nearBlack, 1.5);
  }
  strokeLine(cr, 50, 4, 50, 16, ink::nearBlack, 2);
  cairo_new_path(cr);
  roundedRect(cr, 47, 87, 6, 9, 2);
  fillAndOutline(cr, rgb255(220, 60, 40), ink::nearBlack, 1);
}

// A crackling orb between two prongs; also the Lightning trail (frames 2 and 12).
void lightningOrb(cairo_t* cr, int frame, bool active) {
  Rng rng(0x3300 + static_cast<unsigned>(frame));
  if (active) {
    // Drawn plainly, so everything here is opaque: a charged glass ball on a brass ring, with
    // outlined bolts crackling out of it. No glow: its fading edge would turn into a dark disc.
    for (int i = 0; i < 6; ++i) {
      // The six bolts sit 60° apart, each jittered by up to ±0.3 rad and 34 to 44 px long, and
      // they turn 0.5 rad per frame. They are drawn first so the ring and ball cover their roots.
      const double a = i * kPi / 3 + frame * 0.5 + rng.range(-0.3, 0.3), r = rng.range(34, 44);
      boltPath(cr, 50, 50, 50 + r * std::cos(a), 50 + r * std::sin(a), 5);
      fillAndOutline(cr, rgb255(255, 244, 150), ink::nearBlack, 1.5);
    }
    circle(cr, 50, 50, 21);
    fillAndOutline(cr, rgb255(200, 150, 60), ink::nearBlack, 2);
    orb(cr, 50, 50, 17, rgb255(255, 220, 70));
    circle(cr, 50, 50, 17);
    setColour(cr, ink::nearBlack);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
      const double a = rng.range(0, 2 * kPi);
      // The inner bolts reach 13 px, inside the ball's 17 px radius.
      boltPath(cr, 50, 50, 50 + 13 * std::cos(a), 50 + 13 * std::sin(a), 2.5);
      setColour(cr, {1, 1, 1});
      cairo_fill(cr);
    }
    setColour(cr, {1, 1, 1}, 0.85);
    ellipse(cr, 44, 43, 5, 3);
    cairo_fill(cr);
    return;
  }
  // No AP: a dull, cold glass ball.
  circle(cr, 50, 50, 16);
  fillAndOutline(cr, rgb255(90, 92, 100), ink::nearBlack, 2);
  circle(cr, 50, 50, 9);
  setColour(cr, rgb255(120, 120, 128));
  cairo_fill(cr);
  setColour(cr, {1, 1, 1}, 0.5);
  ellipse(cr, 44, 44, 4, 2.5);
  cairo_fill(cr);
}

void salvageHook(cairo_t* cr) {
  for (int i = 0; i < 6; ++i) {
    // Links are 7 px apart and alternate between round (3.5 × 3.5) and side-on (2 × 4). Each one
    // is stroked 3.5 px dark, then 1.8 px steel.
    ellipse(cr, 50, 4 + i * 7, i % 2 ? 2 : 3.5, i % 2 ? 4 : 3.5);
    setColour(cr, ink::nearBlack);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    setColour(cr, rgb255(190, 196, 210));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  roundedRect(cr, 38, 44, 24, 14, 4);
  fillAndOutline(cr, ink::gold, ink::nearBlack, 2);
  cairo_new_path(cr);
  // In cairo's y-down space the arc runs clockwise from just above the right side, round the
  // bottom, to the left. Its end at 1.05π lands near (30.2, 71.5), where the barb triangle below
  // sits.
  cairo_arc(cr, 46, 74, 16, -0.3, kPi * 1.05);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 11);
  cairo_stroke_preserve(cr);
  setColour(cr, rgb255(200, 206, 220));
  cairo_set_line_width(cr, 6.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 25, 70);
  cairo_line_to(cr, 30, 60);
  cairo_line_to(cr, 34, 72);
  cairo_close_path(cr);
  fillAndOutline(cr, rgb255(200, 206, 220), ink::nearBlack, 1.5);
}

// The Tempest object: a 100x200 funnel, upper half over the lower half.
void tempest(cairo_t* cr, int frame) {
  // The twelve rings step 15 px down from y 14 to 179, and their half-width shrinks by 3.2 per
  // ring, from 43 to 7.8. The sideways sway grows from 3 to 9.6 px toward the bottom.
  for (int i = 0; i < 12; ++i) {
    const double y = 14 + i * 15;
    const double w = 43 - i * 3.2;
    const double x = 50 + std::sin(i * 0.7 + frame * 2.1) * (3 + i * 0.6);
    ellipse(cr, x, y, w, 9 - i * 0.3);
    // (i + frame) % 3 is an integer before the division, so the mix weight is 0, 0.5 or 1.
    // Advancing the frame moves each shade up one ring.
    const Rgb c = mix(rgb255(150, 230, 170), rgb255(70, 150, 110), (i + frame) % 3 / 2.0);
    fillAndOutline(cr, c, ink::nearBlack, 1.8);
    const double s = frame * 0.9 + i;
    strokeLine(cr, x - w * 0.7 * std::cos(s), y - 1, x - w * 0.2 * std::cos(s), y + 2, {1, 1, 1}, 1.5, 0.8);
  }
  Rng rng(0x7E00 + static_cast<unsigned>(frame));
  for (int i = 0; i < 6; ++i) {
    // Debris alternates sides and hugs the narrowing funnel: at y 20 it sits 41.6 px from the
    // centre, at y 150 only 13.
    const double y = rng.range(20, 150), x = 50 + (i % 2 ? 1 : -1) * (46 - y * 0.22);
    cairo_rectangle(cr, x - 2.5, y - 2.5, 5, 5);
    fillAndOutline(cr, rgb255(130, 100, 70), ink::nearBlack, 1);
  }
}

void matryoshkaShell(cairo_t* cr, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 54);
  cairo_curve_to(cr, 18, 76, 26, 96, 50, 96);
  cairo_curve_to(cr, 74, 96, 82, 76, 78, 54);
  cairo_close_path(cr);
  fillAndOutline(cr, c, ink::nearBlack, 2);
}

void matryoshkaBody(cairo_t* cr, int stage) {
  const Rgb inner[3] = {rgb255(230, 60, 60), rgb255(60, 120, 210), rgb255(70, 170, 80)};
  const double innerR[3] = {16, 12, 8};
  // The next doll's head peeks out of the shell when the lid lifts.
  circle(cr, 50, 56 - innerR[stage] * 0.4, innerR[stage]);
  fillAndOutline(cr, inner[stage], ink::nearBlack, 1.8);
  circle(cr, 50, 58 - innerR[stage] * 0.4, innerR[stage] * 0.6);
  fillAndOutline(cr, ink::skin, ink::nearBlack, 1.2);
  matryoshkaShell(cr, rgb255(210, 40, 40));
  ellipse(cr, 50, 78, 15, 11);
  fillAndOutline(cr, rgb255(255, 230, 120), ink::nearBlack, 1.5);
  for (int i = 0; i < 5; ++i) {
    // The five petals are 1.2566 rad apart. Their colours start at inner[stage], so each stage
    // shifts the colour cycle by one.
    emblem::petal(cr, 50 + 7 * std::cos(i * 1.2566), 78 + 5 * std::sin(i * 1.2566), 3, i * 1.2566, inner[(stage + i) % 3]);
  }
  // This gold band at y 55 meets the lid's lower edge at y 54.
  strokeLine(cr, 22, 55, 78, 55, ink::gold, 2.5);
}

void matryoshkaLid(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 54);
  cairo_curve_to(cr, 18, 36, 28, 12, 50, 12);
  cairo_curve_to(cr, 72, 12, 82, 36, 78, 54);
  cairo_close_path(cr);
  fillAndOutline(cr, rgb255(210, 40, 40), ink::nearBlack, 2);
  ellipse(cr, 50, 34, 15, 14);
  fillAndOutline(cr, ink::skin, ink::nearBlack, 1.5);
  cairo_new_path(cr);
  // From π to 2π the arc passes over the top in y-down space, so the brown fill covers the face's
  // upper half.
  cairo_arc(cr, 50, 34, 15, kPi, 2 * kPi);
  cairo_close_path(cr);
  setColour(cr, rgb255(120, 60, 20));
  cairo_fill(cr);
  for (double x : {44.0, 56.0}) {
    circle(cr, x, 36, 2);
    setColour(cr, ink::nearBlack);
    cairo_fill(cr);
    ellipse(cr, x - 1, 41, 2.5, 1.5);
    setColour(cr, rgb255(255, 120, 130));
    cairo_fill(cr);
  }
  strokeLine(cr, 47, 43, 53, 43, rgb255(200, 30, 40), 1.5);
}

// Walkers face right and step between two frames.
void trojanHorse(cairo_t* cr, bool frameB) {
  // Frame B raises the body, legs and head 2 px and turns the wheel spokes 0.8 rad; the wheels
  // stay at y 86.
  const double bob = frameB ? 2 : 0;
  for (double x : {34.0, 70.0}) {
    circle(cr, x, 86, 8);
    fillAndOutline(cr, rgb255(110, 70, 35), ink::nearBlack, 2);
    const double a = frameB ? 0.8 : 0;
    strokeLine(cr, x - 6 * std::cos(a), 86 - 6 * std::sin(a), x + 6 * std::cos(a), 86 + 6 * std::sin(a), ink::nearBlack, 1.5);
  }
  roundedRect(cr, 18, 72 - bob, 68, 8, 2);
  fillAndOutline(cr, rgb255(130, 85, 45), ink::nearBlack, 2);
  for (double x : {28.0, 40.0, 62.0, 74.0}) {
    cairo_rectangle(cr, x - 3, 56 - bob, 6, 17);
    fillAndOutline(cr, rgb255(170, 115, 60), ink::nearBlack, 1.5);
  }
  roundedRect(cr, 22, 38 - bob, 58, 22, 8);
  fillAndOutline(cr, rgb255(190, 130, 70), ink::nearBlack, 2);
  cairo_move_to(cr, 68, 42 - bob);
  cairo_line_to(cr, 76, 12 - bob);
  cairo_line_to(cr, 94, 20 - bob);
  cairo_line_to(cr, 88, 28 - bob);
  cairo_line_to(cr, 82, 46 - bob);
  cairo_close_path(cr);
  fillAndOutline(cr, rgb255(190, 130, 70), ink::nearBlack, 2);
  circle(cr, 83, 20 - bob, 2);
  setColour(cr, ink::nearBlack);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) strokeLine(cr, 70 - i * 3, 16 + i * 5 - bob, 64 - i * 3, 18 + i * 5 - bob, rgb255(90, 50, 20), 2.5);
  cairo_rectangle(cr, 14, 40 - bob, 8, 4);
  fillAndOutline(cr, rgb255(90, 50, 20), ink::nearBlack, 1);
}

void manaWalker(cairo_t* cr, bool frameB) {
  // The legs swing in opposite directions by 5 px. Both dark strokes are drawn before both
  // coloured ones, so neither leg's outline cuts across the other leg.
  const double step = frameB ? 5 : -5;
  strokeLine(cr, 42, 66, 42 - step, 90, ink::nearBlack, 5);
  strokeLine(cr, 58, 66, 58 + step, 90, ink::nearBlack, 5);
  strokeLine(cr, 42, 66, 42 - step, 90, rgb255(120, 140, 170), 2.5);
  strokeLine(cr, 58, 66, 58 + step, 90, rgb255(120, 140, 170), 2.5);
  glow(cr, 50, 44, 34, rgb255(140, 220, 255), 0.6);
  emblem::gem(cr, 50, 44, 26, rgb255(110, 200, 250));
  for (double x : {44.0, 58.0}) {
    circle(cr, x, 40, 2.5);
    setColour(cr, ink::nearBlack);
    cairo_fill(cr);
  }
}

void meteorRock(cairo_t* cr) {
  glow(cr, 50, 50, 46, rgb255(255, 120, 30), 0.6);
  cairo_new_path(cr);
  const double pts[9][2] = {{30, 30}, {50, 20}, {70, 28}, {80, 48}, {74, 70}, {54, 80}, {32, 74}, {22, 56}, {24, 40}};
  for (int i = 0; i < 9; ++i) i == 0 ? cairo_move_to(cr, pts[i][0], pts[i][1]) : cairo_line_to(cr, pts[i][0], pts[i][1]);
  cairo_close_path(cr);
  fillVertical(cr, 20, 80, rgb255(140, 100, 80), rgb255(60, 40, 35), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  strokeLine(cr, 38, 38, 52, 52, rgb255(255, 150, 40), 2.5);
  strokeLine(cr, 52, 52, 66, 46, rgb255(255, 150, 40), 2.5);
  strokeLine(cr, 52, 52, 48, 68, rgb255(255, 150, 40), 2.5);
}

void hammerHead(cairo_t* cr) {
  // The handle goes first, so the head, which spans y 24 to 60, covers its top end.
  roundedRect(cr, 46, 56, 8, 40, 2);
  fillAndOutline(cr, rgb255(130, 85, 45), ink::nearBlack, 2);
  roundedRect(cr, 14, 24, 72, 36, 5);
  fillVertical(cr, 24, 60, rgb255(220, 226, 236), rgb255(90, 96, 110), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (double x : {14.0, 80.0}) {
    cairo_rectangle(cr, x, 22, 6, 40);
    fillAndOutline(cr, rgb255(70, 74, 86), ink::nearBlack, 1.5);
  }
}

// Additive: looping arrows chasing each other round a bright centre.
void shuffleSymbol(cairo_t* cr, bool frameB) {
  glow(cr, 50, 50, 44, rgb255(230, 90, 200), 0.5);
  for (int i = 0; i < 3; ++i) {
    // Three arcs sit 120° apart, each 1.5 rad long on radius 30; frame B turns all of them 0.5
    // rad.
    const double a0 = i * 2 * kPi / 3 + (frameB ? 0.5 : 0);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 50, 30, a0, a0 + 1.5);
    setColour(cr, rgb255(255, 180, 240));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    const double a1 = a0 + 1.5;
    const double x = 50 + 30 * std::cos(a1), y = 50 + 30 * std::sin(a1);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Rotating by a1 + π/2 lines local +x up with the arc's direction of travel, so the tip at
    // (10, 0) points along the arc.
    cairo_rotate(cr, a1 + kPi / 2);
    cairo_move_to(cr, 10, 0);
    cairo_line_to(cr, -4, -9);
    cairo_line_to(cr, -4, 9);
    cairo_close_path(cr);
    // cairo_restore resets the matrix but keeps the path, which was already built in rotated
    // coordinates, so the fill below still lands at the arc's end.
    cairo_restore(cr);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
  }
  glow(cr, 50, 50, 14, {1, 1, 1}, 0.9);
}

// Additive: a rising curtain of violet motes over the target portrait.
void dispelShimmer(cairo_t* cr, bool front) {
  Rng rng(front ? 0x6575 : 0x6565);
  for (int i = 0; i < 5; ++i) {
    const double x = 18 + i * 16;
    cairo_rectangle(cr, x - 3, 6, 6, 88);
    // Each column fades from clear at both ends to a peak at its middle: 0.55 alpha when front is
    // false and 0.35 when it is true. The pattern is released as soon as its fill is done.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 6, 0, 94);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 0.5, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.8, 0.5, 1, front ? 0.35 : 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.5, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // The motes grow up to 8 px with front set and up to 6 px otherwise; the two seeds above give
  // the two layers different motes.
  for (int i = 0; i < 14; ++i) sparkle(cr, rng.range(10, 90), rng.range(10, 90), rng.range(3, front ? 8 : 6), rgb255(230, 180, 255));
}

}  // namespace

// Animated objects put frame f at base + 10 f; the brazier, for example, fills tiles 0, 10, 20 and
// 30.
void drawFieldObjects(Sheet& d) {
  for (int f = 0; f < 4; ++f) {
    {
      Tile t(d, 10 * f);
      brazier(t, f);
    }
    {
      Tile t(d, 1 + 10 * f);
      lantern(t, f);
    }
    {
      Tile t(d, 2 + 10 * f);
      lightningOrb(t, f, true);
    }
  }
  {
    Tile t(d, 13);
    lightningOrb(t, 0, false);
  }
  {
    Tile t(d, 33);
    salvageHook(t);
  }
  const int upper[3] = {70, 80, 90}, lower[3] = {63, 73, 83};
  for (int f = 0; f < 3; ++f) {
    {
      Tile t(d, upper[f]);
      tempest(t, f);
    }
    {
      Tile t(d, lower[f]);
      // Shifting up 100 px makes this tile show the funnel's rows from y 100 to 200.
      cairo_translate(t, 0, -100);
      tempest(t, f);
    }
  }
  const int bodies[3] = {86, 84, 85};  // matryoshkaStage 0, 1, 2
  for (int stage = 0; stage < 3; ++stage) {
    Tile t(d, bodies[stage]);
    matryoshkaBody(t, stage);
  }
  {
    Tile t(d, 74);
    matryoshkaLid(t);
  }
  for (int f = 0; f < 2; ++f) {
    {
      Tile t(d, 6 + 10 * f);
      trojanHorse(t, f == 1);
    }
    {
      Tile t(d, 7 + 10 * f);
      manaWalker(t, f == 1);
    }
    {
      Tile t(d, 43 + 10 * f, TileBlend::Additive);
      shuffleSymbol(t, f == 1);
    }
    {
      Tile t(d, 65 + 10 * f, TileBlend::Additive);
      dispelShimmer(t, f == 1);
    }
  }
  {
    Tile t(d, 23);
    meteorRock(t);
  }
  {
    Tile t(d, 67);
    hammerHead(t);
  }
}

}  // namespace assetgen
