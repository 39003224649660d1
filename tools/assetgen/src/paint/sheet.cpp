/*
 * Sheet owns an ARGB32 surface sized columns x tileWidth by rows x tileHeight, together with a
 * blend mode for each tile that starts as Keyed. A Tile opens a Cairo context on that surface,
 * moved to and clipped around one tile or a block of tiles, and writes its blend into the sheet
 * for every tile it covers, so the last Tile opened on a tile decides how that tile is flattened.
 * After drawing, keyedRgb reads the surface and turns each pixel into three bytes according to its
 * tile's blend.
 */
#include "paint/sheet.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

Sheet::Sheet(std::string fileName, int columns, int rows, int tileWidth, int tileHeight)
    : fileName_(std::move(fileName)),
      columns_(columns),
      rows_(rows),
      tileWidth_(tileWidth),
      tileHeight_(tileHeight),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * tileWidth, rows * tileHeight)),
      blends_(static_cast<size_t>(columns * rows), TileBlend::Keyed) {
  // Cairo reports a failed image surface through its status rather than a null pointer, so the
  // status is checked here.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo surface");
}

Sheet::~Sheet() { cairo_surface_destroy(surface_); }

// at() throws std::out_of_range for a tile index outside the grid.
void Sheet::setBlend(int tile, TileBlend blend) { blends_.at(static_cast<size_t>(tile)) = blend; }

std::vector<std::uint8_t> Sheet::keyedRgb() const {
  // The flush makes sure pending drawing has reached the image memory before it is read directly.
  cairo_surface_flush(surface_);
  const int w = width(), h = height();
  const int stride = cairo_image_surface_get_stride(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  std::vector<std::uint8_t> out(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      // Each ARGB32 pixel is one native 32-bit word with alpha in the top byte and premultiplied
      // red, green and blue below it.
      const std::uint32_t p = row[x];
      const int a = static_cast<int>(p >> 24);
      int r = static_cast<int>((p >> 16) & 255), g = static_cast<int>((p >> 8) & 255), b = static_cast<int>(p & 255);
      // Finds the tile from the pixel position, so each pixel is flattened by the blend of the
      // tile it lies in.
      const int tile = (y / tileHeight_) * columns_ + x / tileWidth_;
      if (blends_[static_cast<size_t>(tile)] == TileBlend::Keyed) {
        // Soft edges are thresholded: anything under half alpha becomes the black colour key, and
        // the rest becomes fully opaque.
        if (a < 128) {
          r = g = b = 0;
        } else {
          // Undoes premultiplication with rounding: r 64 at alpha 128 gives (64 x 255 + 64) / 128
          // = 128; min keeps the result within 255.
          r = std::min(255, (r * 255 + a / 2) / a);
          g = std::min(255, (g * 255 + a / 2) / a);
          b = std::min(255, (b * 255 + a / 2) / a);
          // An opaque pixel this dark would read as the key, so it is lifted: (3,5,7) becomes
          // (8,8,8); if any one channel is 8 or more, the pixel is left unchanged.
          if (r < 8 && g < 8 && b < 8) r = g = b = 8;
        }
      }
      // Additive tiles keep the premultiplied colour: that is the tile composed on black.
      std::uint8_t* o = &out[(static_cast<size_t>(y) * w + x) * 3];
      o[0] = static_cast<std::uint8_t>(r);
      o[1] = static_cast<std::uint8_t>(g);
      o[2] = static_cast<std::uint8_t>(b);
    }
  }
  return out;
}

Tile::Tile(Sheet& sheet, int tile, TileBlend blend) : Tile(sheet, tile, 1, 1, blend) {}

Tile::Tile(Sheet& sheet, int tile, int spanColumns, int spanRows, TileBlend blend)
    : cr_(cairo_create(sheet.surface())),
      w_(sheet.tileWidth() * spanColumns),
      h_(sheet.tileHeight() * spanRows) {
  // This is the column and row of the block's top-left tile.
  const int col = tile % sheet.columns(), row = tile / sheet.columns();
  // The block must fit within the right and bottom edges; a tile index past the last row is also
  // rejected by the row check.
  if (tile < 0 || col + spanColumns > sheet.columns() || row + spanRows > sheet.rows()) {
    throw std::out_of_range("tile " + std::to_string(tile) + " of " + sheet.fileName());
  }
  // Every tile the block covers is given the same blend, so keyedRgb flattens the whole picture
  // the same way.
  for (int r = 0; r < spanRows; ++r)
    for (int c = 0; c < spanColumns; ++c) sheet.setBlend(tile + r * sheet.columns() + c, blend);
  // Moving the origin lets the drawing code work in tile-local coordinates, and the clip keeps
  // anything drawn past the edge out of neighbouring tiles.
  cairo_translate(cr_, col * sheet.tileWidth(), row * sheet.tileHeight());
  cairo_rectangle(cr_, 0, 0, w_, h_);
  cairo_clip(cr_);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  // Grey antialiasing keeps glyph edges free of subpixel colour fringes, so only coverage goes
  // into alpha.
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr_, fo);
  cairo_font_options_destroy(fo);
}

Tile::~Tile() { cairo_destroy(cr_); }

}  // namespace assetgen
