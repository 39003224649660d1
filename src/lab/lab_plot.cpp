// The plot: one bar per stage for the win rate, a whisker for its 95 % interval, drawn with Cairo.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>
#include <string>

#include "lab/lab_column.h"
#include "lab/lab_report.h"

namespace zalmoa::lab {
namespace {

constexpr int kWidth = 900, kHeight = 480;
// Margins in pixels. The plot area is 900 − 70 − 20 = 810 wide and 480 − 70 − 60 = 350 high.
constexpr double kLeft = 70, kRight = 20, kTop = 70, kBottom = 60;

struct Rgb {
  double r, g, b;
};
constexpr Rgb kInk{0.13, 0.13, 0.16};
constexpr Rgb kGrid{0.85, 0.85, 0.88};
constexpr Rgb kBar{0.18, 0.45, 0.78};
constexpr Rgb kWhisker{0.10, 0.10, 0.10};

void SetColour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// alignX 0 puts the text's left edge at x, 0.5 centres it and 1 puts its right edge at x.
// Subtracting x_bearing aligns the ink rather than the pen origin.
void Text(cairo_t* cr, double x, double y, const std::string& text, double size, double alignX) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_move_to(cr, x - alignX * extents.width - extents.x_bearing, y);
  cairo_show_text(cr, text.c_str());
}

}  // namespace

namespace {

bool DrawPlot(const std::string& path, const RunDescription& run, const std::vector<StageSummary>& stages,
              std::string& error) {
  using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
  using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
  // The context is declared after the surface, so it is destroyed before it.
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight), cairo_surface_destroy);
  Context context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  // A rate of 1 maps to y = 70 and 0 to 420, since screen y grows downward.
  const auto yOf = [&](double rate) { return kTop + plotH * (1 - rate); };

  SetColour(cr, kInk);
  Text(cr, kLeft, 28, "Win rate per stage, with its 95 % interval", 18, 0);
  char subtitle[256];
  std::snprintf(subtitle, sizeof subtitle, "%ld battles per stage, policy %s, seed %llu", run.battles,
                std::string(policyName(run.policy)).c_str(), static_cast<unsigned long long>(run.seed));
  Text(cr, kLeft, 48, subtitle, 12, 0);
  Text(cr, kLeft, 63, FormatColumn(run.column), 10, 0);

  cairo_set_line_width(cr, 1);
  for (int pct = 0; pct <= 100; pct += 25) {
    SetColour(cr, kGrid);
    // The half pixel puts a 1-pixel line on pixel centres so it stays sharp.
    cairo_move_to(cr, kLeft, yOf(pct / 100.0) + 0.5);
    cairo_line_to(cr, kWidth - kRight, yOf(pct / 100.0) + 0.5);
    cairo_stroke(cr);
    SetColour(cr, kInk);
    Text(cr, kLeft - 8, yOf(pct / 100.0) + 4, std::to_string(pct) + " %", 11, 1);
  }

  // With 17 stages each slot is 810 / 17 ≈ 47.6 pixels and each bar 28.6. With no stages the full
  // width avoids dividing by zero, and no bar is drawn.
  const double slot = stages.empty() ? plotW : plotW / static_cast<double>(stages.size());
  const double barW = slot * 0.6;
  for (std::size_t k = 0; k < stages.size(); ++k) {
    const StageSummary& s = stages[k];
    const double centre = kLeft + slot * (static_cast<double>(k) + 0.5);
    SetColour(cr, kBar);
    // The bar rises from the zero line: its top is yOf(winRate) and its height plotH × winRate.
    cairo_rectangle(cr, centre - barW / 2, yOf(s.winRate), barW, plotH * s.winRate);
    cairo_fill(cr);
    SetColour(cr, kWhisker);
    cairo_set_line_width(cr, 1.5);
    // The caps reach a quarter of the bar's width on either side of the centre.
    const double cap = barW * 0.25;
    cairo_move_to(cr, centre, yOf(s.interval.high));
    cairo_line_to(cr, centre, yOf(s.interval.low));
    cairo_move_to(cr, centre - cap, yOf(s.interval.high));
    cairo_line_to(cr, centre + cap, yOf(s.interval.high));
    cairo_move_to(cr, centre - cap, yOf(s.interval.low));
    cairo_line_to(cr, centre + cap, yOf(s.interval.low));
    cairo_stroke(cr);
    SetColour(cr, kInk);
    Text(cr, centre, kTop + plotH + 18, s.stage == 17 ? "extra" : std::to_string(s.stage), 12, 0.5);
  }
  Text(cr, kLeft + plotW / 2, kHeight - 14, "stage", 12, 0.5);

  cairo_surface_flush(surface.get());
  // Encoded in memory first, so the file is replaced only by a whole picture.
  std::string png;
  // Captureless, so it converts to the plain function pointer Cairo asks for. The string to append
  // to arrives as the closure pointer.
  const cairo_write_func_t append = [](void* out, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
    error = "cannot draw the plot " + path;
    return false;
  }
  return WriteResultFile(path, png, error);
}

}  // namespace

// Cairo's text goes through fontconfig's own configuration; both keep caches for the life of the
// process, which the lab ends soon after. They are let go once the plot is written, so a leak check
// sees only what the lab itself holds.
bool WritePlot(const std::string& path, const RunDescription& run, const std::vector<StageSummary>& stages,
               std::string& error) {
  // The caches are reset whether or not drawing succeeded, and DrawPlot's surface and context are
  // already destroyed by then.
  const bool written = DrawPlot(path, run, stages, error);
  cairo_debug_reset_static_data();
  FcFini();
  return written;
}

}  // namespace zalmoa::lab
