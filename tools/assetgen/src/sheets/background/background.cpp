// Sheet haikei (64x64) and the background props of sheet a2: ground rows,
// clouds, bolts, drops, horizon, corridor columns, pillars, towers and props,
// in their normal, snow and scorched variants.
#include <algorithm>
#include <cmath>

#include "asset_pack.h"
#include "paint/paint.h"
#include "rng.h"
#include "sheets/background/scenery.h"

namespace assetgen {
namespace {

// Draws f at x, x-64 and x+64 so that a horizontally repeated tile is seamless.
template <typename F>
void wrapped(cairo_t* cr, F f) {
  for (int k = -1; k <= 1; ++k) {
    cairo_save(cr);
    cairo_translate(cr, 64.0 * k, 0);
    f();
    cairo_restore(cr);
  }
}

// The ground is one picture 64 px wide and 320 px tall (rows at y 167..487);
// each row tile shows its band. The grass line is 30 px below the top.
void ground(cairo_t* cr, double bandTop, Scene s) {
  cairo_translate(cr, 0, -bandTop);
  const Rgb earthTop = tone(rgb255(150, 105, 60), s), earthBottom = tone(rgb255(70, 45, 30), s);
  cairo_rectangle(cr, 0, 34, 64, 300);
  fillVertical(cr, 34, 334, earthTop, earthBottom);
  Rng rng(0x6A0 + static_cast<unsigned>(s));
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(0, 64), y = rng.range(50, 320), w = rng.range(5, 12);
    wrapped(cr, [&] {
      ellipse(cr, x, y, w, w * 0.55);
      fillAndOutline(cr, tone(rgb255(130, 120, 110), s), tone(rgb255(60, 45, 35), s), 1);
    });
  }
  speckle(cr, 0, 40, 64, 290, darker(earthBottom, 0.3), 0.6, 160, 0x6A1 + static_cast<unsigned>(s));
  // Surface layer: grass, snow or ash.
  const Rgb surface = s == Scene::Normal ? rgb255(80, 170, 60) : s == Scene::Snow ? rgb255(245, 248, 255) : rgb255(50, 40, 38);
  const Rgb surfaceDark = s == Scene::Normal ? rgb255(40, 110, 40) : s == Scene::Snow ? rgb255(170, 190, 220) : rgb255(25, 20, 20);
  cairo_rectangle(cr, 0, 30, 64, 12);
  fillVertical(cr, 30, 42, surface, surfaceDark);
  for (int i = 0; i < 16; ++i) {
    const double x = i * 4 + 1;
    if (s == Scene::Normal) {
      cairo_move_to(cr, x - 1.5, 31);
      cairo_line_to(cr, x + 0.5, 24 + (i * 7) % 5);
      cairo_line_to(cr, x + 1.5, 31);
      cairo_close_path(cr);
      setColour(cr, i % 2 ? rgb255(100, 190, 70) : rgb255(70, 150, 50));
      cairo_fill(cr);
    } else if (s == Scene::Snow) {
      circle(cr, x, 31, 2.5 + (i * 5) % 3 * 0.5);
      setColour(cr, surface);
      cairo_fill(cr);
    }
  }
  strokeLine(cr, -1, 30, 65, 30, s == Scene::Snow ? rgb255(200, 210, 230) : ink::nearBlack, 1);
  if (s == Scene::Scorched) embers(cr, 0, 32, 64, 40, s, 0x6A2);
}

void cloud(cairo_t* cr, int variant, bool smoke) {
  Rng rng(0xC10 + static_cast<unsigned>(variant));
  const Rgb top = smoke ? rgb255(110, 96, 90) : rgb255(255, 255, 255);
  const Rgb bottom = smoke ? rgb255(50, 40, 38) : rgb255(180, 195, 220);
  const int puffs = 5 + variant;
  double xs[8], ys[8], rs[8];
  for (int i = 0; i < puffs; ++i) {
    xs[i] = 22 + i * (84.0 / (puffs - 1)) + rng.range(-4, 4);
    rs[i] = rng.range(12, 20) * (i == 0 || i == puffs - 1 ? 0.75 : 1.0);
    ys[i] = 40 - rs[i] * 0.5 + rng.range(-3, 3);
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < puffs; ++i) circle(cr, xs[i], ys[i], rs[i] + (pass == 0 ? 1.5 : 0));
    roundedRect(cr, 16 - (pass == 0 ? 1.5 : 0), 36, 96 + (pass == 0 ? 3 : 0), 14 + (pass == 0 ? 1.5 : 0), 7);
    if (pass == 0) {
      setColour(cr, smoke ? rgb255(30, 24, 22) : rgb255(120, 130, 160));
      cairo_fill(cr);
    } else {
      fillVertical(cr, 14, 52, top, bottom);
    }
  }
}

void bolt(cairo_t* cr, int variant, bool scorched) {
  Rng rng(0xB07 + static_cast<unsigned>(variant));
  double x = 20 + variant * 6, y = 4;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  while (y < 58) {
    x += rng.range(-9, 9);
    y += rng.range(6, 12);
    cairo_line_to(cr, std::clamp(x, 6.0, 58.0), std::min(y, 60.0));
  }
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke_preserve(cr);
  setColour(cr, scorched ? rgb255(255, 120, 60) : rgb255(255, 240, 120));
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  setColour(cr, {1, 1, 1});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void rainDrop(cairo_t* cr, bool frameB) {
  const double x = frameB ? 33 : 31;
  strokeLine(cr, x, 24, x - 1.5, 36, rgb255(90, 120, 200), 3.2);
  strokeLine(cr, x, 24, x - 1.5, 36, rgb255(190, 220, 255), 1.6);
}

// White arms on a slate-blue outline: they show against the sky and on the snowy ground alike.
void snowFlake(cairo_t* cr, bool frameB) {
  for (int pass = 0; pass < 2; ++pass) {
    const Rgb c = pass == 0 ? rgb255(70, 90, 140) : Rgb{1, 1, 1};
    for (int i = 0; i < 3; ++i) {
      const double a = i * kPi / 3 + (frameB ? kPi / 6 : 0);
      strokeLine(cr, 32 - 6 * std::cos(a), 32 - 6 * std::sin(a), 32 + 6 * std::cos(a), 32 + 6 * std::sin(a), c,
                 pass == 0 ? 3.4 : 1.4);
    }
    circle(cr, 32, 32, pass == 0 ? 3.6 : 2.4);
    setColour(cr, c);
    cairo_fill(cr);
  }
}

// The near scenery (lintel 9, columns 19/29/39) and the bottom strip (24) have no
// scorched variant: they frame noon, night, snow and a burnt field alike. So they
// are weathered dark stone and soot-stained earth, which still read as stone and
// earth at noon and do not glow like daylight sandstone round a burnt scene.
constexpr Rgb kStoneLight = rgb255(150, 138, 122), kStoneDark = rgb255(78, 70, 62);

// A carved lintel with hanging bronze chains across the top of the near scenery.
void topStrip(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 64, 18);
  fillVertical(cr, 0, 18, kStoneLight, kStoneDark);
  strokeLine(cr, 0, 18, 64, 18, ink::nearBlack, 2);
  for (int i = 0; i < 4; ++i) strokeLine(cr, i * 16 + 8, 3, i * 16 + 8, 15, darker(kStoneDark, 0.3), 1.5);
  const double chains[3][2] = {{10, 34}, {30, 24}, {50, 40}};
  for (auto& c : chains) {
    for (double y = 20; y < c[1]; y += 5) {
      ellipse(cr, c[0], y, 1.6, 2.6);
      setColour(cr, ink::nearBlack);
      cairo_set_line_width(cr, 2.4);
      cairo_stroke_preserve(cr);
      setColour(cr, ink::bronze);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
    }
  }
}

// The corridor's stone columns: capital (19), shaft (29) and base (39).
void column(cairo_t* cr, int piece) {
  const Rgb light = kStoneLight, dark = kStoneDark;
  auto shaft = [&](double y0, double y1) {
    cairo_rectangle(cr, 18, y0, 28, y1 - y0);
    cairo_pattern_t* p = cairo_pattern_create_linear(18, 0, 46, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, darker(dark, 0.2).r, darker(dark, 0.2).g, darker(dark, 0.2).b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double x : {24.0, 32.0, 40.0}) strokeLine(cr, x, y0, x, y1, darker(dark, 0.15), 1);
    strokeLine(cr, 18, y0, 18, y1, ink::nearBlack, 1.5);
    strokeLine(cr, 46, y0, 46, y1, ink::nearBlack, 1.5);
  };
  if (piece == 0) {
    shaft(30, 64);
    roundedRect(cr, 10, 18, 44, 12, 3);
    fillAndOutline(cr, light, ink::nearBlack, 1.5);
    cairo_rectangle(cr, 6, 8, 52, 10);
    fillAndOutline(cr, dark, ink::nearBlack, 1.5);
  } else if (piece == 1) {
    shaft(0, 64);
  } else {
    shaft(0, 40);
    roundedRect(cr, 12, 40, 40, 8, 3);
    fillAndOutline(cr, light, ink::nearBlack, 1.5);
    cairo_rectangle(cr, 8, 48, 48, 10);
    fillAndOutline(cr, dark, ink::nearBlack, 1.5);
  }
}

// Distant hills, one landscape 108 px tall (y 128..236); each strip shows its band.
void horizon(cairo_t* cr, double bandTop, Scene s) {
  cairo_translate(cr, 0, -bandTop);
  auto ridge = [](double x, double base, double amp, double phase) {
    return base - amp * (0.6 * std::sin(x * 2 * kPi / 64 + phase) + 0.4 * std::sin(x * 4 * kPi / 64 + phase * 2));
  };
  const Rgb far = s == Scene::Snow ? rgb255(200, 210, 235) : rgb255(120, 150, 190);
  const Rgb near = s == Scene::Snow ? rgb255(235, 240, 250) : rgb255(80, 130, 110);
  for (int layer = 0; layer < 2; ++layer) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 120);
    for (int x = 0; x <= 64; x += 2) {
      cairo_line_to(cr, x, layer == 0 ? ridge(x, 26, 12, 0.3) : ridge(x, 50, 8, 1.9));
    }
    cairo_line_to(cr, 64, 120);
    cairo_close_path(cr);
    fillVertical(cr, 10, 110, layer == 0 ? far : near, darker(layer == 0 ? far : near, 0.25), true);
    setColour(cr, darker(layer == 0 ? far : near, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void pillarSegment(cairo_t* cr, Rgb c, Scene s, int lightPhase) {
  // A 44 px stone drum; the next segment, 40 px lower, covers its last 4 px.
  roundedRect(cr, 16, 0, 32, 44, 4);
  fillVertical(cr, 0, 44, tone(lighter(c, 0.25), s), tone(darker(c, 0.25), s), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  strokeLine(cr, 22, 4, 22, 40, tone(lighter(c, 0.5), s), 1.5);
  if (s == Scene::Snow) {
    roundedRect(cr, 15, -1, 34, 7, 3);
    setColour(cr, rgb255(250, 252, 255));
    cairo_fill(cr);
  }
  if (lightPhase > 0) {  // scorched pillars glow from within as the phase rises
    const double k = lightPhase / 20.0;
    strokeLine(cr, 26, 8, 36, 22, rgb255(255, 140, 40), 1.5 + k * 2);
    strokeLine(cr, 36, 22, 30, 38, rgb255(255, 200, 80), 1.5 + k * 2);
    glow(cr, 32, 22, 8 + 6 * k, rgb255(255, 160, 60), 0.5 + 0.4 * k);
  }
}

void pillarBlock(cairo_t* cr, Scene s) {
  cairo_move_to(cr, 14, 60);
  cairo_line_to(cr, 16, 22);
  cairo_line_to(cr, 26, 16);
  cairo_line_to(cr, 34, 24);
  cairo_line_to(cr, 44, 14);
  cairo_line_to(cr, 50, 22);
  cairo_line_to(cr, 50, 60);
  cairo_close_path(cr);
  fillVertical(cr, 14, 60, tone(rgb255(200, 190, 170), s), tone(rgb255(110, 100, 90), s), true);
  setColour(cr, ink::nearBlack);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  snowCap(cr, 15, 12, 36, 8, s);
  embers(cr, 16, 20, 32, 36, s, 0x49);
}

}  // namespace


void drawBackground(Sheet& h, Sheet& a2) {
  const struct { int first; Scene s; } groundSets[] = {{0, Scene::Normal}, {6, Scene::Snow}, {8, Scene::Scorched}};
  for (const auto& g : groundSets) {
    for (int row = 0; row < 4; ++row) {
      Tile t(h, g.first + 10 * row);
      ground(t, row * 64.0, g.s);
    }
  }
  {
    Tile t(h, 24);  // drawn in every mode: earth halfway between the day's and the burnt field's
    ground(t, 256, Scene::Normal);
    cairo_set_operator(t, CAIRO_OPERATOR_ATOP);
    setColour(t, rgb255(40, 22, 16), 0.45);
    cairo_paint(t);
  }
  for (int v = 0; v < 4; ++v) {
    {
      Tile t(h, 1 + 10 * v, 2, 1);
      cloud(t, v, false);
    }
    {
      Tile t(h, 3 + 10 * v);
      bolt(t, v, false);
    }
  }
  {
    Tile t(h, 61, 2, 1);
    cloud(t, 2, true);
  }
  {
    Tile t(h, 63);
    bolt(t, 1, true);
  }
  for (int f = 0; f < 2; ++f) {
    {
      Tile t(h, 4 + 10 * f);
      rainDrop(t, f == 1);
    }
    {
      Tile t(h, 5 + 10 * f);
      snowFlake(t, f == 1);
    }
  }
  {
    Tile t(h, 9);
    topStrip(t);
  }
  for (int piece = 0; piece < 3; ++piece) {
    Tile t(h, 19 + 10 * piece);
    column(t, piece);
  }
  const struct { int upper, lower; Scene s; } horizons[] = {{35, 45, Scene::Normal}, {27, 37, Scene::Snow}};
  for (const auto& z : horizons) {
    {
      Tile t(h, z.upper);
      horizon(t, 0, z.s);
    }
    {
      Tile t(h, z.lower);
      horizon(t, 44, z.s);
    }
  }
  const struct { int tile; Rgb c; Scene s; int phase; } pillars[] = {
      {51, rgb255(190, 180, 160), Scene::Normal, 0},   {53, rgb255(150, 130, 180), Scene::Normal, 0},
      {57, rgb255(190, 180, 160), Scene::Snow, 0},     {48, rgb255(150, 140, 130), Scene::Scorched, 0},
      {58, rgb255(150, 140, 130), Scene::Scorched, 10}, {68, rgb255(150, 140, 130), Scene::Scorched, 20}};
  for (const auto& p : pillars) {
    Tile t(h, p.tile);
    pillarSegment(t, p.c, p.s, p.phase);
  }
  const struct { int tile; Scene s; } blocks[] = {{52, Scene::Normal}, {67, Scene::Snow}, {49, Scene::Scorched}};
  for (const auto& b : blocks) {
    Tile t(h, b.tile);
    pillarBlock(t, b.s);
  }
  drawBackgroundProps(h, a2);
}

}  // namespace assetgen
