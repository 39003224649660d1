// Review sheets: every picture enlarged on a checkerboard (where the colour
// key shows through) with a grid and tile numbers, plus the named skill cards.
#include <algorithm>
#include <string>

#include "asset_pack.h"
#include "catalogue/skill_catalogue.h"
#include "paint/lettering.h"
#include "paint/paint.h"

namespace assetgen {
namespace {

// The sheet as the game would show it: key colour -> checker, additive tiles added on navy.
cairo_surface_t* asDisplayed(const Sheet& s) {
  // Built from the keyed bytes, so the preview shows exactly the colours the game would receive.
  const std::vector<std::uint8_t> rgb = s.keyedRgb();
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.width(), s.height());
  // The flush before direct writes and the mark_dirty at the end bracket the raw pixel access, as
  // Cairo requires.
  cairo_surface_flush(out);
  unsigned char* data = cairo_image_surface_get_data(out);
  const int stride = cairo_image_surface_get_stride(out);
  for (int y = 0; y < s.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < s.width(); ++x) {
      const std::uint8_t* p = &rgb[(static_cast<size_t>(y) * s.width() + x) * 3];
      const int tile = (y / s.tileHeight()) * s.columns() + x / s.tileWidth();
      int r = p[0], g = p[1], b = p[2];
      // Non-keyed tiles are previewed as if added onto a navy background: (250,10,0) becomes
      // (255,28,40), each channel capped at 255.
      if (s.blendOf(tile) != TileBlend::Keyed) {
        r = std::min(255, r + 14);
        g = std::min(255, g + 18);
        b = std::min(255, b + 40);
      } else if (r == 0 && g == 0 && b == 0) {
        const bool odd = ((x / 4) + (y / 4)) % 2;
        r = odd ? 96 : 120;
        g = odd ? 112 : 136;
        b = odd ? 140 : 164;
      }
      row[x] = (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
    }
  }
  cairo_surface_mark_dirty(out);
  return out;
}

void writeSheet(const Sheet& s, const std::string& path) {
  // Integer enlargement that brings tiles to about 100 pixels: tileWidth 32 gives 3, while 100 or
  // wider gives 1.
  const int scale = std::max(1, 100 / s.tileWidth());
  cairo_surface_t* shown = asDisplayed(s);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.width() * scale, s.height() * scale);
  cairo_t* cr = cairo_create(out);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, shown, 0, 0);
  // Nearest-neighbour filtering keeps every source pixel a sharp square instead of blurring it.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  // The matrix is reset so the grid and labels are drawn in output pixels rather than in enlarged
  // ones.
  cairo_identity_matrix(cr);
  const double tw = s.tileWidth() * scale, th = s.tileHeight() * scale;
  // Sheets with a single tile get neither a grid nor tile numbers.
  if (s.tileCount() > 1) {
    setColour(cr, rgb255(255, 0, 255), 0.5);
    cairo_set_line_width(cr, 1);
    for (int c = 1; c < s.columns(); ++c) {
      // The +0.5 centres each 1-pixel line on a pixel column so it renders crisp instead of spread
      // across two.
      cairo_move_to(cr, c * tw + 0.5, 0);
      cairo_line_to(cr, c * tw + 0.5, s.height() * scale);
    }
    for (int r = 1; r < s.rows(); ++r) {
      cairo_move_to(cr, 0, r * th + 0.5);
      cairo_line_to(cr, s.width() * scale, r * th + 0.5);
    }
    cairo_stroke(cr);
    useFace(cr, Face::Sans, 10);
    for (int k = 0; k < s.tileCount(); ++k) {
      const double x = (k % s.columns()) * tw, y = (k / s.columns()) * th;
      std::string label = std::to_string(k);
      // The "+" marks tiles that are not keyed, matching the navy treatment in asDisplayed.
      if (s.blendOf(k) != TileBlend::Keyed) label += "+";
      setColour(cr, {0, 0, 0}, 0.6);
      // The backing box grows by 7 pixels per character of the label.
      cairo_rectangle(cr, x + 1, y + 1, 8 + 7 * static_cast<double>(label.size()), 12);
      cairo_fill(cr);
      setColour(cr, rgb255(255, 255, 120));
      cairo_move_to(cr, x + 3, y + 11);
      cairo_show_text(cr, label.c_str());
    }
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(out, path.c_str());
  cairo_surface_destroy(out);
  cairo_surface_destroy(shown);
}

void writeSkillCards(const Sheet& b, const std::string& path) {
  cairo_surface_t* shown = asDisplayed(b);
  const int cell = 120, cols = 8;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell, 8 * (cell + 10));
  cairo_t* cr = cairo_create(out);
  setColour(cr, rgb255(40, 44, 56));
  cairo_paint(cr);
  // Skill ids start at 1, so each card's position is worked out from id - 1.
  for (int id = 1; id <= zalmoa::kSkillCount; ++id) {
    const int x = ((id - 1) % cols) * cell, y = ((id - 1) / cols) * (cell + 10);
    const int tile = zalmoa::pictureOf(id);
    // The whole displayed sheet is offset so that this skill's 100x100 picture lands at (x+10,
    // y+4); with 4 columns, tile 5 (column 1, row 1) is shifted left and up by 100.
    cairo_set_source_surface(cr, shown, x + 10 - (tile % b.columns()) * 100.0, y + 4 - (tile / b.columns()) * 100.0);
    // The rectangle limits the copy to that one picture.
    cairo_rectangle(cr, x + 10, y + 4, 100, 100);
    cairo_fill(cr);
    useFace(cr, Face::Gothic, 11);
    const std::string label = std::to_string(id) + " " + std::string(zalmoa::nameOf(id));
    setColour(cr, {1, 1, 1});
    // The label's baseline at y+120 puts it below the card, inside the extra 10 pixels of each
    // row.
    cairo_move_to(cr, x + 8, y + 120);
    cairo_show_text(cr, label.c_str());
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(out, path.c_str());
  cairo_surface_destroy(out);
  cairo_surface_destroy(shown);
}

}  // namespace

void writeContactSheets(const Pictures& p, const std::string& dir) {
  for (const Sheet* s : p.all()) {
    // Drops the last four characters of the file name, so a name like x.abc produces x.png.
    const std::string base = s->fileName().substr(0, s->fileName().size() - 4);
    writeSheet(*s, dir + "/" + base + ".png");
  }
  writeSkillCards(p.b, dir + "/skill_cards.png");
}

}  // namespace assetgen
