#include "platform/software_video.h"

#include "platform/asset_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <vector>

namespace zalmoa {

SoftwareVideo::SoftwareVideo(AssetFiles& files, std::string fontFile, Presenter& presenter)
    : files_(files),
      fontFile_(std::move(fontFile)),
      presenter_(presenter),
      canvas_(std::make_unique<Canvas>()),
      cover_(std::make_unique<RowCover>()),
      visibleRows_(std::make_unique<std::array<RowSpan, FrameLog::kMaxOps>>()) {}

SoftwareVideo::~SoftwareVideo() = default;

void SoftwareVideo::Clear() {
  log_.Reset();
  blendAtClear_ = blend_;
  blendParamAtClear_ = blendParam_;
  fontSizeAtClear_ = fontSize_;
}

void SoftwareVideo::Flip() { presenter_.ShowFrame(); }

void SoftwareVideo::LoadPicture(Sheet sheet) {
  const char* file = layoutOf(sheet).file;
  if (!files_.Fetch(file)) return;
  const int index = static_cast<int>(sheet);
  Image& image = images_[index];
  std::vector<std::uint8_t>& opaque = opaqueRows_[index];
  std::vector<TilePart>& parts = tileParts_[index];
  opaque.clear();
  parts.clear();
  const bool loaded = LoadBmp(files_.PathOf(file).c_str(), image);
  files_.Release(file);  // the pixels are in memory now
  if (!loaded) return;
  // Tile by tile of those the grid holds, in the order RegionOf numbers them: the box around the
  // drawn pixels, then the rows of that box without a colour-key pixel.
  const SheetLayout& layout = layoutOf(sheet);
  const int tileW = layout.tileWidth ? layout.tileWidth : image.width;
  const int tileH = layout.tileWidth ? layout.tileHeight : image.height;
  const int tiles = layout.tileWidth ? layout.tiles : 1;
  opaque.assign(static_cast<std::size_t>(tiles) * tileH, 0);
  parts.assign(static_cast<std::size_t>(tiles), TilePart{});
  for (int tile = 0; tile < tiles; ++tile) {
    const int x = layout.tileWidth ? (tile % layout.columns) * tileW : 0;
    const int y = layout.tileWidth ? (tile / layout.columns) * tileH : 0;
    if (x + tileW > image.width || y + tileH > image.height) continue;
    const auto pixel = [&](int col, int row) {
      return image.pixels[static_cast<std::size_t>(y + row) * image.width + x + col];
    };
    int left = tileW, right = 0, top = tileH, bottom = 0;
    for (int row = 0; row < tileH; ++row)
      for (int col = 0; col < tileW; ++col)
        if (pixel(col, row) != 0) {
          left = std::min(left, col), right = std::max(right, col + 1);
          top = std::min(top, row), bottom = std::max(bottom, row + 1);
        }
    if (left >= right) continue;  // all colour key: nothing to draw
    std::uint8_t* flags = &opaque[static_cast<std::size_t>(tile) * tileH];
    for (int row = top; row < bottom; ++row) {
      bool full = true;
      for (int col = left; col < right && full; ++col) full = pixel(col, row) != 0;
      flags[row] = full;
    }
    parts[tile] = {{&image, x + left, y + top, right - left, bottom - top, flags + top}, left, top, tileW - right};
  }
}

ImageRegion SoftwareVideo::RegionOf(Sheet sheet, int tile) const {
  const SheetLayout& layout = layoutOf(sheet);
  const Image& image = images_[static_cast<int>(sheet)];
  if (!image.valid() || tile < 0 || tile >= layout.tiles) return {};
  if (layout.tileWidth == 0) return {&image, 0, 0, image.width, image.height};
  const int x = (tile % layout.columns) * layout.tileWidth;
  const int y = (tile / layout.columns) * layout.tileHeight;
  // A picture smaller than its grid leaves the tiles it cannot hold empty.
  if (x + layout.tileWidth > image.width || y + layout.tileHeight > image.height) return {};
  return {&image, x, y, layout.tileWidth, layout.tileHeight};
}

// A tile's pixels outside the box around its drawn ones are all colour key: a plain or mirrored
// draw of it reads and writes only that box, which lands at (x, y).
ImageRegion SoftwareVideo::DrawnPart(const DrawOp& op, int& x, int& y) const {
  const std::vector<TilePart>& parts = tileParts_[static_cast<int>(op.sheet)];
  if (op.tile < 0 || static_cast<std::size_t>(op.tile) >= parts.size()) return {};
  const TilePart& part = parts[static_cast<std::size_t>(op.tile)];
  x = op.x + (op.kind == DrawKind::Mirrored ? part.dxMirrored : part.dx);
  y = op.y + part.dy;
  return part.region;
}

void SoftwareVideo::SetBlend(BlendMode mode, int p) {
  blend_ = mode;
  blendParam_ = std::clamp(p, 0, 255);
  DrawOp op{};
  op.kind = DrawKind::Blend;
  op.blend = blend_;
  op.y = blendParam_;
  log_.Add(op);
}

void SoftwareVideo::DrawTile(int x, int y, Sheet sheet, int tile) {
  log_.Add({.kind = DrawKind::Tile, .sheet = sheet, .blend = blend_, .colour = {}, .tile = tile, .x = x, .y = y,
            .x2 = 0, .y2 = 0, .scale = 1.0, .angle = 0.0, .textOffset = 0, .textLength = 0});
}

void SoftwareVideo::DrawStretched(int x1, int y1, int x2, int y2, Sheet sheet, int tile) {
  log_.Add({.kind = DrawKind::Stretched, .sheet = sheet, .blend = blend_, .colour = {}, .tile = tile, .x = x1,
            .y = y1, .x2 = x2, .y2 = y2, .scale = 1.0, .angle = 0.0, .textOffset = 0, .textLength = 0});
}

void SoftwareVideo::DrawMirrored(int x, int y, Sheet sheet, int tile) {
  log_.Add({.kind = DrawKind::Mirrored, .sheet = sheet, .blend = blend_, .colour = {}, .tile = tile, .x = x,
            .y = y, .x2 = 0, .y2 = 0, .scale = 1.0, .angle = 0.0, .textOffset = 0, .textLength = 0});
}

void SoftwareVideo::DrawRotated(int cx, int cy, double scale, double angle, Sheet sheet, int tile) {
  log_.Add({.kind = DrawKind::Rotated, .sheet = sheet, .blend = blend_, .colour = {}, .tile = tile, .x = cx,
            .y = cy, .x2 = 0, .y2 = 0, .scale = scale, .angle = angle, .textOffset = 0, .textLength = 0});
}

void SoftwareVideo::DrawBox(int x1, int y1, int x2, int y2, Colour colour) {
  log_.Add({.kind = DrawKind::Box, .sheet = Sheet::A2, .blend = blend_, .colour = colour, .tile = 0, .x = x1,
            .y = y1, .x2 = x2, .y2 = y2, .scale = 1.0, .angle = 0.0, .textOffset = 0, .textLength = 0});
}

void SoftwareVideo::DrawText(int x, int y, std::string_view text, Colour colour) {
  DrawOp op{};
  op.kind = DrawKind::Text;
  op.blend = blend_;
  op.colour = colour;
  op.x = x;
  op.y = y;
  op.x2 = fontSize_;
  log_.AddText(op, text);
}

void SoftwareVideo::SetFontSize(int pixels) {
  fontSize_ = pixels;
  DrawOp op{};
  op.kind = DrawKind::FontSize;
  op.x = pixels;
  log_.Add(op);
}

// Stroke weight is left to the face: the game only ever asks for the one weight.
void SoftwareVideo::SetFontThickness(int) {}

bool SoftwareVideo::OpenFonts() {
  if (!fontsTried_) {
    fontsTried_ = true;
    // A FIFO or device named as the face would make the font library wait on it for ever.
    if (!fontFile_.empty() && !IsReadableRegularFile(fontFile_)) {
      std::fprintf(stderr, "zalmoa: %s is not a font file that can be read; using the default face\n",
                   fontFile_.c_str());
      glyphs_.Open("");
    } else {
      glyphs_.Open(fontFile_.c_str());
    }
  }
  return glyphs_.open();
}

bool SoftwareVideo::LoadGlyphAtlas(const char* path, std::string& error) {
  fontsTried_ = true;
  return glyphs_.LoadAtlas(path, error);
}

// Start-up's texts are noted here and their glyphs made together: in the window right after the
// loading bar's next picture is shown; headless, where most runs never draw, with the first picture
// that shows text. The text is copied: only start-up prepares, so nothing is allocated once the
// frames run.
void SoftwareVideo::PrepareText(std::string_view text, int pixelSize) {
  for (auto& [size, texts] : textsToPrepare_) {
    if (size == pixelSize) {
      texts.append(text);
      return;
    }
  }
  textsToPrepare_.emplace_back(pixelSize, std::string(text));
}

namespace {
bool HasText(const FrameLog& log) {
  for (int i = 0; i < log.size(); ++i)
    if (log.op(i).kind == DrawKind::Text) return true;
  return false;
}
}  // namespace

// Each glyph once, in the order of the code points: the bitmap face is a compressed file, read
// forwards cheaply but from its beginning again for every step back.
void SoftwareVideo::PreparePendingGlyphs() {
  if (textsToPrepare_.empty()) return;
  if (OpenFonts()) {
    std::vector<char32_t> codepoints;
    for (const auto& [size, texts] : textsToPrepare_) {
      codepoints.clear();
      for (std::size_t pos = 0; pos < texts.size();) codepoints.push_back(GlyphCache::DecodeUtf8(texts, pos));
      std::sort(codepoints.begin(), codepoints.end());
      codepoints.erase(std::unique(codepoints.begin(), codepoints.end()), codepoints.end());
      for (const char32_t c : codepoints) glyphs_.Find(c, size);
    }
  }
  textsToPrepare_.clear();
  textsToPrepare_.shrink_to_fit();
}

void SoftwareVideo::ReplayText(const DrawOp& op, std::string_view text, int fontSize) {
  if (!OpenFonts()) return;
  int penX = op.x;
  const int baseline = op.y + glyphs_.Ascent(fontSize);
  for (std::size_t pos = 0; pos < text.size();) {
    const Glyph* g = glyphs_.Find(GlyphCache::DecodeUtf8(text, pos), fontSize);
    if (!g) continue;
    canvas_->DrawMask(penX + g->left, baseline - g->top, glyphs_.coverage(*g), g->width, g->height, g->width,
                      op.colour);
    penX += g->advance;
  }
}

// True when the first thing the frame draws is an opaque box over the whole screen (the battle's
// sky): black under it would never show, so the clear can be left out.
bool SoftwareVideo::FrameBeginsOpaque() const {
  BlendMode blend = blendAtClear_;
  for (int i = 0; i < log_.size(); ++i) {
    const DrawOp& op = log_.op(i);
    if (op.kind == DrawKind::Blend) blend = op.blend;
    if (op.kind == DrawKind::Blend || op.kind == DrawKind::FontSize) continue;
    return op.kind == DrawKind::Box && blend == BlendMode::None && std::min(op.x, op.x2) <= 0 &&
           std::min(op.y, op.y2) <= 0 && std::max(op.x, op.x2) >= kScreenWidth && std::max(op.y, op.y2) >= kScreenHeight;
  }
  return false;
}

// Walks the frame backwards: each tile and box keeps the rows that no later draw paints over whole
// with opaque pixels, then adds the rows it paints that way itself. A tile counts where its row has
// no colour-key pixel and it is drawn unblended; a box where it is drawn unblended. Everything else
// keeps all its rows and covers nothing.
void SoftwareVideo::FindVisibleRows() {
  RowCover& cover = *cover_;
  std::array<RowSpan, FrameLog::kMaxOps>& visible = *visibleRows_;
  cover.Reset();
  for (int i = log_.size() - 1; i >= 0; --i) {
    const DrawOp& op = log_.op(i);
    visible[i] = {0, kScreenHeight};
    if (op.kind == DrawKind::Tile || op.kind == DrawKind::Mirrored) {
      int x = 0, y = 0;
      const ImageRegion region = DrawnPart(op, x, y);
      if (!region.valid()) continue;
      const int x0 = std::max(0, x), x1 = std::min(kScreenWidth, x + region.width);
      const RowSpan rows = cover.Visible(x0, x1, std::max(0, y), std::min(kScreenHeight, y + region.height));
      visible[i] = rows;
      if (op.blend == BlendMode::None && region.opaqueRows && rows.top < rows.bottom)
        cover.Cover(x0, x1, rows.top, rows.bottom, region.opaqueRows + (rows.top - y));
    } else if (op.kind == DrawKind::Box) {
      const int x0 = std::max(0, std::min(op.x, op.x2)), x1 = std::min(kScreenWidth, std::max(op.x, op.x2));
      const RowSpan rows = cover.Visible(x0, x1, std::max(0, std::min(op.y, op.y2)),
                                         std::min(kScreenHeight, std::max(op.y, op.y2)));
      visible[i] = rows;
      if (op.blend == BlendMode::None) cover.Cover(x0, x1, rows.top, rows.bottom);
    }
  }
}

void SoftwareVideo::RenderFrame() {
  // Text in this picture needs start-up's glyphs now; otherwise they may wait (see Flip in the window).
  if (!textsToPrepare_.empty() && HasText(log_)) PreparePendingGlyphs();
  Canvas& c = *canvas_;
  if (!FrameBeginsOpaque()) c.Clear();
  FindVisibleRows();
  c.SetBlend(blendAtClear_, blendParamAtClear_);
  for (int i = 0; i < log_.size(); ++i) {
    const DrawOp& op = log_.op(i);
    const RowSpan rows = (*visibleRows_)[i];
    c.ClipRows(rows.top, rows.bottom);
    switch (op.kind) {
      case DrawKind::Blend: c.SetBlend(op.blend, op.y); break;
      case DrawKind::FontSize: break;  // each text op carries its own size
      case DrawKind::Tile:
      case DrawKind::Mirrored: {
        int x = 0, y = 0;
        const ImageRegion region = DrawnPart(op, x, y);
        c.DrawRegion(x, y, region, op.kind == DrawKind::Mirrored);
        break;
      }
      case DrawKind::Stretched: c.DrawStretched(op.x, op.y, op.x2, op.y2, RegionOf(op.sheet, op.tile)); break;
      case DrawKind::Rotated: c.DrawRotated(op.x, op.y, op.scale, op.angle, RegionOf(op.sheet, op.tile)); break;
      case DrawKind::Box: c.DrawBox(op.x, op.y, op.x2, op.y2, op.colour); break;
      case DrawKind::Text: ReplayText(op, log_.text(op), op.x2); break;
    }
  }
  c.ClipRows(0, kScreenHeight);
}

}  // namespace zalmoa
