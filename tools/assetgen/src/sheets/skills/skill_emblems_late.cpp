// Emblems of skills 41-64.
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

// Ids with no case, including 63, which the dispatcher sends to the early painter, fall to default
// and draw nothing.
void drawLateEmblem(cairo_t* cr, int id) {
  switch (id) {
    case 41:  // MonsterFish
      ellipse(cr, 46, 52, 28, 18);
      outline(cr, rgb255(80, 150, 200));
      // The tail triangle starts at x 72, just inside the body's right edge at 74, so it reads as
      // attached.
      cairo_move_to(cr, 72, 52);
      cairo_line_to(cr, 90, 36);
      cairo_line_to(cr, 90, 68);
      cairo_close_path(cr);
      outline(cr, rgb255(80, 150, 200));
      // Five tooth triangles are built as subpaths and filled white in one call. Their bases lie
      // on y 56 and their tips point down to y 62, from x 22-26 for i=0 to x 38-42 for i=4.
      for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 22 + i * 4, 56);
        cairo_line_to(cr, 24 + i * 4, 62);
        cairo_line_to(cr, 26 + i * 4, 56);
      }
      setColour(cr, {1, 1, 1});
      cairo_fill(cr);
      // The mouth line runs along the teeth's bases, from x 20 to 42.
      strokeLine(cr, 20, 56, 42, 56, ink::nearBlack, 1.5);
      circle(cr, 32, 44, 5);
      outline(cr, rgb255(255, 230, 60));
      break;
    case 42:  // FireWheel
      // The rim gets a 9 px dark stroke under a 5 px fire stroke.
      circle(cr, 50, 52, 26);
      setColour(cr, ink::nearBlack);
      cairo_set_line_width(cr, 9);
      cairo_stroke_preserve(cr);
      setColour(cr, kFire);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      // Eight spokes, one every π/4, reach radius 24. The flames sit at radius 30 and 4 px lower;
      // for example, i=0 puts a flame at (80,56).
      for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        strokeLine(cr, 50, 52, 50 + 24 * std::cos(a), 52 + 24 * std::sin(a), rgb255(200, 120, 60), 3);
        flame(cr, 50 + 30 * std::cos(a), 52 + 30 * std::sin(a) + 4, 10, 14, kFire, kFireCore);
      }
      circle(cr, 50, 52, 7);
      outline(cr, kGold);
      break;
    case 43:  // ThunderSword
      bolt(cr, 70, 20, 80, 50, 6, kElec);
      bolt(cr, 24, 50, 30, 80, 5, kElec);
      sword(cr, 50, 54, 66, 0.7, rgb255(255, 250, 190), rgb255(200, 160, 40));
      break;
    case 44:  // FireBlast
      sun(cr, 50, 52, 34, kFire, 12);
      circle(cr, 50, 52, 15);
      setColour(cr, kFireCore);
      cairo_fill(cr);
      break;
    case 45:  // FlashBeat: light rings and notes of a beat
      for (int i = 0; i < 3; ++i) {
        // Rings of radius 12, 21 and 30 are lightened by 0, 0.3 and 0.6. They have no dark
        // underlay, unlike the other ring emblems.
        circle(cr, 50, 52, 12.0 + i * 9);
        setColour(cr, lighter(kGold, 0.3 * i));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      // A four-point star with outer radius 34 and inner radius 5 makes thin rays that cross all
      // three rings.
      starPath(cr, 50, 52, 4, 34, 5, 0);
      outline(cr, {1, 1, 1}, 1.5);
      break;
    case 46:  // StarPiece
      star(cr, 50, 54, 28, rgb255(255, 220, 90));
      star(cr, 24, 28, 7, kLight);
      star(cr, 78, 26, 6, kLight);
      break;
    case 47:  // PhilosophersStone
      // The glow is painted before the stone so it shows only around it.
      glow(cr, 50, 52, 34, rgb255(255, 90, 90), 0.6);
      circle(cr, 50, 52, 20);
      outline(cr, rgb255(220, 30, 50));
      starPath(cr, 50, 52, 6, 16, 9);
      setColour(cr, rgb255(255, 150, 150));
      cairo_fill(cr);
      break;
    case 48:  // BulletOfOblivion
      speedLines(cr, 12, 52, 20, 3, 8, kMagic);
      cairo_new_path(cr);
      // The bullet has a flat back at x 36, straight sides at y 42 and 62, and curves that meet in
      // a point at (88,52).
      cairo_move_to(cr, 36, 42);
      cairo_line_to(cr, 66, 42);
      cairo_curve_to(cr, 82, 42, 88, 52, 88, 52);
      cairo_curve_to(cr, 88, 52, 82, 62, 66, 62);
      cairo_line_to(cr, 36, 62);
      cairo_close_path(cr);
      outline(cr, rgb255(200, 120, 220));
      // The band sits over the bullet's rear from x 34 to 42, so it is drawn after the body.
      cairo_rectangle(cr, 34, 40, 8, 24);
      outline(cr, kGold);
      break;
    case 49:  // SoulSteal: a grasping hand pulling a wisp
      cairo_new_path(cr);
      cairo_move_to(cr, 56, 24);
      // The wisp's tail is two curves that leave (56,24) and return to it, forming a closed
      // teardrop. The round head is at (48,60).
      cairo_curve_to(cr, 80, 30, 76, 60, 60, 66);
      cairo_curve_to(cr, 70, 54, 66, 38, 56, 24);
      outline(cr, rgb255(200, 240, 255));
      circle(cr, 48, 60, 16);
      outline(cr, rgb255(200, 240, 255));
      for (double x : {43.0, 53.0}) {
        circle(cr, x, 58, 2.5);
        setColour(cr, ink::nearBlack);
        cairo_fill(cr);
      }
      // Four finger strokes, from (20,30)-(26,50) to (38,30)-(41,50). Their lower ends spread 5 px
      // apart against 6 px at the top.
      for (int i = 0; i < 4; ++i) strokeLine(cr, 20 + i * 6, 30, 26 + i * 5, 50, rgb255(140, 110, 90), 4);
      break;
    case 50:  // SevenStars: the dipper
      {
        // The seven stars are joined in order, and the extra line back to (56,48) closes the bowl
        // from the fourth star round the last three.
        const double pts[7][2] = {{20, 36}, {34, 32}, {46, 38}, {56, 48}, {72, 46}, {80, 62}, {62, 66}};
        cairo_new_path(cr);
        for (int i = 0; i < 7; ++i) i == 0 ? cairo_move_to(cr, pts[i][0], pts[i][1]) : cairo_line_to(cr, pts[i][0], pts[i][1]);
        cairo_line_to(cr, 56, 48);
        // The connecting line is stroked before the stars so the stars sit on top of it.
        setColour(cr, kMagic, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (auto& p : pts) star(cr, p[0], p[1], 6, kLight);
      }
      break;
    case 51:  // WindGodCloth: a billowing sash
      cairo_new_path(cr);
      // The sash is a band about 16 px tall at each end. Its top and bottom curves bend in
      // opposite directions, which makes it billow.
      cairo_move_to(cr, 14, 40);
      cairo_curve_to(cr, 40, 20, 50, 60, 86, 34);
      cairo_line_to(cr, 86, 50);
      cairo_curve_to(cr, 50, 76, 40, 36, 14, 56);
      cairo_close_path(cr);
      outline(cr, rgb255(160, 240, 200));
      swirl(cr, 30, 74, 10, 1.3, kWind, 3);
      swirl(cr, 72, 70, 8, 1.3, kWind, 3);
      break;
    case 52:  // ThunderGodDrum
      ellipse(cr, 50, 56, 26, 20);
      outline(cr, rgb255(200, 60, 40));
      ellipse(cr, 50, 56, 16, 12);
      outline(cr, rgb255(240, 220, 170));
      swirl(cr, 50, 56, 9, 1.2, rgb255(200, 60, 40), 2);
      bolt(cr, 16, 20, 26, 40, 4, kElec);
      bolt(cr, 84, 20, 74, 40, 4, kElec);
      break;
    case 53:  // MegatonHammer
      // The transform puts the origin at (50,52) and tilts it by -0.5 rad. The handle (y -6..38)
      // and the head (y -30..-4) are drawn in that frame, and restore undoes it for the rest of
      // the card.
      cairo_save(cr);
      cairo_translate(cr, 50, 52);
      cairo_rotate(cr, -0.5);
      roundedRect(cr, -4, -6, 8, 44, 2);
      outline(cr, rgb255(150, 100, 60));
      roundedRect(cr, -26, -30, 52, 26, 4);
      outline(cr, kSteel);
      cairo_move_to(cr, -10, -17);
      cairo_show_text(cr, "");
      cairo_restore(cr);
      break;
    case 54:  // SnakeHeart
      // The heart is drawn first so the snake's double stroke wraps over it. The snake's head
      // circle sits at the stroke's start, (24,30).
      heart(cr, 50, 56, 20, rgb255(120, 220, 100));
      cairo_new_path(cr);
      cairo_move_to(cr, 24, 30);
      cairo_curve_to(cr, 50, 10, 80, 40, 60, 60);
      cairo_curve_to(cr, 40, 80, 20, 60, 36, 50);
      setColour(cr, ink::nearBlack);
      cairo_set_line_width(cr, 8);
      cairo_stroke_preserve(cr);
      setColour(cr, rgb255(60, 150, 60));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      circle(cr, 24, 30, 5);
      outline(cr, rgb255(60, 150, 60));
      break;
    case 55:  // BaroqueStone: a misshapen pearl
      // The third curve returns to (30,40), so the outline is closed without close_path.
      cairo_new_path(cr);
      cairo_move_to(cr, 30, 40);
      cairo_curve_to(cr, 40, 18, 74, 26, 72, 44);
      cairo_curve_to(cr, 86, 56, 66, 84, 48, 76);
      cairo_curve_to(cr, 24, 80, 18, 56, 30, 40);
      outline(cr, rgb255(240, 210, 240));
      // The glow is drawn over the pearl as an off-centre highlight.
      glow(cr, 44, 42, 14, {1, 1, 1}, 0.8);
      break;
    case 56:  // Poison: a bubbling flask of venom
      drop(cr, 50, 56, 20, rgb255(150, 230, 80));
      // The skull is drawn small and dark on top of the drop.
      skull(cr, 50, 60, 9, rgb255(60, 30, 70));
      break;
    case 57:  // DragonBreath: a dragon's head breathing fire
      // The flame is on the left, then the head polygon pointing right is drawn over its right
      // side, then the horn and eye.
      flame(cr, 30, 62, 28, 40, kFire, kFireCore);
      cairo_new_path(cr);
      cairo_move_to(cr, 44, 48);
      cairo_line_to(cr, 68, 34);
      cairo_line_to(cr, 88, 40);
      cairo_line_to(cr, 84, 66);
      cairo_line_to(cr, 62, 64);
      cairo_line_to(cr, 46, 58);
      cairo_close_path(cr);
      outline(cr, rgb255(200, 60, 50));
      cairo_move_to(cr, 72, 34);
      cairo_line_to(cr, 80, 20);
      cairo_line_to(cr, 82, 36);
      cairo_close_path(cr);
      outline(cr, rgb255(240, 220, 180));
      circle(cr, 70, 44, 3);
      setColour(cr, rgb255(255, 230, 0));
      cairo_fill(cr);
      break;
    case 58:  // Matryoshka
      // Drawn from i=2 down to i=0, so the largest doll is painted last. The scale s is 1, 0.75
      // and 0.5 at x 30, 50 and 70. For i=2 that gives a body of 6.5 by 10 at y 68 and a head of r
      // 4 at y 41. The middle doll is blue and the other two red.
      for (int i = 2; i >= 0; --i) {
        const double x = 30 + i * 20, s = 1.0 - i * 0.25;
        ellipse(cr, x, 62 - (1 - s) * 12, 13 * s, 20 * s);
        outline(cr, i % 2 ? rgb255(60, 120, 200) : rgb255(220, 50, 50));
        circle(cr, x, 46 - (1 - s) * 10, 8 * s);
        outline(cr, ink::skin);
      }
      break;
    case 59:  // Dispel: a broken seal
      circle(cr, 50, 52, 26);
      outline(cr, rgb255(230, 200, 255));
      starPath(cr, 50, 52, 6, 22, 11);
      setColour(cr, kMagic);
      cairo_fill(cr);
      // The crack is a 6 px dark stroke under a 2.5 px white one, drawn across the ring and star.
      strokeLine(cr, 30, 30, 72, 76, ink::nearBlack, 6);
      strokeLine(cr, 30, 30, 72, 76, {1, 1, 1}, 2.5);
      break;
    case 60:  // SpiritStone: a glowing crystal with an AP "×2" aura
      glow(cr, 50, 52, 32, kMagic, 0.7);
      cairo_new_path(cr);
      cairo_move_to(cr, 50, 18);
      cairo_line_to(cr, 66, 44);
      cairo_line_to(cr, 58, 84);
      cairo_line_to(cr, 42, 84);
      cairo_line_to(cr, 34, 44);
      cairo_close_path(cr);
      outline(cr, rgb255(250, 150, 235));
      // A single centre facet runs from the apex at y 18 to the base at y 84.
      strokeLine(cr, 50, 18, 50, 84, rgb255(200, 80, 190), 1.5);
      break;
    case 61:  // Lifeline: a rope with a heart charm
      cairo_new_path(cr);
      // The rope is stroked 8 px dark under 5 px tan and ends at y 56, just above the heart
      // centred at y 68.
      cairo_move_to(cr, 50, 12);
      cairo_curve_to(cr, 40, 30, 60, 40, 50, 56);
      setColour(cr, ink::nearBlack);
      cairo_set_line_width(cr, 8);
      cairo_stroke_preserve(cr);
      setColour(cr, rgb255(220, 180, 110));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      heart(cr, 50, 68, 16, rgb255(255, 120, 140));
      break;
    case 62:  // TwilightOrb
      glow(cr, 50, 52, 34, rgb255(255, 150, 80), 0.6);
      orb(cr, 50, 52, 22, rgb255(200, 90, 160));
      crescent(cr, 52, 52, 9, rgb255(255, 220, 150));
      break;
    case 64:  // Salvage: a crane hook
      // The shank gets a 6 px dark stroke under a 3 px steel one.
      strokeLine(cr, 50, 10, 50, 44, ink::nearBlack, 6);
      strokeLine(cr, 50, 10, 50, 44, kSteel, 3);
      cairo_new_path(cr);
      // The arc runs from just above the right side through the bottom to past the left side. It
      // is stroked 10 px dark under 6 px steel.
      cairo_arc(cr, 44, 60, 16, -0.2, kPi * 1.1);
      setColour(cr, ink::nearBlack);
      cairo_set_line_width(cr, 10);
      cairo_stroke_preserve(cr);
      setColour(cr, kSteel);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      // The collar is drawn last so it covers the joint between the shank and the hook.
      roundedRect(cr, 40, 38, 20, 10, 3);
      outline(cr, kGold);
      break;
    default: break;
  }
}

}  // namespace assetgen
