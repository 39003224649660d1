// Text must stand out from the tiles it is written on. The screens are drawn with the generated
// pictures; each text is then compared, pixel by pixel, with the same frame drawn without any text:
// the pair (ink pixel, what lay under it) is what the player sees, row highlight included, since
// the highlight is blended over the text. Contrast is the WCAG ratio of relative luminances.
//
// White must reach 7:1 and every coloured text 3:1. The dim colours of names that cannot be used
// now (dark grey, brown) are darker than any window on which white reaches 7:1 can be, and no
// window colour gives them 3:1 as well: they are held to a lower floor that still keeps them
// readable, as the greyed-out look of a disabled entry intends.
#include <cmath>
#include <filesystem>
#include <string>

#include "battle_scene/battle.h"
#include "battle_fixture.h"
#include "box/skill_box_screen.h"
#include "platform/canvas.h"
#include "platform/frame_log.h"

namespace zalmoa::testing {
namespace {

namespace fs = std::filesystem;
using P = BattlePhase;

fs::path AssetDir() { return fs::path(ZALMOA_ZALMOA_EXE).parent_path() / "assets"; }

double Channel(int v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(std::uint32_t rgb) {
  return 0.2126 * Channel(static_cast<int>(rgb >> 16 & 255)) + 0.7152 * Channel(static_cast<int>(rgb >> 8 & 255)) +
         0.0722 * Channel(static_cast<int>(rgb & 255));
}
double Ratio(std::uint32_t a, std::uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Two texts are written straight on the scene, whose sky follows the hour by design: no tile of ours
// lies under them.
bool onTheScene(std::string_view text) { return text == "ターン" || text == "APの残量切れ"; }

// What each text colour must reach.
double RequiredRatio(Colour c) {
  if (c == Colour{255, 255, 255}) return 7.0;
  const bool dim = c == Colour{50, 50, 50} || c == Colour{55, 55, 55} || c == Colour{130, 60, 20};
  return dim ? 1.4 : 3.0;
}

// Pixel width of a text in the 12 px face: half-width characters 6, the rest 12.
int TextWidth(std::string_view text) {
  int width = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = GlyphCache::DecodeUtf8(text, pos);
    width += c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 6 : 12;
  }
  return width;
}

struct Finding {
  std::string text;
  int x, y;
  double worst;
  double required;
};

class TextContrast : public ::testing::Test {
 public:
  void SetUp() override {
    if (!fs::exists(AssetDir() / "suuji.bmp")) GTEST_SKIP() << "no generated asset pack in " << AssetDir();
    run.platform = std::make_unique<HeadlessPlatform>(Config());
    run.game->saveFiles = PrepareSaveFiles(run.saveDir);
    run.platform->SetClock({2026, 1, 1, 12, 0, 0});
    ASSERT_TRUE(run.Start());
    PlatformConfig bareConfig = Config();
    bareConfig.saveDir = bareSaveDir;  // a second copy may not share the game's save directory
    bare = std::make_unique<HeadlessPlatform>(bareConfig);
    ASSERT_TRUE(bare->Initialise());
    for (const SheetLayout& layout : kSheetLayouts) bare->LoadPicture(layout.sheet);
  }
  void TearDown() override {
    if (bare) bare->Shutdown();
    std::error_code ignored;
    fs::remove_all(bareSaveDir, ignored);
  }
  PlatformConfig Config() const {
    PlatformConfig config;
    config.assetDir = AssetDir().string();
    config.saveDir = run.saveDir;
    config.seeded = true;
    config.seed = 5;
    return config;
  }
  void EnterBattle() {
    ASSERT_TRUE(run.Click(120, 150));
    run.Run(90);
    ASSERT_EQ(game.scene, Scene::Battle);
  }
  // One more frame with the highlight at its strongest.
  void DrawFrame() {
    game.anim.pulse = 112;
    run.Run(1);
    game.anim.pulse = 112;
    run.Run(1);
  }

  // The last frame's texts that reach less than their colour asks for, on at least 3 % of their ink.
  std::vector<Finding> Shortfalls() {
    const FrameLog& log = run.platform->frameLog();
    bare->Clear();
    for (int i = 0; i < log.size(); ++i) Replay(log.op(i));
    bare->RenderFrame();
    run.platform->RenderFrame();
    const Canvas& with = run.platform->canvas();
    const Canvas& without = bare->canvas();
    std::vector<Finding> found;
    for (int i = 0; i < log.size(); ++i) {
      const DrawOp& op = log.op(i);
      if (op.kind != DrawKind::Text || CoveredLater(log, i) || onTheScene(log.text(op))) continue;
      const double required = RequiredRatio(op.colour);
      double worst = 99;
      int ink = 0, short_ = 0;
      const int x1 = std::min(op.x + TextWidth(log.text(op)), 640), y1 = std::min(op.y + 12, 480);
      for (int y = std::max(op.y, 0); y < y1; ++y)
        for (int x = std::max(op.x, 0); x < x1; ++x) {
          if (with.at(x, y) == without.at(x, y)) continue;
          const double r = Ratio(with.at(x, y), without.at(x, y));
          ++ink;
          short_ += r < required;
          worst = std::min(worst, r);
        }
      if (ink > 0 && short_ * 100 > ink * 3) found.push_back({std::string(log.text(op)), op.x, op.y, worst, required});
    }
    return found;
  }

  static bool CoveredLater(const FrameLog& log, int i) {
    for (int j = i + 1; j < log.size(); ++j)
      if (log.op(j).kind == DrawKind::Text && log.op(j).x == log.op(i).x && log.op(j).y == log.op(i).y &&
          log.text(log.op(j)) == log.text(log.op(i)))
        return true;
    return false;
  }

  void Replay(const DrawOp& op) {
    switch (op.kind) {
      case DrawKind::Tile: bare->DrawTile(op.x, op.y, op.sheet, op.tile); break;
      case DrawKind::Stretched: bare->DrawStretched(op.x, op.y, op.x2, op.y2, op.sheet, op.tile); break;
      case DrawKind::Mirrored: bare->DrawMirrored(op.x, op.y, op.sheet, op.tile); break;
      case DrawKind::Rotated: bare->DrawRotated(op.x, op.y, op.scale, op.angle, op.sheet, op.tile); break;
      case DrawKind::Box: bare->DrawBox(op.x, op.y, op.x2, op.y2, op.colour); break;
      case DrawKind::Blend: bare->SetBlend(op.blend, op.y); break;
      case DrawKind::FontSize: bare->SetFontSize(op.x); break;
      case DrawKind::Text: break;
    }
  }

  static std::string Describe(const std::vector<Finding>& found) {
    std::string s;
    for (const Finding& f : found)
      s += "\n  \"" + f.text + "\" at (" + std::to_string(f.x) + ", " + std::to_string(f.y) + "): " +
           std::to_string(f.worst) + ":1, needs " + std::to_string(f.required) + ":1";
    return s;
  }

  HeadlessGame run{5};
  std::string bareSaveDir = MakeTempDir();
  GameState& game = *run.game;
  BattleState& b = game.duel.battle;
  std::unique_ptr<HeadlessPlatform> bare;
};

// Both columns with white, grey (AP 0) and brown (sealed, or not usable at this life) names, a
// changed-row mark, and each kind of row under the selection highlight in turn.
TEST_F(TextContrast, BattleColumnsWithAndWithoutTheHighlight) {
  EnterBattle();
  BattleFixture::SetColumn(game.duel.player, {{ShockWave, 9}, {FireBullet, 12}, {BubbleAttack, 0}, {CoralCrown},
                                         {NullFire}, {MagesHeart, 3}, {Thunder, 4}, {Sunshine}, {Lifeline},
                                         {Inferno}});
  BattleFixture::SetColumn(game.duel.opponent, {{Tornado}, {IceBullet, 0}, {ThunderSword}, {NullIce}, {Poison, 10},
                                           {FireBullet}, {Salvage}, {Meteor}, {GoronGoron}, {SevenStars}});
  game.duel.player.life = 40;
  game.duel.opponent.life = 90;
  game.duel.player.fireSealed = 1;
  game.duel.opponent.fireSealed = 1;
  b.turn = 3;
  for (int row = 1; row <= 10; ++row) {
    SCOPED_TRACE(::testing::Message() << "selected row " << row);
    b.selectedRow = row;
    b.opponentRow = row - 1;
    game.duel.opponent.changedRows[0] = row % 10 + 1;
    game.duel.player.changedRows[0] = (row + 4) % 10 + 1;
    b.changedRowsTimer = 0;
    EnterPhase(b, P::PlayerCommand);
    DrawFrame();
    const std::vector<Finding> found = Shortfalls();
    EXPECT_TRUE(found.empty()) << Describe(found);
  }
}

// The MagesHeart forecast in blue beside the picked row of the middle column, highlighted.
TEST_F(TextContrast, MagesHeartForecastOnTheMiddleColumn) {
  EnterBattle();
  BattleFixture::SetColumn(game.duel.player, {{MagesHeart, 9}, {Thunder, 40}, {ShockWave, 7}, {FireBullet, 1}});
  for (int row : {2, 3, 4}) {
    SCOPED_TRACE(::testing::Message() << "target row " << row);
    b.selectedRow = 1;
    b.currentSkill = MagesHeart;
    b.middleColumnX = 340;
    b.targetRow = row;
    for (int i = 0; i < kRowCount; ++i) b.mirrorColumn[static_cast<std::size_t>(i)] = game.duel.player.column[i].skill;
    EnterPhase(b, P::PlayerCommand);
    DrawFrame();
    ASSERT_EQ(b.middleColumnX, 340);
    const std::vector<Finding> found = Shortfalls();
    EXPECT_TRUE(found.empty()) << Describe(found);
  }
}

// The skill box: unowned dashes, names in use, free names, new marks in gold, free counts, each
// under the box highlight and the row highlight in turn.
TEST_F(TextContrast, SkillBoxGridAndColumn) {
  for (SkillId id = 1; id <= kSkillCount; ++id) game.box.ownedCount[id] = id % 4;  // 0 = unowned
  game.box.ownedCount[ShockWave] = 1;
  game.box.newMark[Thunder] = Thunder;
  game.box.ownedCount[Thunder] = 2;
  OpenSkillBox(game, *run.platform);
  run.Run(2);
  ASSERT_EQ(game.scene, Scene::SkillBox);
  for (int slot : {1, 2, 3, 4, 17, 21, 38, 52, 64}) {
    SCOPED_TRACE(::testing::Message() << "box slot " << slot);
    game.boxScreen.boxCursor = slot;
    game.boxScreen.rowCursor = slot % 10 + 1;
    DrawFrame();
    const std::vector<Finding> found = Shortfalls();
    EXPECT_TRUE(found.empty()) << Describe(found);
  }
}

}  // namespace
}  // namespace zalmoa::testing
