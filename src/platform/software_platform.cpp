#include "platform/software_platform.h"

#include "platform/asset_check.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <vector>

namespace zalmoa {

SoftwarePlatform::SoftwarePlatform(PlatformConfig config)
    : config_(std::move(config)), canvas_(std::make_unique<Canvas>()) {
  Reseed(config_.seed);
}

void SoftwarePlatform::Reseed(std::uint64_t seed) {
  seed_ = seed;
  rules_.Reseed(seed);
  cosmetic_.Reseed(seed ^ 0xC05E71Cull);
}

SoftwarePlatform::~SoftwarePlatform() = default;

void SoftwarePlatform::Clear() {
  log_.Reset();
  blendAtClear_ = blend_;
  blendParamAtClear_ = blendParam_;
  fontSizeAtClear_ = fontSize_;
}

void SoftwarePlatform::LoadPicture(Sheet sheet) {
  LoadBmp(AssetPath(layoutOf(sheet).file).c_str(), images_[static_cast<int>(sheet)]);
}

ImageRegion SoftwarePlatform::RegionOf(Sheet sheet, int tile) const {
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

void SoftwarePlatform::SetBlend(BlendMode mode, int p) {
  blend_ = mode;
  blendParam_ = std::clamp(p, 0, 255);
  DrawOp op{};
  op.kind = DrawKind::Blend;
  op.blend = blend_;
  op.y = blendParam_;
  log_.Add(op);
}

void SoftwarePlatform::DrawTile(int x, int y, Sheet sheet, int tile) {
  log_.Add({.kind = DrawKind::Tile, .sheet = sheet, .blend = blend_, .colour = {}, .tile = tile, .x = x, .y = y,
            .x2 = 0, .y2 = 0, .scale = 1.0, .angle = 0.0, .textOffset = 0, .textLength = 0});
}

void SoftwarePlatform::DrawStretched(int x1, int y1, int x2, int y2, Sheet sheet, int tile) {
  log_.Add({.kind = DrawKind::Stretched, .sheet = sheet, .blend = blend_, .colour = {}, .tile = tile, .x = x1,
            .y = y1, .x2 = x2, .y2 = y2, .scale = 1.0, .angle = 0.0, .textOffset = 0, .textLength = 0});
}

void SoftwarePlatform::DrawMirrored(int x, int y, Sheet sheet, int tile) {
  log_.Add({.kind = DrawKind::Mirrored, .sheet = sheet, .blend = blend_, .colour = {}, .tile = tile, .x = x,
            .y = y, .x2 = 0, .y2 = 0, .scale = 1.0, .angle = 0.0, .textOffset = 0, .textLength = 0});
}

void SoftwarePlatform::DrawRotated(int cx, int cy, double scale, double angle, Sheet sheet, int tile) {
  log_.Add({.kind = DrawKind::Rotated, .sheet = sheet, .blend = blend_, .colour = {}, .tile = tile, .x = cx,
            .y = cy, .x2 = 0, .y2 = 0, .scale = scale, .angle = angle, .textOffset = 0, .textLength = 0});
}

void SoftwarePlatform::DrawBox(int x1, int y1, int x2, int y2, Colour colour) {
  log_.Add({.kind = DrawKind::Box, .sheet = Sheet::A2, .blend = blend_, .colour = colour, .tile = 0, .x = x1,
            .y = y1, .x2 = x2, .y2 = y2, .scale = 1.0, .angle = 0.0, .textOffset = 0, .textLength = 0});
}

void SoftwarePlatform::DrawText(int x, int y, std::string_view text, Colour colour) {
  DrawOp op{};
  op.kind = DrawKind::Text;
  op.blend = blend_;
  op.colour = colour;
  op.x = x;
  op.y = y;
  op.x2 = fontSize_;
  log_.AddText(op, text);
}

void SoftwarePlatform::SetFontSize(int pixels) {
  fontSize_ = pixels;
  DrawOp op{};
  op.kind = DrawKind::FontSize;
  op.x = pixels;
  log_.Add(op);
}

// Stroke weight is left to the face: the game only ever asks for the one weight.
void SoftwarePlatform::SetFontThickness(int) {}

void SoftwarePlatform::PlaySound(Sound sound) {
  log_.AddSound(sound);
  StartSound(sound);
}

int SoftwarePlatform::Random(int n) { return rules_.UpTo(n); }
int SoftwarePlatform::CosmeticRandom(int n) { return cosmetic_.UpTo(n); }

bool SoftwarePlatform::OpenFonts() {
  if (!fontsTried_) {
    fontsTried_ = true;
    // A FIFO or device named as the face would make the font library wait on it for ever.
    if (!config_.fontFile.empty() && !IsReadableRegularFile(config_.fontFile)) {
      std::fprintf(stderr, "zalmoa: %s is not a font file that can be read; using the default face\n",
                   config_.fontFile.c_str());
      glyphs_.Open("");
    } else {
      glyphs_.Open(config_.fontFile.c_str());
    }
  }
  return glyphs_.open();
}

void SoftwarePlatform::PrepareText(std::string_view text, int pixelSize) {
  if (OpenFonts()) glyphs_.Prepare(text, pixelSize);
}

void SoftwarePlatform::ReplayText(const DrawOp& op, std::string_view text, int fontSize) {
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

void SoftwarePlatform::DrawNotice(std::string_view text) {
  constexpr int kSize = 12, kMargin = 8, kPad = 4;
  if (text.empty() || !OpenFonts()) return;
  int width = 0;
  for (std::size_t pos = 0; pos < text.size();)
    if (const Glyph* g = glyphs_.Find(GlyphCache::DecodeUtf8(text, pos), kSize)) width += g->advance;
  const int bottom = kScreenHeight - kMargin;
  const int top = bottom - kSize - 2 * kPad;
  Canvas& c = *canvas_;
  c.SetBlend(BlendMode::None, 255);
  c.DrawBox(kMargin, top, kMargin + width + 2 * kPad, bottom, {24, 24, 24});
  DrawOp op{};
  op.x = kMargin + kPad;
  op.y = top + kPad;
  op.colour = {255, 255, 255};
  ReplayText(op, text, kSize);
}

void SoftwarePlatform::RenderFrame() {
  Canvas& c = *canvas_;
  c.Clear();
  c.SetBlend(blendAtClear_, blendParamAtClear_);
  for (int i = 0; i < log_.size(); ++i) {
    const DrawOp& op = log_.op(i);
    switch (op.kind) {
      case DrawKind::Blend: c.SetBlend(op.blend, op.y); break;
      case DrawKind::FontSize: break;  // each text op carries its own size
      case DrawKind::Tile: c.DrawRegion(op.x, op.y, RegionOf(op.sheet, op.tile), false); break;
      case DrawKind::Mirrored: c.DrawRegion(op.x, op.y, RegionOf(op.sheet, op.tile), true); break;
      case DrawKind::Stretched: c.DrawStretched(op.x, op.y, op.x2, op.y2, RegionOf(op.sheet, op.tile)); break;
      case DrawKind::Rotated: c.DrawRotated(op.x, op.y, op.scale, op.angle, RegionOf(op.sheet, op.tile)); break;
      case DrawKind::Box: c.DrawBox(op.x, op.y, op.x2, op.y2, op.colour); break;
      case DrawKind::Text: ReplayText(op, log_.text(op), op.x2); break;
    }
  }
}

namespace {

// libpng reports an error by calling this and then jumping back to the setjmp in SavePng; the
// message is kept for the player.
void KeepPngError(png_structp png, png_const_charp message) {
  auto* why = static_cast<std::string*>(png_get_error_ptr(png));
  if (why->empty()) *why = message;
}

void IgnorePngWarning(png_structp, png_const_charp) {}

// A picture cut short is no picture. Only a regular file is removed: the path may name a device.
void RemoveBrokenPicture(const char* path) {
  struct stat info {};
  if (::lstat(path, &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path);
}

}  // namespace

bool SoftwarePlatform::SavePng(const char* path, std::string& why) {
  why.clear();
  std::FILE* f = std::fopen(path, "wb");
  if (!f) {
    why = std::strerror(errno);
    return false;
  }
  errno = 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, KeepPngError, IgnorePngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Nothing that owns memory may live between here and the writes: a write error jumps back here
  // past every destructor. The row buffer is the platform's own.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    // A full disk shows as a short write; errno says why.
    if (errno != 0) why = std::strerror(errno);
    else if (why.empty()) why = "out of memory";
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    RemoveBrokenPicture(path);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint32_t p = canvas_->at(x, y);
      pngRow_[x * 3] = static_cast<png_byte>(p >> 16);
      pngRow_[x * 3 + 1] = static_cast<png_byte>(p >> 8);
      pngRow_[x * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, pngRow_.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The last buffered bytes reach the disk only here.
  if (std::fflush(f) != 0 || std::ferror(f)) {
    why = std::strerror(errno);
    std::fclose(f);
    RemoveBrokenPicture(path);
    return false;
  }
  if (std::fclose(f) != 0) {
    why = std::strerror(errno);
    RemoveBrokenPicture(path);
    return false;
  }
  return true;
}

}  // namespace zalmoa
