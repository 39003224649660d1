// zalmoa-assetgen-tests pack DIR   checks a generated pack against what the game needs
// zalmoa-assetgen-tests cards      checks the skill cards against the game's skill catalogue
// zalmoa-assetgen-tests writers    checks the BMP, WAV and MP3 writers, the colour keying and the music loops
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "asset_pack.h"
#include "catalogue/asset_manifest.h"
#include "catalogue/skill_catalogue.h"
#include "file_formats.h"
#include "paint/sheet.h"
#include "sheets/skills/skill_table.h"
#include "writers/bmp_writer.h"
#include "writers/mp3_writer.h"
#include "writers/wav_writer.h"

using namespace assetcheck;

namespace {

int failures = 0;
void expect(bool ok, const std::string& what) {
  if (!ok) {
    ++failures;
    std::printf("FAIL: %s\n", what.c_str());
  }
}

std::set<int> range(int from, int to) {
  std::set<int> s;
  for (int i = from; i <= to; ++i) s.insert(i);
  return s;
}
std::set<int> join(std::initializer_list<std::set<int>> parts) {
  std::set<int> s;
  for (const auto& p : parts) s.insert(p.begin(), p.end());
  return s;
}

// Every picture as the game's manifest lays it out, and the tiles the game never draws (which may
// stay blank).
struct PictureLayout {
  const char* file;
  int width, height, tileW, tileH;
  std::set<int> mayBeBlank;
};
PictureLayout layout(zalmoa::Sheet sheet, std::set<int> mayBeBlank) {
  const zalmoa::SheetLayout& l = zalmoa::layoutOf(sheet);
  return {l.file, l.width, l.height, l.width / l.columns, l.height / l.rows, std::move(mayBeBlank)};
}
const std::vector<PictureLayout>& pictures() {
  using zalmoa::Sheet;
  static const std::vector<PictureLayout> layouts = {
      layout(Sheet::A2, join({range(30, 39), {78}, range(84, 89), range(92, 98)})),
      layout(Sheet::C, join({{18, 30, 48, 59, 88, 89, 98, 99}, range(54, 57), range(104, 109), range(112, 119)})),
      layout(Sheet::A, join({{10, 23, 30, 31, 33, 43, 44, 52, 68, 78, 82, 92}, range(35, 40), range(87, 89), range(97, 99)})),
      layout(Sheet::B, {66, 69}),
      layout(Sheet::D, join({{3, 24, 34, 38, 60, 64, 68, 77, 78, 81}, range(26, 29), range(100, 108)})),
      // suuji 63 is the space in the result caption; the highlight's end pieces 14, 16, 24 and 26
      // stay empty so that the band sits inside every frame it marks.
      layout(Sheet::Suuji, {14, 16, 24, 26, 30, 32, 58, 59, 63, 69, 79, 88, 89, 98, 99}),
      layout(Sheet::Haikei, join({{7, 17, 25, 59, 69}, range(70, 99)})),
      layout(Sheet::Karuta, {}),
      layout(Sheet::Karuta3, {}),
      layout(Sheet::Butuzou, {}),
      layout(Sheet::Karuta4, {}),
  };
  return layouts;
}

struct TileView {
  const Bitmap& bmp;
  int x0, y0, w, h;
  bool key(int x, int y) const { return bmp.isKey(x0 + x, y0 + y); }
  int opaqueCount(int xa = 0, int ya = 0, int xb = -1, int yb = -1) const {
    if (xb < 0) xb = w - 1;
    if (yb < 0) yb = h - 1;
    int n = 0;
    for (int y = ya; y <= yb; ++y)
      for (int x = xa; x <= xb; ++x) n += !key(x, y);
    return n;
  }
  // Leftmost and rightmost columns holding any opaque pixel (-1, -1 when empty).
  std::pair<int, int> inkColumns() const {
    int lo = -1, hi = -1;
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        if (!key(x, y)) {
          if (lo < 0) lo = x;
          hi = x;
        }
    return {lo, hi};
  }
  int differingPixels(const TileView& o) const {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint8_t* a = &bmp.rgb[(static_cast<size_t>(y0 + y) * bmp.width + x0 + x) * 3];
        const std::uint8_t* b = &o.bmp.rgb[(static_cast<size_t>(o.y0 + y) * o.bmp.width + o.x0 + x) * 3];
        n += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
      }
    return n;
  }
};

TileView tileOf(const Bitmap& b, const PictureLayout& s, int k) {
  const int cols = s.width / s.tileW;
  return {b, (k % cols) * s.tileW, (k / cols) * s.tileH, s.tileW, s.tileH};
}

// Pairs of tiles that must not look alike (different characters, skills, bar states).
void expectDistinct(const Bitmap& b, const PictureLayout& s, const std::vector<int>& tiles, const char* what) {
  for (size_t i = 0; i < tiles.size(); ++i)
    for (size_t j = i + 1; j < tiles.size(); ++j) {
      const int diff = tileOf(b, s, tiles[i]).differingPixels(tileOf(b, s, tiles[j]));
      expect(diff > s.tileW * s.tileH / 20, std::string(what) + ": tiles " + std::to_string(tiles[i]) + " and " +
                                                std::to_string(tiles[j]) + " of " + s.file + " look the same");
    }
}

void checkLayouts(const std::string& file, const Bitmap& b, const PictureLayout& s) {
  auto t = [&](int k) { return tileOf(b, s, k); };
  if (file == "suuji.bmp") {
    // Digits: at most 12 px wide (the "1" 9), all centred on the same column.
    std::vector<double> centres;
    for (int base : {0, 40}) {
      for (int n = 0; n < 10; ++n) {
        const auto [lo, hi] = t(base + n).inkColumns();
        const int limit = n == 1 ? 9 : 12;
        expect(lo >= 0 && hi - lo + 1 <= limit, "suuji digit tile " + std::to_string(base + n) + " is " +
                                                    std::to_string(hi - lo + 1) + " px wide (limit " + std::to_string(limit) + ")");
        centres.push_back((lo + hi) / 2.0);
      }
    }
    const auto [mn, mx] = std::minmax_element(centres.begin(), centres.end());
    expect(*mx - *mn <= 2.0, "suuji digits are not placed alike inside their tiles");
    // The life bar stamps are one-pixel columns, front and back clearly different.
    for (int k : {21, 31}) {
      expect(t(k).opaqueCount(0, 0, 0, 19) >= 8, "suuji " + std::to_string(k) + " has no bar column at x 0");
      expect(t(k).opaqueCount(1, 0, 19, 19) == 0, "suuji " + std::to_string(k) + " is wider than one pixel");
    }
    expect(t(21).differingPixels(t(31)) >= 6, "life bar front and back do not contrast");
    // Window: left pieces keep the off-screen half empty, bottom pieces show within 10 px, the body is solid.
    for (int k : {17, 27, 37}) expect(t(k).opaqueCount(0, 0, 9, 19) == 0, "window left piece " + std::to_string(k) + " draws in its left half");
    for (int k : {37, 38, 39}) expect(t(k).opaqueCount(0, 10, 19, 19) == 0, "window bottom piece " + std::to_string(k) + " draws below 10 px");
    expect(t(28).opaqueCount() == 400, "window body tile 28 has holes");
    expectDistinct(b, s, {13, 15}, "changed-row and selection bands");
    expectDistinct(b, s, {23, 25}, "changed-row and selection bands");
    expectDistinct(b, s, {1, 41}, "damage and heal digits");
  } else if (file == "c.bmp") {
    for (int k : {80, 81, 82, 83, 84, 85, 86, 87, 90, 91, 92, 93, 94, 95, 96, 97}) {
      const auto [lo, hi] = t(k).inkColumns();
      expect(hi - lo + 1 <= 28, "result letter c " + std::to_string(k) + " is wider than its 28 px pitch");
    }
    for (int k : {50, 51, 52, 53}) expect(t(k).opaqueCount(0, 0, 63, 27) > 100, "return button piece " + std::to_string(k) + " is not visible in its top 28 px");
    // A translation's CORRIDOR: no half is cut by its tile's edges, "CORR" ends at the 56 px pitch
    // where "IDOR" is drawn over it (its shadow at most 3 px under), and each half, in each look, is
    // its own picture, not the kanji it stands for.
    for (int k : {100, 101, 102, 103, 110, 111}) {
      const auto [lo, hi] = t(k).inkColumns();
      const bool endsAtPitch = k % 2 == 0;
      expect(lo > 0 && hi < 63 && (!endsAtPitch || hi <= 59),
             "the Latin title letters c " + std::to_string(k) + " span columns " + std::to_string(lo) + ".." +
                 std::to_string(hi));
    }
    for (const auto& [kanji, latin] : {std::pair{67, 100}, {68, 101}, {77, 110}, {78, 111}, {27, 102}, {28, 103}})
      expectDistinct(b, s, {kanji, latin}, "kanji and Latin title letters");
    expectDistinct(b, s, {100, 101}, "the two halves of the Latin title word");
    expectDistinct(b, s, {100, 102, 110}, "the looks of the Latin title letters");
    std::vector<int> icons;
    for (int k = 1; k <= 17; ++k) icons.push_back(k);
    expectDistinct(b, s, icons, "stage icons");
    for (int k = 1; k <= 17; ++k) expectDistinct(b, s, {k, 30 + k}, "stage icon and its highlight");
  } else if (file == "d.bmp") {
    expect(t(82).opaqueCount(0, 0, 74, 74) == 0, "result row frame d 82 covers the picture window");
  } else if (file == "a2.bmp") {
    expectDistinct(b, s, {67, 76, 77}, "loading bar segments");
    expectDistinct(b, s, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 59}, "opponent portraits");
  } else if (file == "a.bmp") {
    expectDistinct(b, s, {0, 1, 5, 6, 7, 8, 9}, "portraits");
    expectDistinct(b, s, {53, 54, 55, 56, 57, 58, 59, 42}, "null icons");
  } else if (file == "b.bmp") {
    std::vector<int> skills;
    for (int k = 0; k <= 64; ++k) skills.push_back(k);
    expectDistinct(b, s, skills, "skill pictures");
  }
}

void checkPictures(const std::string& dir) {
  expect(pictures().size() == zalmoa::kSheetCount, "the list of pictures to check misses some of the manifest's");
  for (const PictureLayout& s : pictures()) {
    Bitmap b;
    const std::string err = parseBmp24(readBytes(dir + "/" + s.file), b);
    expect(err.empty(), std::string(s.file) + ": " + err);
    if (!err.empty()) continue;
    expect(b.width == s.width && b.height == s.height,
           std::string(s.file) + " is " + std::to_string(b.width) + "x" + std::to_string(b.height));
    if (b.width != s.width || b.height != s.height) continue;
    const int tiles = (s.width / s.tileW) * (s.height / s.tileH);
    for (int k = 0; k < tiles; ++k) {
      if (s.mayBeBlank.count(k)) continue;
      expect(tileOf(b, s, k).opaqueCount() > 0, std::string(s.file) + " tile " + std::to_string(k) + " is empty but the game draws it");
    }
    checkLayouts(s.file, b, s);
  }
}

void checkSounds(const std::string& dir) {
  for (const char* name : zalmoa::kSoundFiles) {
    Wave w;
    const std::string err = parseWav(readBytes(dir + "/" + name), w);
    expect(err.empty(), std::string(name) + ": " + err);
    if (!err.empty()) continue;
    expect(w.sampleRate == 44100 && w.channels == 1 && w.bits == 16, std::string(name) + " is not 16-bit mono 44.1 kHz");
    const double seconds = static_cast<double>(w.samples.size()) / 44100;
    expect(seconds >= 0.02 && seconds <= 2.0, std::string(name) + " lasts " + std::to_string(seconds) + " s");
    int peak = 0;
    for (std::int16_t v : w.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    expect(peak > 8000 && peak < 32767, std::string(name) + " peak " + std::to_string(peak) + " is silent or clipped");
    expect(!w.samples.empty() && std::abs(w.samples.back()) < 300, std::string(name) + " does not end at silence (clicks)");
  }
}

void checkMusic(const std::string& dir) {
  for (const char* name : zalmoa::kMusicFiles) {
    const auto bytes = readBytes(dir + "/" + name);
    expect(bytes.size() > 1000, std::string(name) + " is missing or tiny");
    if (bytes.size() <= 1000) continue;
    const assetgen::DecodedMp3 d = assetgen::decodeMp3(bytes);
    expect(d.sampleRate == 44100, std::string(name) + " decodes at " + std::to_string(d.sampleRate) + " Hz");
    const double seconds = static_cast<double>(d.left.size()) / 44100;
    expect(seconds >= 60, std::string(name) + " lasts only " + std::to_string(seconds) + " s");
    // The music keeps playing: no five-second stretch falls silent.
    const size_t window = 5 * 44100;
    for (size_t at = 0; at + window <= d.left.size(); at += window) {
      double sum = 0;
      for (size_t i = at; i < at + window; ++i) sum += static_cast<double>(d.left[i]) * d.left[i];
      const double rms = std::sqrt(sum / window);
      expect(rms > 800, std::string(name) + " is nearly silent around " + std::to_string(at / 44100) + " s");
    }
  }
}

// The loops as rendered, before encoding: both ends sit at silence, so the jump
// from the last sample back to the first cannot click.
void checkLoops() {
  const struct { const char* name; std::vector<std::int16_t> pcm; } loops[] = {
      {"menu theme", assetgen::renderMenuTheme()}, {"battle theme", assetgen::renderBattleTheme()}};
  for (const auto& l : loops) {
    expect(l.pcm.size() >= 60 * 44100, std::string(l.name) + " is shorter than a minute");
    if (l.pcm.size() < 64) continue;
    // Played in a loop, the last sample is followed by the first: both must be
    // near zero, and the sound must ease in and out over the first and last samples.
    const int first = l.pcm.front(), last = l.pcm.back();
    expect(std::abs(first) < 50 && std::abs(last) < 50, std::string(l.name) + " loop ends are not at silence: " +
                                                            std::to_string(first) + " / " + std::to_string(last));
    int startPeak = 0, endPeak = 0;
    for (size_t i = 0; i < 8; ++i) {
      startPeak = std::max(startPeak, std::abs(static_cast<int>(l.pcm[i])));
      endPeak = std::max(endPeak, std::abs(static_cast<int>(l.pcm[l.pcm.size() - 1 - i])));
    }
    expect(startPeak < 600 && endPeak < 600, std::string(l.name) + " jumps in or out at its loop point: " +
                                                 std::to_string(startPeak) + " / " + std::to_string(endPeak));
  }
}

// A card says in its frame colour and corner badge what the game's catalogue says of the skill: a
// skill of an element wears that element, a Null ability the element it blocks, and exactly the auto
// abilities carry the auto badge.
void checkSkillCards() {
  for (int id = 1; id <= zalmoa::kSkillCount; ++id) {
    const assetgen::SkillCardInfo& card = assetgen::skillCard(id);
    const std::string skill = "skill " + std::to_string(id) + " " + std::string(zalmoa::nameOf(id));
    expect((card.kind == assetgen::SkillKind::Auto) == zalmoa::isAutoAbility(id),
           skill + ": the card's auto badge disagrees with the catalogue");
    const zalmoa::Element element = zalmoa::elementOf(id), blocks = zalmoa::nullifiesOf(id);
    if (element != zalmoa::Element::None)
      expect(card.element == element, skill + ": the card frame is not the colour of the skill's element");
    if (blocks != zalmoa::Element::None)
      expect(card.element == blocks, skill + ": the card frame is not the colour of the element it blocks");
  }
}

void checkWriters() {
  // BMP: rows stored bottom-up, BGR, padded to 4 bytes.
  const std::vector<std::uint8_t> rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  const auto bmp = assetgen::encodeBmp24(3, 2, rgb);
  expect(bmp.size() == 54 + 2 * 12, "3x2 BMP is not 54 + 2 padded rows of 12 bytes");
  expect(bmp[54] == 12 && bmp[55] == 11 && bmp[56] == 10, "first stored pixel is not the bottom-left one in BGR");
  expect(bmp[63] == 0 && bmp[64] == 0 && bmp[65] == 0, "row padding is not zero");
  Bitmap back;
  expect(parseBmp24(bmp, back).empty() && back.rgb == rgb, "BMP does not read back to the same pixels");

  // WAV: header fields and little-endian samples.
  Wave w;
  const auto wav = assetgen::encodeWav(assetgen::toPcm16({0.0f, 0.5f, -1.0f, 2.0f}));
  expect(parseWav(wav, w).empty(), "WAV does not parse");
  expect(w.samples == std::vector<std::int16_t>{0, 16384, -32767, 32767}, "WAV samples are not scaled and clipped");

  // MP3: a one-second 1 kHz tone survives encoding at its length and pitch.
  std::vector<std::int16_t> tone(44100);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<std::int16_t>(10000 * std::sin(2 * 3.14159265 * 1000 * i / 44100.0));
  const auto d = assetgen::decodeMp3(assetgen::encodeMp3(tone, 44100, 112));
  expect(d.sampleRate == 44100, "MP3 sample rate");
  expect(d.left.size() >= tone.size() && d.left.size() <= tone.size() + 4 * 1152, "MP3 length is off: " + std::to_string(d.left.size()));
  int crossings = 0;
  for (size_t i = 5000; i + 1 < 40000 && i + 1 < d.left.size(); ++i) crossings += (d.left[i] < 0) != (d.left[i + 1] < 0);
  expect(std::abs(crossings - 2 * 35000 / 44.1) < 40, "MP3 tone pitch is off: " + std::to_string(crossings) + " crossings");

  // Colour keying: faint edges vanish, opaque black stays visible, additive tiles keep their glow.
  assetgen::Sheet s("t.bmp", 2, 1, 2, 1);
  {
    assetgen::Tile keyed(s, 0);
    cairo_set_operator(keyed, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(keyed, 1, 0, 0, 0.3);
    cairo_rectangle(keyed, 0, 0, 1, 1);
    cairo_fill(keyed);
    cairo_set_source_rgba(keyed, 0, 0, 0, 1);
    cairo_rectangle(keyed, 1, 0, 1, 1);
    cairo_fill(keyed);
  }
  {
    assetgen::Tile glow(s, 1, assetgen::TileBlend::Additive);
    cairo_set_source_rgba(glow, 1, 1, 1, 0.25);
    cairo_paint(glow);
  }
  const auto px = s.keyedRgb();
  expect(px[0] == 0 && px[1] == 0 && px[2] == 0, "a 30% edge pixel is not turned into the colour key");
  expect(px[3] == 8 && px[4] == 8 && px[5] == 8, "opaque black is not lifted off the colour key");
  expect(px[6] > 50 && px[6] < 80 && px[6] == px[8], "an additive tile is not composed on black");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "pack" && argc == 3) {
    checkPictures(argv[2]);
    checkSounds(argv[2]);
    checkMusic(argv[2]);
  } else if (mode == "cards") {
    checkSkillCards();
  } else if (mode == "writers") {
    checkWriters();
    checkLoops();
  } else {
    std::fprintf(stderr, "usage: %s pack DIR | cards | writers\n", argv[0]);
    return 2;
  }
  std::printf("%s: %s\n", mode.c_str(), failures == 0 ? "ok" : "FAILED");
  return failures == 0 ? 0 : 1;
}
