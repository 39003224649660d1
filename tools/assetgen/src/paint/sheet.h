// A picture being drawn: a grid of equal tiles on one Cairo ARGB surface,
// turned into the game's colour-keyed 24-bit pixels when written out.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// How the game draws a tile decides how its soft edges are flattened.
enum class TileBlend {
  Keyed,     // normal blend with black as the colour key: alpha is thresholded
  Additive,  // drawn additively: composed on black, brightness is strength
};

class Sheet {
 public:
  Sheet(std::string fileName, int columns, int rows, int tileWidth, int tileHeight);
  ~Sheet();
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  const std::string& fileName() const { return fileName_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int tileWidth() const { return tileWidth_; }
  int tileHeight() const { return tileHeight_; }
  int width() const { return columns_ * tileWidth_; }
  int height() const { return rows_ * tileHeight_; }
  int tileCount() const { return columns_ * rows_; }
  cairo_surface_t* surface() const { return surface_; }

  void setBlend(int tile, TileBlend blend);
  TileBlend blendOf(int tile) const { return blends_.at(static_cast<size_t>(tile)); }

  // Top-down rows of r,g,b bytes as the game will see them: exact black is
  // transparent, anything meant to be opaque is at least (8,8,8).
  std::vector<std::uint8_t> keyedRgb() const;

 private:
  std::string fileName_;
  int columns_, rows_, tileWidth_, tileHeight_;
  cairo_surface_t* surface_;
  std::vector<TileBlend> blends_;
};

// A Cairo context clipped to one tile, with the origin at the tile's top-left.
class Tile {
 public:
  Tile(Sheet& sheet, int tile, TileBlend blend = TileBlend::Keyed);
  // A block of spanColumns x spanRows tiles drawn as one picture (e.g. a label cut into pieces).
  Tile(Sheet& sheet, int tile, int spanColumns, int spanRows, TileBlend blend = TileBlend::Keyed);
  ~Tile();
  Tile(const Tile&) = delete;
  Tile& operator=(const Tile&) = delete;
  operator cairo_t*() const { return cr_; }
  cairo_t* cr() const { return cr_; }
  double w() const { return w_; }
  double h() const { return h_; }

 private:
  cairo_t* cr_;
  double w_, h_;
};

}  // namespace assetgen
