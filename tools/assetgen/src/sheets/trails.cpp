// Sheet d's projectile trails: drawn additively in four rotated copies behind
// each shot, so each is a round, soft burst in its element's colours.
#include <cmath>

#include "asset_pack.h"
#include "paint/paint.h"
#include "rng.h"

namespace assetgen {
namespace {

// Selects the branch taken in draw; each kTrails entry names one look.
enum class Look { Frost, Gust, Crackle, Orb, Venom, Drain, FireRing, Streak, Blast, Rings, Oblivion };

struct Trail {
  // drawTrails draws the second frame only when tileB is non-negative.
  int tileA, tileB;  // tileB -1 for single-frame trails
  Look look;
  Rgb core, halo;
};

// core is the bright inner colour and halo the broad under-glow drawn first in draw.
constexpr Trail kTrails[] = {
    {4, 14, Look::Frost, rgb255(230, 255, 255), rgb255(60, 180, 255)},      // BlizzardSword
    {5, 15, Look::Gust, rgb255(220, 255, 220), rgb255(60, 200, 100)},       // Tornado, WindGodCloth
    {25, 35, Look::Crackle, rgb255(255, 255, 210), rgb255(230, 190, 20)},   // Catfish, ThunderGodDrum
    {36, -1, Look::Orb, rgb255(200, 250, 255), rgb255(110, 90, 255)},       // Tempest stream, BaroqueStone
    {37, -1, Look::Venom, rgb255(110, 240, 40), rgb255(150, 30, 200)},     // Poison
    {44, 54, Look::Drain, rgb255(255, 120, 160), rgb255(110, 20, 140)},     // LifeDrain
    {45, 55, Look::FireRing, rgb255(255, 230, 130), rgb255(255, 90, 20)},   // FireWheel
    {46, 56, Look::Streak, rgb255(255, 255, 230), rgb255(240, 210, 40)},    // ThunderSword
    {47, 57, Look::Blast, rgb255(255, 240, 160), rgb255(255, 80, 10)},      // FireBlast, DragonBreath
    {48, 58, Look::Rings, rgb255(255, 255, 240), rgb255(255, 220, 120)},    // FlashBeat
    {66, 76, Look::Oblivion, rgb255(255, 200, 255), rgb255(200, 40, 170)},  // BulletOfOblivion
};

// frameB selects the second animation frame, and c puts every shape around the point (50, 50) in
// tile coordinates.
void draw(cairo_t* cr, const Trail& t, bool frameB) {
  const double c = 50;
  // The seed fixes the random scatter per tile and frame, e.g. tileA 4 gives seeds 28 and 29, so
  // each frame differs but redraws identically.
  Rng rng(static_cast<unsigned>(t.tileA * 7 + frameB));
  // The vortex and the venom keep their colours: a broad halo under them washes them out to white.
  if (t.look != Look::Orb && t.look != Look::Venom) glow(cr, c, c, 46, t.halo, 0.55);
  else glow(cr, c, c, 40, t.halo, 0.35);
  switch (t.look) {
    case Look::Frost:
      // Eight sparkles at random angles and radii of 8 to 34, with the core glow drawn last so it
      // sits on top.
      for (int i = 0; i < 8; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(8, 34);
        sparkle(cr, c + r * std::cos(a), c + r * std::sin(a), rng.range(5, 11), t.core);
      }
      glow(cr, c, c, 16, t.core, 0.9);
      break;
    case Look::Gust:
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Three 2.4-radian arcs start 2.1 radians apart at radii 14, 24 and 34 with widths 5, 4
        // and 3; frame B turns them all by one radian.
        const double a0 = i * 2.1 + (frameB ? 1 : 0);
        cairo_arc(cr, c, c, 14.0 + i * 10, a0, a0 + 2.4);
        setColour(cr, t.core, 0.85);
        cairo_set_line_width(cr, 5 - i);
        cairo_stroke(cr);
      }
      break;
    case Look::Crackle:
      for (int i = 0; i < 6; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(24, 42);
        // Six bolts run from the centre to random ends 24 to 42 out.
        boltPath(cr, c, c, c + r * std::cos(a), c + r * std::sin(a), 3.5);
        setColour(cr, t.core, 0.9);
        cairo_fill(cr);
      }
      glow(cr, c, c, 14, {1, 1, 1}, 1.0);
      break;
    case Look::Orb:  // a storm vortex: curved streaks winding into a bright eye
      for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // Five arcs start 2π/5 apart, their radii growing from 12 to 36 and their widths shrinking
        // from 4.5 to 2.5, alternating halo and core colours.
        const double a0 = i * 2 * kPi / 5, r = 12.0 + i * 6;
        cairo_arc(cr, c, c, r, a0, a0 + 2.2);
        setColour(cr, i % 2 ? t.core : t.halo, 0.95);
        cairo_set_line_width(cr, 4.5 - i * 0.5);
        cairo_stroke(cr);
      }
      glow(cr, c, c, 9, {1, 1, 1}, 1.0);
      break;
    case Look::Venom:
      for (int i = 0; i < 7; ++i) {
        // Seven blobs scattered within radius 30 of the centre.
        const double a = rng.range(0, 2 * kPi), r = rng.range(0, 30);
        glow(cr, c + r * std::cos(a), c + r * std::sin(a), rng.range(6, 12), t.core, 0.8);
      }
      break;
    case Look::Drain:
      for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        for (int k = 0; k <= 40; ++k) {
          // Each spiral is sampled at 41 points: s runs 0 to 1, the angle sweeps 4 radians and the
          // radius grows from 6 to 40; at k = 20, s = 0.5, a = 2 and r = 23. The second spiral is
          // offset by π, and frame B turns both by 0.8.
          const double s = k / 40.0, a = s * 4 + i * kPi + (frameB ? 0.8 : 0), r = 6 + s * 34;
          const double x = c + r * std::cos(a), y = c + r * std::sin(a);
          k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        setColour(cr, t.core, 0.85);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
      }
      glow(cr, c, c, 12, t.core, 1.0);
      break;
    case Look::FireRing:
      // A thick ring of radius 26, then eight flames on it every π/4; frame B shifts them by π/8,
      // halfway between frame A's.
      circle(cr, c, c, 26);
      setColour(cr, t.halo, 0.8);
      cairo_set_line_width(cr, 12);
      cairo_stroke(cr);
      for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + (frameB ? kPi / 8 : 0);
        glow(cr, c + 26 * std::cos(a), c + 26 * std::sin(a), 10, t.core, 0.9);
      }
      break;
    case Look::Streak:
      for (int i = 0; i < 8; ++i) {
        // Spokes alternate long (44, width 3.5) and short (30, width 2), and frame B turns them by
        // π/8.
        const double a = i * kPi / 4 + (frameB ? kPi / 8 : 0), r = i % 2 ? 30 : 44;
        strokeLine(cr, c, c, c + r * std::cos(a), c + r * std::sin(a), t.core, i % 2 ? 2 : 3.5, 0.9);
      }
      glow(cr, c, c, 16, {1, 1, 1}, 1.0);
      break;
    case Look::Blast:
      glow(cr, c, c, 34, t.core, 0.8);
      for (int i = 0; i < 8; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(14, 32);
        glow(cr, c + r * std::cos(a), c + r * std::sin(a), rng.range(8, 14), t.halo, 0.8);
      }
      glow(cr, c, c, 12, {1, 1, 1}, 1.0);
      break;
    case Look::Rings:
      for (int i = 0; i < 3; ++i) {
        // Radii are 10, 22 and 34 in frame A and 16, 28 and 40 in frame B, so the rings seem to
        // spread; alpha falls 0.9, 0.65, 0.4.
        circle(cr, c, c, (frameB ? 16.0 : 10.0) + i * 12);
        setColour(cr, t.core, 0.9 - i * 0.25);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      glow(cr, c, c, 10, {1, 1, 1}, 1.0);
      break;
    case Look::Oblivion:
      // Frame B has a smaller glow and a larger star whose last starPath argument is π/4 instead
      // of 0.
      glow(cr, c, c, frameB ? 26 : 34, t.core, 0.9);
      starPath(cr, c, c, 4, frameB ? 40 : 30, 4, frameB ? kPi / 4 : 0);
      setColour(cr, {1, 1, 1}, 0.8);
      cairo_fill(cr);
      break;
  }
}

}  // namespace

void drawTrails(Sheet& d) {
  for (const Trail& t : kTrails) {
    {
      // The braces end this Tile before the frame-B Tile is made on the same sheet.
      Tile tile(d, t.tileA, TileBlend::Additive);
      draw(tile, t, false);
    }
    if (t.tileB >= 0) {
      Tile tile(d, t.tileB, TileBlend::Additive);
      draw(tile, t, true);
    }
  }
}

}  // namespace assetgen
