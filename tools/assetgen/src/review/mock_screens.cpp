// Review mock-ups: the pack assembled roughly as the game lays out its
// battle, stage select, skill box and result screens, to judge seams and
// legibility together. Not used by the game.
#include <algorithm>
#include <string>
#include <vector>

#include "asset_pack.h"
#include "paint/lettering.h"
#include "paint/paint.h"

namespace assetgen {
namespace {

// Owns one 640x480 RGB24 surface and its context for a single mock screen; tile writes pixels
// straight into surface memory while text and fill draw through cairo, so both land on one image
// in call order.
class Screen {
 public:
  explicit Screen(const Pictures& p) : pictures_(p) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 480);
    cr_ = cairo_create(surface_);
  }
  ~Screen() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  cairo_t* cr() { return cr_; }

  // Tile k of a sheet at (x, y): colour key, alpha p/255 or additive p/255, optionally stretched.
  void tile(const Sheet& s, int k, int x, int y, int alpha = 255, bool additive = false, int w = 0, int h = 0) {
    const std::vector<std::uint8_t>& rgb = pixels(s);
    // cairo requires a flush before raw access and mark_dirty after it, so text drawn before and
    // after a tile stays consistent with the pixels written here.
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const int tw = s.tileWidth(), th = s.tileHeight();
    if (w == 0) w = tw;
    if (h == 0) h = th;
    // Tiles are numbered row by row: with 10 columns, k = 27 starts at column 7, row 2.
    const int sx0 = (k % s.columns()) * tw, sy0 = (k / s.columns()) * th;
    for (int dy = 0; dy < h; ++dy) {
      for (int dx = 0; dx < w; ++dx) {
        const int px = x + dx, py = y + dy;
        // Pixels off the surface are skipped, so tiles may hang over any edge, as the caps drawn
        // at negative x do.
        if (px < 0 || py < 0 || px >= 640 || py >= 480) continue;
        // Nearest-neighbour stretch: a 50-pixel tile drawn 75 wide reads source column 74 * 50 /
        // 75 = 49 for the last dx, never past the tile.
        const std::uint8_t* src = &rgb[(static_cast<size_t>(sy0 + dy * th / h) * s.width() + sx0 + dx * tw / w) * 3];
        // Pure black is the colour key; additive drawing needs no skip because black adds nothing.
        if (!additive && src[0] == 0 && src[1] == 0 && src[2] == 0) continue;
        // Each RGB24 pixel is one native-endian 32-bit word, red in bits 16-23, green 8-15, blue
        // 0-7.
        auto* dst = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(py) * stride) + px;
        int c[3] = {static_cast<int>((*dst >> 16) & 255), static_cast<int>((*dst >> 8) & 255), static_cast<int>(*dst & 255)};
        // A channel of 100 under source 200 at alpha 140 becomes 100 + 100 * 140 / 255 = 154;
        // additive 200 plus source 100 at alpha 240 gives 294, clamped to 255.
        for (int i = 0; i < 3; ++i) c[i] = additive ? std::min(255, c[i] + src[i] * alpha / 255) : c[i] + (src[i] - c[i]) * alpha / 255;
        *dst = (static_cast<std::uint32_t>(c[0]) << 16) | (static_cast<std::uint32_t>(c[1]) << 8) | static_cast<std::uint32_t>(c[2]);
      }
    }
    cairo_surface_mark_dirty(surface_);
  }
  void text(const char* s, double x, double y, Rgb c = {1, 1, 1}) {
    useFace(cr_, Face::Gothic, 12);
    setColour(cr_, c);
    // Adding 11 lets callers pass the top of a 12-size line rather than its baseline.
    cairo_move_to(cr_, x, y + 11);
    cairo_show_text(cr_, s);
  }
  void fill(Rgb c, double alpha = 1) {
    setColour(cr_, c, alpha);
    cairo_paint(cr_);
  }
  void save(const std::string& path) { cairo_surface_write_to_png(surface_, path.c_str()); }

 private:
  // keyedRgb runs once per sheet per Screen; the reference is used only within one tile call, as a
  // later emplace_back may reallocate cache_.
  const std::vector<std::uint8_t>& pixels(const Sheet& s) {
    for (auto& [sheet, rgb] : cache_)
      if (sheet == &s) return rgb;
    cache_.emplace_back(&s, s.keyedRgb());
    return cache_.back().second;
  }
  const Pictures& pictures_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  std::vector<std::pair<const Sheet*, std::vector<std::uint8_t>>> cache_;
};

// Twelve rows 20 px apart from y 250, each a left piece at x0 - 20, six middles and a right piece
// at x0 + 120; top row tiles 17-19, bottom 37-39, others 27-29.
void window(Screen& sc, const Sheet& suuji, int x0) {
  for (int line = 0; line < 12; ++line) {
    const int y = 250 + 20 * line;
    const int base = line == 0 ? 17 : line == 11 ? 37 : 27;
    sc.tile(suuji, base, x0 - 20, y);
    for (int m = 0; m < 6; ++m) sc.tile(suuji, base + 1, x0 + 20 * m, y);
    sc.tile(suuji, base + 2, x0 + 120, y);
  }
}

// Two translucent rows of eight tiles from y 230 + 20 r, so r = 3 covers y 290 and 310; the lower
// row adds 10 to each upper index.
void band(Screen& sc, const Sheet& suuji, int L, int r, int middleUpper, int alpha) {
  for (int lower = 0; lower < 2; ++lower) {
    const int y = 230 + 20 * r + 20 * lower;
    sc.tile(suuji, 14 + 10 * lower, L, y, alpha);
    for (int m = 0; m < 6; ++m) sc.tile(suuji, middleUpper + 10 * lower, L + 20 + 20 * m, y, alpha);
    sc.tile(suuji, 16 + 10 * lower, L + 140, y, alpha);
  }
}

// mode: 0 normal, 2 snow, 3 scorched (the scene modes of the battle background).
void battle(const Pictures& p, const std::string& path, int mode) {
  Screen sc(p);
  sc.fill(mode == 3 ? rgb255(20, 20, 20) : mode == 2 ? rgb255(180, 200, 230) : rgb255(140, 180, 250));
  // Thirty tiles cycling 74-78, x from (i * 97) % 620, y between -20 and 104.
  if (mode == 3)
    for (int i = 0; i < 30; ++i) sc.tile(p.suuji, 74 + i % 5, (i * 97) % 620, (i * 53) % 125 - 20);
  for (int i = 0; i < 10 && mode != 3; ++i) {
    sc.tile(p.haikei, mode == 2 ? 27 : 35, 64 * i, 128);
    sc.tile(p.haikei, mode == 2 ? 37 : 45, 64 * i, 172);
  }
  for (int x : {80, 380}) {
    sc.tile(p.haikei, mode == 3 ? 61 : 1, x, 30);
    sc.tile(p.haikei, mode == 3 ? 62 : 2, x + 64, 30);
  }
  sc.tile(p.haikei, mode == 3 ? 63 : 3, 370, 22);
  if (mode != 3) {
    sc.tile(p.haikei, mode == 2 ? 56 : 50, 120, 108);
    sc.tile(p.haikei, mode == 2 ? 66 : 60, 120, 172);
  }
  for (int k = 0; k < 5; ++k) sc.tile(p.haikei, mode == 2 ? 57 : mode == 3 ? 48 + 10 * (k % 3) : 51, 430, 10 + 40 * k + 40);
  sc.tile(p.haikei, mode == 2 ? 67 : mode == 3 ? 49 : 52, 600, 160);
  sc.tile(p.a2, mode == 3 ? 81 : 80, 180, 120);
  sc.tile(p.a2, mode == 3 ? 91 : 90, 180, 170);
  // Ground rows use tile 10 r + o, so snow draws 6, 16, 26, 36 and scorched 8, 18, 28, 38, the
  // sets drawBackground fills.
  const int o = mode == 2 ? 6 : mode == 3 ? 8 : 0;
  for (int i = 0; i < 10; ++i) {
    for (int r = 0; r < 4; ++r) sc.tile(p.haikei, 10 * r + o, 64 * i, 167 + 64 * r);
  }
  const int v = mode == 2 ? 1 : mode == 3 ? 2 : 0;
  sc.tile(p.a2, 50 + v, 240, 120);
  sc.tile(p.a2, 60 + v, 240, 170);
  sc.tile(p.a2, 53 + v, 330, 120);
  sc.tile(p.a2, 63 + v, 330, 170);
  sc.tile(p.a2, 70 + v, 400, 170);
  sc.tile(p.haikei, mode == 2 ? 46 : mode == 3 ? 42 : 40, 360, 167);
  sc.tile(p.haikei, mode == 2 ? 47 : mode == 3 ? 43 : 41, 40, 167);
  for (int i = 0; i < 6 && mode == 2; ++i) sc.tile(p.haikei, 5, 60 + i * 90, 60 + (i * 37) % 120);
  for (int x : {5, 505}) {
    sc.tile(p.karuta3, 0, x, 0);
    sc.tile(p.suuji, 10, x + 15, 30);
    sc.tile(p.suuji, 11, x + 35, 30);
    sc.tile(p.suuji, 20, x + 15, 45);
    // The track is 100 one-pixel steps of tile 31; tile 21 then covers 73 steps on the left and 41
    // on the right.
    for (int i = 1; i <= 100; ++i) sc.tile(p.suuji, 31, x + 15 + i, 45);
    for (int i = 1; i <= (x == 5 ? 73 : 41); ++i) sc.tile(p.suuji, 21, x + 15 + i, 45);
  }
  sc.text("アルベルト", 20, 10);
  sc.text("先手", 100, 10);
  sc.text("ブラウン", 520, 10);
  sc.tile(p.suuji, 7, 75, 30);
  sc.tile(p.suuji, 3, 90, 30);
  sc.tile(p.suuji, 4, 575, 30);
  sc.tile(p.suuji, 1, 590, 30);
  sc.text("/100", 105, 34);
  sc.tile(p.suuji, 1, 145, 10);
  sc.tile(p.suuji, 2, 155, 10);
  sc.text("ターン", 170, 17);
  window(sc, p.suuji, 20);
  window(sc, p.suuji, 500);
  const char* names[10] = {"衝撃波", "火炎弾", "バブルアタック", "サンダー", "物理無効", "隕石", "花吹雪", "電龍", "イチモクレン", "サンシャイン"};
  for (int i = 0; i < 10; ++i) {
    // Entry 4 is dark grey and entry 6 brown, on the left only; costs repeat 9, 8, 7, 6 by i % 4.
    const Rgb c = i == 4 ? rgb255(50, 50, 50) : i == 6 ? rgb255(130, 60, 20) : Rgb{1, 1, 1};
    sc.text(names[i], 25, 272 + 20 * i, c);
    sc.text(names[9 - i], 505, 272 + 20 * i);
    sc.text(std::to_string(9 - i % 4).c_str(), 130, 272 + 20 * i, c);
  }
  band(sc, p.suuji, 0, 3, 15, 90);
  band(sc, p.suuji, 480, 6, 13, 90);
  sc.tile(p.karuta, 0, 145, 250);
  sc.tile(p.b, 2, 152, 332);
  sc.text("対戦相手に火炎属性攻撃", 152, 275);
  sc.text("威力", 152, 435);
  sc.text("9", 312, 435);
  sc.tile(p.a, 20, 50, 190);
  sc.tile(p.a, 2, 50, 190, 140);
  sc.tile(p.a2, 0, 520, 190);
  sc.tile(p.a, 50, 520, 190, 120);
  sc.tile(p.d, 0, 275, 75);
  sc.tile(p.d, 45, 400, 150, 240, true);
  sc.tile(p.suuji, 3, 540, 150);
  sc.tile(p.suuji, 2, 553, 150);
  // Layer 0 draws each index plus 10 at alpha 140, then layer 1 the plain indices fully on top.
  const int balloon[] = {80, 84, 81, 81, 81, 81, 81, 82};
  for (int layer = 0; layer < 2; ++layer) {
    for (int i = 0; i < 8; ++i) sc.tile(p.suuji, balloon[i] + (layer == 0 ? 10 : 0), 10 + 20 * i, 235, layer == 0 ? 140 : 255);
    sc.tile(p.suuji, 83 + (layer == 0 ? 10 : 0), 30, 255, layer == 0 ? 140 : 255);
  }
  sc.text("コマンドスキルを選択", 18, 240);
  sc.save(path);
}

void stageSelect(const Pictures& p, const std::string& path) {
  Screen sc(p);
  // Indices run from 60, except k = 3 takes 73 and k = 6 takes 26.
  for (int k = 0; k < 10; ++k) sc.tile(p.c, 60 + k + (k == 3 ? 10 : k == 6 ? -40 : 0), 30 + 56 * k, 10);
  sc.tile(p.c, 0, 20, 120);
  sc.tile(p.c, 19, 20, 120);
  for (int s = 1; s <= 17; ++s) {
    const int place = s;
    // Stages 1-5 sit at y 120 from x 92; 6-11 and 12-17 at y 220 and 320 from x 20 to 380, e.g. s
    // = 12 gives (12 - 6) % 6 = 0, x 20.
    const int x = s <= 5 ? 20 + 72 * s : 20 + 72 * ((s - 6) % 6);
    const int y = s <= 5 ? 120 : s <= 11 ? 220 : 320;
    sc.tile(p.c, place, x, y);
    if (s == 8) sc.tile(p.c, 30 + s, x, y);
  }
  sc.tile(p.a2, 1, 520, 190);
  sc.save(path);
}

void skillBox(const Pictures& p, const std::string& path) {
  Screen sc(p);
  // The window layout again, from y 110 with its left piece at x -10, clipped by tile.
  for (int line = 0; line < 12; ++line) {
    const int y = 110 + 20 * line, base = line == 0 ? 17 : line == 11 ? 37 : 27;
    sc.tile(p.suuji, base, -10, y);
    for (int m = 0; m < 6; ++m) sc.tile(p.suuji, base + 1, 10 + 20 * m, y);
    sc.tile(p.suuji, base + 2, 130, y);
  }
  for (int i = 0; i < 4; ++i) {
    sc.tile(p.d, 87, 137 + 124 * i, 122);
    sc.tile(p.d, 88, 237 + 124 * i, 122);
    for (int y : {220, 320}) {
      sc.tile(p.d, 97, 137 + 124 * i, y);
      sc.tile(p.d, 98, 237 + 124 * i, y);
    }
    sc.tile(p.d, 91, 137 + 124 * i, 367);
    sc.tile(p.d, 96, 237 + 124 * i, 367);
    for (int j = 1; j <= 16; ++j) {
      // Multiples of 5 show dashes and are tested first, so j = 15 is dashes rather than darker
      // grey.
      sc.text(j % 5 == 0 ? "－－－－－－" : "火炎弾", 147 + 124 * i, 112 + 20 * j, j % 5 == 0 ? rgb255(50, 50, 50) : j % 3 == 0 ? rgb255(55, 55, 55) : Rgb{1, 1, 1});
      sc.text("3", 255 + 124 * i, 112 + 20 * j, rgb255(140, 150, 180));
    }
  }
  for (int r = 1; r <= 10; ++r) sc.text("サンダー", 15, 112 + 20 * r);
  sc.tile(p.suuji, 12, -10, 150);
  sc.tile(p.karuta4, 0, 105, 12);
  sc.tile(p.b, 4, 10, 18);
  sc.text("対戦相手の10段目のコマンドスキルを破壊する", 147, 40);
  sc.tile(p.c, 50, 7, 452);
  sc.tile(p.c, 51, 71, 452);
  sc.text("セレクト画面に戻る", 17, 459);
  sc.save(path);
}

void result(const Pictures& p, const std::string& path) {
  Screen sc(p);
  for (int k = 0; k < 10; ++k) sc.tile(p.c, 80 + k + (k == 2 ? 10 : 0), 30 + 28 * k, 10);
  for (int i = 0; i < 9; ++i) sc.tile(p.suuji, 60 + i, 280 + 20 * i, 20);
  const int ids[5] = {14, 38, 62, 0, 0};
  for (int i = 0; i < 5; ++i) {
    const int y = 60 + 75 * i;
    sc.tile(p.b, ids[i], 30, y, 255, false, 75, 75);
    // A zero id still draws its stretched icon but gets no row tiles or text.
    if (ids[i] == 0) continue;
    const int xs[6] = {30, 110, 210, 310, 410, 510}, tiles[6] = {82, 92, 93, 94, 94, 95};
    for (int k = 0; k < 6; ++k) sc.tile(p.d, tiles[k], xs[k], y);
    sc.text("氷結弾", 120, 70 + 75 * i);
    sc.text("対戦相手に氷結属性攻撃", 230, 70 + 75 * i);
  }
  sc.save(path);
}

}  // namespace

// Each call builds and frees its own Screen, so the six PNGs share no drawing state.
void writeMockScreens(const Pictures& p, const std::string& dir) {
  battle(p, dir + "/mock_battle.png", 0);
  battle(p, dir + "/mock_battle_snow.png", 2);
  battle(p, dir + "/mock_battle_scorched.png", 3);
  stageSelect(p, dir + "/mock_stage_select.png");
  skillBox(p, dir + "/mock_skill_box.png");
  result(p, dir + "/mock_result.png");
}

}  // namespace assetgen
