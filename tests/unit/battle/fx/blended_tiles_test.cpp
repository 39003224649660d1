// Tiles drawn with alpha blending paint every visible pixel at the same opacity, dark ones as
// well: a glow that fades to black in its picture becomes a dark disc on screen (a heal that reads
// as smoke). Random battles are played, every tile the screen draws blended is noted from the draw
// log, and the generated pictures of those tiles are checked for near-black areas: a halo or a
// dark backing, as against the thin outlines the drawings are inked with.
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

#include "battle_scene/battle.h"
#include "battle_fixture.h"
#include "platform/frame_log.h"
#include "platform/image.h"

namespace zalmoa::testing {
namespace {

namespace fs = std::filesystem;

fs::path AssetDir() { return fs::path(ZALMOA_ZALMOA_EXE).parent_path() / "assets"; }

// Visible and darker than this in every channel: reads as black at any opacity.
constexpr std::uint32_t kNearBlack = 48;

bool nearBlack(std::uint32_t rgb) {
  return rgb != 0 && (rgb >> 16 & 255) < kNearBlack && (rgb >> 8 & 255) < kNearBlack && (rgb & 255) < kNearBlack;
}

// A near-black pixel with nothing but near-black round it for two pixels each way: part of a dark
// area, not of an outline (outlines of the pack are at most three pixels wide).
bool inDarkMass(const Image& picture, int x, int y, int x0, int y0, int w, int h) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px < x0 || py < y0 || px >= x0 + w || py >= y0 + h || !nearBlack(picture.at(px, py))) return false;
    }
  return true;
}

struct DrawnBlended {
  std::set<std::pair<Sheet, int>> alpha, add;
};

// Every tile drawn with alpha or additive blending in the frame just drawn.
void Collect(const FrameLog& log, DrawnBlended& seen) {
  BlendMode mode = BlendMode::None;
  for (int i = 0; i < log.size(); ++i) {
    const DrawOp& op = log.op(i);
    if (op.kind == DrawKind::Blend) mode = op.blend;
    const bool tile = op.kind == DrawKind::Tile || op.kind == DrawKind::Stretched || op.kind == DrawKind::Mirrored ||
                      op.kind == DrawKind::Rotated;
    if (!tile) continue;
    if (mode == BlendMode::Alpha) seen.alpha.insert({op.sheet, op.tile});
    if (mode == BlendMode::Add) seen.add.insert({op.sheet, op.tile});
  }
}

using BlendedTiles = BattleFixture;

TEST_F(BlendedTiles, NoNearBlackFringeOnTilesDrawnWithAlpha) {
  if (!fs::exists(AssetDir() / "a.bmp")) GTEST_SKIP() << "no generated asset pack in " << AssetDir();
  std::mt19937 draw(1313);
  const auto below = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  DrawnBlended seen;
  for (int battle = 0; battle < 60; ++battle) {
    std::array<SkillId, 10> deck{};
    for (SkillId& skill : deck) skill = 1 + below(64);
    for (SkillId& skill : game.arrangedColumn) skill = 1 + below(64);
    StartBattle(game, platform, 1 + below(17), deck);
    game.scene = Scene::Battle;
    for (long frame = 0; game.scene == Scene::Battle && frame < 3000; ++frame) {
      if (below(4) == 0) {
        switch (below(4)) {
          case 0: Pointer(20 + below(116), 271 + below(209)); break;
          case 1: Pointer(521 + below(49), 191 + below(49)); break;
          case 2: Pointer(51 + below(49), 191 + below(49)); break;
          default: Pointer(301 + below(49), 101 + below(49)); break;
        }
      }
      if (below(3) == 0) Button(below(2) == 0);
      ASSERT_TRUE(run.Run(1));
      Collect(run.platform->frameLog(), seen);
    }
    for (int i = 0; i < 400 && game.scene == Scene::Battle; ++i) {
      game.duel.player.life = 0;
      ASSERT_TRUE(run.Run(1));
      Collect(run.platform->frameLog(), seen);
    }
  }
  // The heal sparkle, drawn both ways, must be among them, or the battles proved too little.
  ASSERT_TRUE(seen.alpha.count({Sheet::A, 66}) || seen.alpha.count({Sheet::A, 76}));

  std::map<Sheet, Image> pictures;
  for (const auto& [sheet, tile] : seen.alpha) {
    const SheetLayout& layout = layoutOf(sheet);
    Image& picture = pictures[sheet];
    if (!picture.valid()) {
      ASSERT_TRUE(LoadBmp((AssetDir() / layout.file).c_str(), picture)) << layout.file;
    }
    const int w = layout.tileWidth ? layout.tileWidth : picture.width;
    const int h = layout.tileHeight ? layout.tileHeight : picture.height;
    const int x0 = (tile % layout.columns) * w, y0 = (tile / layout.columns) * h;
    if (x0 + w > picture.width || y0 + h > picture.height) continue;
    int visible = 0, dark = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        visible += picture.at(x, y) != 0;
        dark += inDarkMass(picture, x, y, x0, y0, w, h);
      }
    EXPECT_LE(dark * 100, visible) << layout.name << " tile " << tile << ": " << dark << " of " << visible
                                   << " visible pixels lie in a near-black area";
  }
}

}  // namespace
}  // namespace zalmoa::testing
