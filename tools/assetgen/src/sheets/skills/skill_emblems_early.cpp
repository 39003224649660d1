// Emblems of skills 1-23 and 63: the first attacks and the Null shields.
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

// Any id without a case falls to default and draws nothing. Each case may change the source or
// line width without restoring them, because drawSkillEmblem saves and restores around the call.
void drawEarlyEmblem(cairo_t* cr, int id) {
  switch (id) {
    case 1:  // ShockWave: rings bursting outwards
      // Rings are drawn outer to inner: radii 34, 24 and 14 for i = 3, 2, 1. Each gets a 6 px dark
      // stroke and then a 3 px coloured stroke on top, which leaves a 1.5 px dark border on each
      // side. The lightening amount is 0.6 for the outer ring and 0.2 for the inner one.
      for (int i = 3; i >= 1; --i) {
        circle(cr, 50, 52, 10.0 * i + 4);
        setColour(cr, ink::nearBlack);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        setColour(cr, lighter(kWind, 0.2 * i));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      circle(cr, 50, 52, 7);
      outline(cr, {1, 1, 1});
      break;
    case 2:  // FireBullet
      speedLines(cr, 16, 52, 22, 3, 9, kFire);
      // The ball sits ahead of the speed lines that start at x 16. Its core (r 10 at 61,50) is
      // shifted up and forward inside the r 18 body.
      circle(cr, 58, 52, 18);
      outline(cr, kFire);
      circle(cr, 61, 50, 10);
      setColour(cr, kFireCore);
      cairo_fill(cr);
      break;
    case 3:  // BubbleAttack
      bubble(cr, 44, 58, 18, kIce);
      bubble(cr, 66, 36, 10, kIce);
      bubble(cr, 30, 32, 7, kIce);
      bubble(cr, 70, 66, 6, kIce);
      break;
    case 4:  // Thunder: a cloud with a bolt
      // The bolt is drawn first so the three cloud circles painted after it cover its top end.
      bolt(cr, 46, 44, 56, 86, 11, kElec);
      // The circles are outlined one after another, so each later puff overlaps the earlier ones.
      for (auto [x, y, r] : {std::tuple{36.0, 38.0, 11.0}, {52.0, 31.0, 14.0}, {66.0, 39.0, 10.0}}) {
        circle(cr, x, y, r);
        outline(cr, rgb255(150, 150, 170));
      }
      break;
    case 5:  // Ichimokuren: a one-eyed whirlwind spirit
      swirl(cr, 50, 54, 30, 2.2, kWind, 5);
      ellipse(cr, 50, 46, 11, 8);
      outline(cr, {1, 1, 1});
      circle(cr, 50, 46, 4.5);
      setColour(cr, rgb255(200, 30, 40));
      cairo_fill(cr);
      break;
    case 6:  // Sunshine
      sun(cr, 50, 50, 30, rgb255(255, 200, 50), 12);
      heart(cr, 50, 51, 9, rgb255(255, 120, 120));
      break;
    case 7:  // Moonlight
      crescent(cr, 46, 52, 26, rgb255(255, 240, 170));
      star(cr, 70, 32, 7, kLight);
      star(cr, 74, 62, 5, kLight);
      break;
    case 8:  // Meteor
      // Three trails, each shifted 6 left and 3 down: (72,22)-(86,8), (66,25)-(80,11) and
      // (60,28)-(74,14). They are drawn before the flame and the rock so they stay behind them.
      for (int i = 0; i < 3; ++i) strokeLine(cr, 72 - i * 6, 22 + i * 3, 86 - i * 6, 8 + i * 3, kFire, 4);
      flame(cr, 66, 42, 34, 40, kFire, kFireCore);
      circle(cr, 44, 62, 18);
      outline(cr, rgb255(120, 90, 70));
      for (auto [x, y] : {std::pair{38.0, 58.0}, {50.0, 68.0}, {48.0, 54.0}}) {
        circle(cr, x, y, 3);
        setColour(cr, rgb255(70, 50, 40));
        cairo_fill(cr);
      }
      break;
    case 9:  // PetalStorm
      // Petals go out on a spiral. The angle grows 0.8 rad per step and the radius is 8 + 3i. So
      // i=0 sits at (58,52), and i=8 is at 6.4 rad with radius 32.
      for (int i = 0; i < 9; ++i) {
        const double a = i * 0.8;
        // Odd petals are pink and even ones near-white.
        petal(cr, 50 + std::cos(a) * (8 + i * 3), 52 + std::sin(a) * (8 + i * 3), 7, a, i % 2 ? rgb255(255, 190, 220) : rgb255(255, 240, 250));
      }
      break;
    case 10:  // ThunderDragon: a serpent made of lightning
      cairo_new_path(cr);
      cairo_move_to(cr, 22, 80);
      // The curve ends at (74,34), where the head circle is centred.
      cairo_curve_to(cr, 10, 50, 50, 70, 45, 45);
      cairo_curve_to(cr, 40, 25, 70, 20, 74, 34);
      setColour(cr, ink::nearBlack);
      // Stroked twice, 12 px dark under 8 px yellow, which gives the body a 2 px outline on each
      // side.
      cairo_set_line_width(cr, 12);
      cairo_stroke_preserve(cr);
      setColour(cr, kElec);
      cairo_set_line_width(cr, 8);
      cairo_stroke(cr);
      circle(cr, 74, 34, 9);
      outline(cr, kElec);
      circle(cr, 76, 31, 2);
      setColour(cr, rgb255(200, 30, 30));
      cairo_fill(cr);
      bolt(cr, 80, 40, 88, 56, 4, {1, 1, 1});
      break;
    case 11:  // PoisonSkull
      skull(cr, 50, 48, 22, rgb255(190, 240, 150));
      // Three drops at x 34, 50 and 66, below the skull.
      for (int i = 0; i < 3; ++i) drop(cr, 34 + i * 16, 80, 3.5, rgb255(150, 60, 200));
      break;
    case 12:  // Tempest: a funnel storm
      // Five ellipses shrink by 5 in x-radius as they go down 11 px each. i=0 is at (50,26) with
      // rx 30, and i=4 is at (58,70) with rx 10, so the funnel narrows and leans right.
      for (int i = 0; i < 5; ++i) {
        ellipse(cr, 50 + i * 2, 26 + i * 11, 30 - i * 5, 5);
        outline(cr, lighter(kWind, 0.1 * i));
      }
      bolt(cr, 22, 30, 30, 56, 5, kElec);
      break;
    case 13:  // GoronGoron: a rolling boulder
      speedLines(cr, 12, 56, 20, 3, 9, kSteel);
      circle(cr, 58, 54, 24);
      outline(cr, rgb255(150, 140, 130));
      // The crack is two joined segments, (46,44)-(60,58) and then (60,58)-(70,50).
      strokeLine(cr, 46, 44, 60, 58, rgb255(90, 80, 70), 2.5);
      strokeLine(cr, 60, 58, 70, 50, rgb255(90, 80, 70), 2.5);
      break;
    case 14:  // IceBullet
      speedLines(cr, 14, 52, 22, 3, 9, kIce);
      cairo_new_path(cr);
      // An arrowhead pointing right, with its tip at x 84 and a flat back at x 38.
      cairo_move_to(cr, 84, 52);
      cairo_line_to(cr, 58, 36);
      cairo_line_to(cr, 38, 44);
      cairo_line_to(cr, 38, 60);
      cairo_line_to(cr, 58, 68);
      cairo_close_path(cr);
      outline(cr, kIce);
      strokeLine(cr, 44, 52, 78, 52, {1, 1, 1}, 2);
      break;
    case 15:  // Shining
      sun(cr, 50, 52, 30, kLight, 8);
      star(cr, 50, 52, 12, {1, 1, 1});
      break;
    case 16:  // DarkMatango: a sinister mushroom
      // The stem goes down first so the cap drawn next covers its top.
      roundedRect(cr, 40, 50, 20, 30, 6);
      outline(cr, rgb255(220, 210, 190));
      cairo_new_path(cr);
      // From π to 2π in cairo's downward y is the upper half, and close_path seals it with the
      // chord at y 54.
      cairo_arc(cr, 50, 54, 30, kPi, 2 * kPi);
      cairo_close_path(cr);
      outline(cr, rgb255(120, 50, 160));
      for (auto [x, y] : {std::pair{36.0, 42.0}, {54.0, 34.0}, {66.0, 46.0}}) {
        circle(cr, x, y, 4);
        setColour(cr, rgb255(230, 180, 255));
        cairo_fill(cr);
      }
      // The eyes sit on the stem, below the cap's edge at y 54.
      for (double x : {45.0, 55.0}) {
        ellipse(cr, x, 62, 2.5, 4);
        setColour(cr, rgb255(200, 20, 60));
        cairo_fill(cr);
      }
      break;
    // Null skills run 17-23 in the order Physical, Fire, Ice, Electric, Wind, Light, Dark. 63 adds
    // Magic.
    case 17: drawNullEmblem(cr, Element::Physical); break;
    case 18: drawNullEmblem(cr, Element::Fire); break;
    case 19: drawNullEmblem(cr, Element::Ice); break;
    case 20: drawNullEmblem(cr, Element::Electric); break;
    case 21: drawNullEmblem(cr, Element::Wind); break;
    case 22: drawNullEmblem(cr, Element::Light); break;
    case 23: drawNullEmblem(cr, Element::Dark); break;
    case 63: drawNullEmblem(cr, Element::Magic); break;
    default: break;
  }
}

}  // namespace assetgen
