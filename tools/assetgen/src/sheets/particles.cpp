// Sheet a 60-96: particles drawn additively, rotated to any angle and often
// enlarged (up to x10), so they are soft, round and orientation-free.
#include <cmath>

#include "asset_pack.h"
#include "paint/paint.h"
#include "rng.h"

namespace assetgen {
namespace {

enum class Kind { Flame, Ring, Fireball, Bubbles, Spark, Wisp, Sparkle, Moon, Petals, DragonSegment, Toxic, Dust, Shard, Star, Spores };

struct Particle {
  int tileA;  // frame B is tileA + 10
  Kind kind;
  Rgb core, halo;
};

constexpr Particle kParticles[] = {
    {60, Kind::Flame, rgb255(255, 220, 120), rgb255(255, 80, 10)},     // Inferno stream
    {61, Kind::Ring, rgb255(220, 255, 220), rgb255(60, 200, 90)},      // ShockWave
    {62, Kind::Fireball, rgb255(255, 240, 170), rgb255(255, 90, 20)},  // FireBullet
    {63, Kind::Bubbles, rgb255(220, 255, 255), rgb255(60, 190, 230)},  // BubbleAttack / heal glow
    {64, Kind::Spark, rgb255(255, 255, 210), rgb255(240, 200, 30)},    // Thunder
    {65, Kind::Wisp, rgb255(230, 255, 220), rgb255(90, 220, 120)},     // Ichimokuren / MagesHeart
    {66, Kind::Sparkle, rgb255(240, 255, 230), rgb255(80, 230, 110)},  // heal sparkle
    {67, Kind::Moon, rgb255(255, 250, 210), rgb255(200, 170, 255)},    // Moonlight
    {69, Kind::Petals, rgb255(255, 230, 240), rgb255(255, 120, 180)},  // PetalStorm
    {80, Kind::DragonSegment, rgb255(255, 255, 200), rgb255(240, 190, 20)},  // ThunderDragon
    {81, Kind::Toxic, rgb255(40, 230, 10), rgb255(100, 0, 150)},    // PoisonSkull
    {83, Kind::Dust, rgb255(230, 200, 160), rgb255(130, 100, 70)},     // GoronGoron
    {84, Kind::Shard, rgb255(230, 255, 255), rgb255(60, 170, 255)},    // IceBullet
    {85, Kind::Star, rgb255(255, 255, 235), rgb255(255, 220, 110)},    // Shining
    {86, Kind::Spores, rgb255(240, 200, 255), rgb255(150, 60, 220)},   // DarkMatango / Elixir
};

// A four-pointed star of light: pale rim, white heart.
void healStar(cairo_t* cr, double x, double y, double r, const Particle& p) {
  setColour(cr, lighter(p.halo, 0.55));
  starPath(cr, x, y, 4, r, r * 0.22, -kPi / 2);
  cairo_fill(cr);
  setColour(cr, p.core);
  starPath(cr, x, y, 4, r * 0.7, r * 0.13, -kPi / 2);
  cairo_fill(cr);
  setColour(cr, {1, 1, 1});
  circle(cr, x, y, std::max(1.0, r * 0.12));
  cairo_fill(cr);
}

void draw(cairo_t* cr, const Particle& p, bool frameB) {
  const double c = 25;
  Rng rng(static_cast<unsigned>(p.tileA * 2 + frameB));
  switch (p.kind) {
    case Kind::Flame:
      glow(cr, c, c, frameB ? 22 : 19, p.halo, 0.9);
      glow(cr, c, c, frameB ? 11 : 13, p.core, 1.0);
      break;
    case Kind::Ring:
      glow(cr, c, c, 12, p.core, 0.5);
      circle(cr, c, c, frameB ? 17 : 13);
      setColour(cr, p.halo, 0.8);
      cairo_set_line_width(cr, 5);
      cairo_stroke_preserve(cr);
      setColour(cr, p.core);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case Kind::Fireball:
      glow(cr, c, c, 24, p.halo, 0.8);
      glow(cr, c, c, frameB ? 10 : 12, p.core, 1.0);
      for (int i = 0; i < 6; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(12, 20);
        glow(cr, c + r * std::cos(a), c + r * std::sin(a), 4, p.core, 0.8);
      }
      break;
    case Kind::Bubbles:  // added over a face: rings and glints, only a trace of haze
      glow(cr, c, c, 24, p.halo, 0.12);
      // Round the edge of the portrait, none over the face in its middle.
      for (int i = 0; i < 5; ++i) {
        const double a = i * 1.3 + frameB, r = rng.range(16, 21);
        const double br = rng.range(3, 5);
        circle(cr, c + r * std::cos(a), c + r * std::sin(a), br);
        setColour(cr, p.core, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        glow(cr, c + r * std::cos(a) - br * 0.3, c + r * std::sin(a) - br * 0.3, br * 0.5, {1, 1, 1}, 0.9);
      }
      break;
    case Kind::Spark:
      glow(cr, c, c, 22, p.halo, 0.7);
      for (int i = 0; i < 7; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(12, 22);
        strokeLine(cr, c, c, c + r * std::cos(a), c + r * std::sin(a), p.core, 1.5, 0.9);
      }
      glow(cr, c, c, 8, {1, 1, 1}, 1.0);
      break;
    case Kind::Wisp:
      glow(cr, c, c, 22, p.halo, 0.6);
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, c, c, 8.0 + i * 5, i * 2.1 + frameB * 0.8, i * 2.1 + frameB * 0.8 + 2.2);
        setColour(cr, p.core, 0.9);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
      }
      glow(cr, c, c, 6, {1, 1, 1}, 0.9);
      break;
    case Kind::Sparkle:  // solid light shapes, no halo: see drawChainParticles
      healStar(cr, c, c, frameB ? 14 : 20, p);
      healStar(cr, c + 12, c - 10, frameB ? 8 : 6, p);
      healStar(cr, c - 11, c + 11, frameB ? 6 : 8, p);
      for (int i = 0; i < 5; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(12, 21);
        circle(cr, c + r * std::cos(a), c + r * std::sin(a), rng.range(1.2, 2.2));
        setColour(cr, lighter(p.halo, 0.45));
        cairo_fill(cr);
      }
      break;
    case Kind::Moon:
      glow(cr, c, c, 24, p.halo, 0.7);
      glow(cr, c, c, 11, p.core, 1.0);
      sparkle(cr, c, c, frameB ? 22 : 16, p.core, 0.8);
      break;
    case Kind::Petals:
      for (int i = 0; i < 7; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(3, 16);
        const double x = c + r * std::cos(a), y = c + r * std::sin(a);
        glow(cr, x, y, 7, p.halo, 0.7);
        ellipse(cr, x, y, 3.5, 2);
        setColour(cr, p.core);
        cairo_fill(cr);
      }
      break;
    case Kind::DragonSegment:  // drawn level: a scaled body segment with a crackling spine
      glow(cr, c, c, 24, p.halo, 0.6);
      ellipse(cr, c, c, 22, 10);
      setColour(cr, p.halo, 0.8);
      cairo_fill(cr);
      for (int i = 0; i < 4; ++i) {
        const double x = 10 + i * 10 + (frameB ? 5 : 0);
        cairo_move_to(cr, x - 4, c - 6);
        cairo_line_to(cr, x + 2, c);
        cairo_line_to(cr, x - 4, c + 6);
        setColour(cr, p.core);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
      strokeLine(cr, 4, c, 46, c, {1, 1, 1}, 1.5, 0.9);
      break;
    case Kind::Toxic:  // many copies overlap at high power: dim and saturated, so the sum stays coloured
      glow(cr, c, c, 23, p.halo, 0.3);
      for (int i = 0; i < 5; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(0, 12);
        glow(cr, c + r * std::cos(a), c + r * std::sin(a), frameB ? 7 : 5, p.core, 0.65);
      }
      break;
    case Kind::Dust:
      for (int i = 0; i < 6; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(0, 14);
        glow(cr, c + r * std::cos(a), c + r * std::sin(a), rng.range(7, 12), i % 2 ? p.core : p.halo, 0.7);
      }
      break;
    case Kind::Shard:
      glow(cr, c, c, 22, p.halo, 0.7);
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + (frameB ? kPi / 6 : 0);
        cairo_move_to(cr, c + 3 * std::cos(a + 1.5), c + 3 * std::sin(a + 1.5));
        cairo_line_to(cr, c + 17 * std::cos(a), c + 17 * std::sin(a));
        cairo_line_to(cr, c + 3 * std::cos(a - 1.5), c + 3 * std::sin(a - 1.5));
        cairo_close_path(cr);
      }
      setColour(cr, p.core, 0.9);
      cairo_fill(cr);
      break;
    case Kind::Star:
      glow(cr, c, c, 24, p.halo, 0.8);
      starPath(cr, c, c, 8, frameB ? 22 : 16, 4, frameB ? 0.2 : 0);
      setColour(cr, p.core, 0.9);
      cairo_fill(cr);
      glow(cr, c, c, 8, {1, 1, 1}, 1.0);
      break;
    case Kind::Spores:
      glow(cr, c, c, 22, p.halo, 0.6);
      for (int i = 0; i < 9; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(2, 18);
        glow(cr, c + r * std::cos(a), c + r * std::sin(a), frameB ? 4 : 3, p.core, 1.0);
      }
      break;
  }
}

}  // namespace

void drawChainParticles(Sheet& a) {
  for (const Particle& p : kParticles) {
    for (int f = 0; f < 2; ++f) {
      // The heal sparkle is drawn with alpha blending as often as additively, so it is made of
      // opaque light shapes: a glow fading to black would paint a dark disc over the healed side.
      Tile t(a, p.tileA + 10 * f, p.kind == Kind::Sparkle ? TileBlend::Keyed : TileBlend::Additive);
      draw(t, p, f == 1);
    }
  }
}

}  // namespace assetgen
