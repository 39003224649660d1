// Sheet d's frames: the skill-box column panels (87, 88, 91, 96, 97, 98) and
// the result-screen row frames (82, 92-95).
#include "asset_pack.h"
#include "paint/paint.h"

namespace assetgen {
namespace {

// One column panel is 135 x 345 px; each piece shows its window of it. Only
// 124 px of width belong to a column: the next column's panel, drawn later,
// starts there. So a panel paints x 0-124 only, with its border on the left, top
// and bottom; the next panel's left border closes it, and the last one ends at
// the screen's edge. The body is the night blue of the column windows, so the
// names, counts and new marks read as they do in battle.
constexpr double kPanelW = 135, kPanelH = 345, kPanelShown = 125;

void panel(cairo_t* cr, double pieceX, double pieceY) {
  cairo_translate(cr, -pieceX, -pieceY);
  cairo_rectangle(cr, 0, 0, kPanelShown, kPanelH);
  cairo_clip(cr);
  roundedRect(cr, 3, 3, kPanelW + 20, kPanelH - 6, 10);
  setColour(cr, rgb255(12, 14, 34));
  cairo_fill_preserve(cr);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  setColour(cr, rgb255(214, 186, 110));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A dark seam where the next panel's border begins.
  cairo_rectangle(cr, kPanelShown - 1, 5, 1, kPanelH - 10);
  setColour(cr, ink::nearBlack);
  cairo_fill(cr);
}

// The row frame spans 580 px: a window for the 75x75 picture (left clear)
// and a plaque behind the name and description.
constexpr double kRowW = 580;

void rowFrame(cairo_t* cr, double pieceX) {
  cairo_translate(cr, -pieceX, 0);
  // Gold rails round the picture window, outside it.
  cairo_rectangle(cr, 78, 0, 4, 75);
  fillAndOutline(cr, ink::gold, ink::nearBlack, 1);
  roundedRect(cr, 85, 2, kRowW - 87, 71, 8);
  fillVertical(cr, 2, 73, rgb255(40, 50, 96), rgb255(18, 22, 50), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  setColour(cr, rgb255(214, 186, 110));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  strokeLine(cr, 195, 10, 195, 66, rgb255(120, 110, 90), 1.5);  // between name and description
}

}  // namespace

void drawPanels(Sheet& d) {
  const struct { int tile; double x, y; } pieces[] = {
      {87, 0, 0}, {88, 100, 0}, {97, 0, 120}, {98, 100, 120}, {91, 0, kPanelH - 100}, {96, 100, kPanelH - 100}};
  for (const auto& p : pieces) {
    Tile t(d, p.tile);
    panel(t, p.x, p.y);
  }
  const struct { int tile; double x; } rows[] = {{82, 0}, {92, 80}, {93, 180}, {94, 280}, {95, 480}};
  for (const auto& r : rows) {
    Tile t(d, r.tile);
    rowFrame(t, r.x);
  }
}

}  // namespace assetgen
