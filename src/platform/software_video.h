// The video face every backend draws with: pictures loaded with our own reader, every draw
// recorded in the frame log and replayed onto the 640 × 480 canvas, text from the glyph cache. What
// becomes of a finished frame is the backend's: its presenter shows the canvas in the window or the
// page, or keeps it for whoever asks (headless).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/asset_files.h"
#include "platform/canvas.h"
#include "platform/frame_log.h"
#include "platform/glyph_cache.h"
#include "platform/image.h"
#include "platform/row_cover.h"
#include "platform/video.h"

namespace zalmoa {

// What a backend does when the game flips a frame: shows it (rendering it first), or not, and ends
// its own frame (pacing, input).
class Presenter {
 public:
  virtual void ShowFrame() = 0;

 protected:
  ~Presenter() = default;
};

class SoftwareVideo final : public Video {
 public:
  // `fontFile`: the outline face to draw text with; empty: fontconfig chooses.
  SoftwareVideo(AssetFiles& files, std::string fontFile, Presenter& presenter);
  ~SoftwareVideo() override;

  void Clear() override;
  // Hands the frame to the presenter.
  void Flip() override;
  void LoadPicture(Sheet sheet) override;

  void SetBlend(BlendMode mode, int p) override;
  void DrawTile(int x, int y, Sheet sheet, int tile) override;
  void DrawStretched(int x1, int y1, int x2, int y2, Sheet sheet, int tile) override;
  void DrawMirrored(int x, int y, Sheet sheet, int tile) override;
  void DrawRotated(int cx, int cy, double scale, double angle, Sheet sheet, int tile) override;
  void DrawBox(int x1, int y1, int x2, int y2, Colour colour) override;
  void DrawText(int x, int y, std::string_view text, Colour colour) override;
  void SetFontSize(int pixels) override;
  void SetFontThickness(int weight) override;
  void PrepareText(std::string_view text, int pixelSize) override;

  // What the game asked since the last clear. The silent audio face notes its sounds here too.
  const FrameLog& frameLog() const { return log_; }
  FrameLog& frameLog() { return log_; }

  // Draws the recorded frame onto the canvas: black, then every op since the last clear.
  void RenderFrame();
  const Canvas& canvas() const { return *canvas_; }
  // The canvas as a PNG into a file opened for writing, which is closed afterwards. False, with the
  // reason in `why`, when it cannot be written whole (a full disk): the caller, who made the file,
  // removes it.
  bool WritePng(int fd, std::string& why);

  bool OpenFonts();
  // Makes the glyphs of the texts PrepareText has noted since the last call.
  void PreparePendingGlyphs();
  // Text from an atlas instead of faces; the faces are then never looked for.
  bool LoadGlyphAtlas(const char* path, std::string& error);
  // Every glyph prepared so far, for a platform that has no faces of its own.
  bool WriteGlyphAtlas(const char* path, std::string& error) {
    PreparePendingGlyphs();
    return glyphs_.WriteAtlas(path, error);
  }
  // The faces the game's text is drawn with, for what the window draws over the frame.
  GlyphCache& glyphCache() { return glyphs_; }

 private:
  ImageRegion RegionOf(Sheet sheet, int tile) const;
  ImageRegion DrawnPart(const DrawOp& op, int& x, int& y) const;
  bool FrameBeginsOpaque() const;
  // For every tile and box of the frame, the rows that later opaque draws do not paint over whole.
  void FindVisibleRows();
  void ReplayText(const DrawOp& op, std::string_view text, int fontSize);

  AssetFiles& files_;
  std::string fontFile_;
  Presenter& presenter_;
  std::array<Image, kSheetCount> images_;
  // What loading a sheet learns of each tile (a single picture is tile 0): the box around its
  // pixels that are not the colour key, and a flag for every row of the tile, set where the row has
  // no colour-key pixel inside that box (row by row, tile after tile).
  struct TilePart {
    ImageRegion region;   // the box, with its row flags; invalid for a tile that is all colour key
    int dx = 0, dy = 0;   // where the box lies in the tile
    int dxMirrored = 0;   // and in the tile turned left to right
  };
  std::array<std::vector<TilePart>, kSheetCount> tileParts_;
  std::array<std::vector<std::uint8_t>, kSheetCount> opaqueRows_;
  FrameLog log_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<RowCover> cover_;
  std::unique_ptr<std::array<RowSpan, FrameLog::kMaxOps>> visibleRows_;
  GlyphCache glyphs_;
  std::vector<std::pair<int, std::string>> textsToPrepare_;  // pixel size, texts of that size run together
  bool fontsTried_ = false;

  // The state the frame began with, so a replay starts where the game was.
  BlendMode blend_ = BlendMode::None;
  int blendParam_ = 255;
  int fontSize_ = 12;
  BlendMode blendAtClear_ = BlendMode::None;
  int blendParamAtClear_ = 255;
  int fontSizeAtClear_ = 12;

  std::array<std::uint8_t, kScreenWidth * 3> pngRow_{};
};

}  // namespace zalmoa
