// Sheet a2's loading-screen pieces: the "NOW LOADING" label (56-58) and the
// bar (66 left cap, 67 empty, 76 half, 77 full, 68 right cap), all 50x50.
#include "asset_pack.h"
#include "paint/lettering.h"
#include "paint/paint.h"

namespace assetgen {
namespace {

// The groove sits at the same height in every bar piece so they join seamlessly.
constexpr double kGrooveTop = 17, kGrooveBottom = 33;

void groove(cairo_t* cr, double x0, double x1) {
  cairo_rectangle(cr, x0, kGrooveTop - 3, x1 - x0, kGrooveBottom - kGrooveTop + 6);
  fillVertical(cr, kGrooveTop - 3, kGrooveBottom + 3, rgb255(200, 170, 90), rgb255(110, 80, 30));
  cairo_rectangle(cr, x0, kGrooveTop, x1 - x0, kGrooveBottom - kGrooveTop);
  fillVertical(cr, kGrooveTop, kGrooveBottom, rgb255(14, 16, 30), rgb255(36, 40, 70));
}

void filling(cairo_t* cr, double x0, double x1) {
  cairo_rectangle(cr, x0, kGrooveTop + 2, x1 - x0, kGrooveBottom - kGrooveTop - 4);
  fillVertical(cr, kGrooveTop + 2, kGrooveBottom - 2, rgb255(190, 250, 255), rgb255(40, 150, 230));
  setColour(cr, {1, 1, 1}, 0.6);
  cairo_rectangle(cr, x0, kGrooveTop + 3, x1 - x0, 2);
  cairo_fill(cr);
}

void endCap(cairo_t* cr, bool left) {
  const double gx = left ? 20 : 30;  // the cap's gem centre
  groove(cr, left ? gx : 0, left ? 50 : gx);
  cairo_new_path(cr);
  circle(cr, gx, 25, 15);
  fillVertical(cr, 10, 40, rgb255(250, 220, 130), rgb255(120, 80, 25), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  orb(cr, gx, 25, 9, rgb255(60, 170, 240));
}

}  // namespace

void drawLoadingLabel(Sheet& a2) {
  {
    Tile t(a2, 56, 3, 1);  // one label cut into three 50 px pieces
    gradientText(t, "NOW LOADING", 75, 26, Face::Title, 17, ink::paleGold, rgb255(200, 130, 40), ink::nearBlack, 2);
  }
  {
    Tile t(a2, 66);
    endCap(t, true);
  }
  {
    Tile t(a2, 68);
    endCap(t, false);
  }
  {
    Tile t(a2, 67);
    groove(t, 0, 50);
  }
  {
    Tile t(a2, 76);
    groove(t, 0, 50);
    filling(t, 0, 25);
    glow(t, 25, 25, 10, rgb255(200, 250, 255), 0.9);
  }
  {
    Tile t(a2, 77);
    groove(t, 0, 50);
    filling(t, 0, 50);
  }
}

}  // namespace assetgen
