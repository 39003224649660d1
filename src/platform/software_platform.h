// The part of the platform both backends share: pictures loaded with our own reader, every draw
// recorded in the frame log and replayed onto the 640 × 480 canvas, text from the glyph cache, and
// the two random streams. A backend adds the window or its stand-in, its audio face and input.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/frame_log.h"
#include "platform/glyph_cache.h"
#include "platform/image.h"
#include "platform/instance_lock.h"
#include "platform/platform.h"
#include "platform/platform_config.h"
#include "platform/random_stream.h"
#include "platform/row_cover.h"

namespace zalmoa {

class SoftwarePlatform : public Platform, public Video, public Input, public Clock {
 public:
  explicit SoftwarePlatform(PlatformConfig config);
  ~SoftwarePlatform() override;

  void Clear() override;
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

  int Random(int n) override;
  int CosmeticRandom(int n) override;

  // Both streams start again from this seed (decoration from a stream derived from it).
  void Reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  const FrameLog& frameLog() const { return log_; }
  FrameLog& frameLog() { return log_; }
  const PlatformConfig& config() const { return config_; }
  bool pictureLoaded(Sheet sheet) const { return images_[static_cast<int>(sheet)].valid(); }

  // Draws the recorded frame onto the canvas: black, then every op since the last clear.
  void RenderFrame();
  const Canvas& canvas() const { return *canvas_; }
  // The canvas as a PNG into a file opened for writing, which is closed afterwards. False, with the
  // reason in `why`, when it cannot be written whole (a full disk): the caller, who made the file,
  // removes it.
  bool WritePng(int fd, std::string& why);

  void PrepareText(std::string_view text, int pixelSize) override;
  // Every glyph prepared so far, for a platform that has no faces of its own.
  bool WriteGlyphAtlas(const char* path, std::string& error) {
    PreparePendingGlyphs();
    return glyphs_.WriteAtlas(path, error);
  }

 protected:
  bool AcquireSaveDirLock(std::string& why) { return !config_.lockSaveDir || lock_.Acquire(config_.saveDir, why); }
  void ReleaseSaveDirLock() { lock_.Release(); }
  bool OpenFonts();
  // Makes the glyphs of the texts PrepareText has noted since the last call.
  void PreparePendingGlyphs();
  // Text from an atlas instead of faces; the faces are then never looked for.
  bool LoadGlyphAtlas(const char* path, std::string& error);
  // The faces the game's text is drawn with, for what the window draws over the frame.
  GlyphCache& glyphCache() { return glyphs_; }
  std::string AssetPath(const char* file) const { return config_.assetDir + "/" + file; }

 private:
  ImageRegion RegionOf(Sheet sheet, int tile) const;
  ImageRegion DrawnPart(const DrawOp& op, int& x, int& y) const;
  bool FrameBeginsOpaque() const;
  // For every tile and box of the frame, the rows that later opaque draws do not paint over whole.
  void FindVisibleRows();
  void ReplayText(const DrawOp& op, std::string_view text, int fontSize);

  PlatformConfig config_;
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
  InstanceLock lock_;

  // The state the frame began with, so a replay starts where the game was.
  BlendMode blend_ = BlendMode::None;
  int blendParam_ = 255;
  int fontSize_ = 12;
  BlendMode blendAtClear_ = BlendMode::None;
  int blendParamAtClear_ = 255;
  int fontSizeAtClear_ = 12;

  std::array<std::uint8_t, kScreenWidth * 3> pngRow_{};

  std::uint64_t seed_ = 0;
  RandomStream rules_;
  RandomStream cosmetic_;
};

}  // namespace zalmoa
