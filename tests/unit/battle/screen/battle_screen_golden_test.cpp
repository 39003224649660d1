// Golden pictures of the battle screen, rendered with the generated asset pack and compared pixel by
// pixel with tests/golden/*.png, allowing small colour differences (font anti-aliasing).
//
// A mismatch writes NAME-actual.png next to tests/golden/NAME.png. After an intended change of the
// picture, look at the -actual file and regenerate the fixtures with
//
//   ZALMOA_UPDATE_GOLDEN=1 <build>/tests/zalmoa_tests --gtest_filter='BattleScreenGolden.*'
//
// The pictures come from a fixed seed and clock, and the state of the last frames is set by hand,
// so only a change of what is drawn (or of the asset pack) moves a pixel.
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "platform/canvas.h"

namespace zalmoa::testing {
namespace {

namespace fs = std::filesystem;
using P = BattlePhase;

// A pixel counts as different when a channel is further off than this; a few may be, so that a
// glyph's edge rasterised a shade differently does not fail the picture, but a moved digit does.
constexpr int kChannelTolerance = 40;
constexpr long kDifferentPixelsAllowed = 16;

struct Picture {
  int width = 0, height = 0;
  std::vector<png_byte> rgb;
};

struct Rect {
  int x, y, width, height;
};

Picture Cut(const Canvas& canvas, Rect r) {
  Picture p{r.width, r.height, std::vector<png_byte>(static_cast<std::size_t>(r.width * r.height * 3))};
  for (int y = 0; y < r.height; ++y) {
    for (int x = 0; x < r.width; ++x) {
      const std::uint32_t c = canvas.at(r.x + x, r.y + y);
      png_byte* out = &p.rgb[static_cast<std::size_t>((y * r.width + x) * 3)];
      out[0] = static_cast<png_byte>(c >> 16), out[1] = static_cast<png_byte>(c >> 8), out[2] = static_cast<png_byte>(c);
    }
  }
  return p;
}

bool ReadPng(const fs::path& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  const bool read = png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return read;
}

bool WritePng(const fs::path& path, const Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, picture.rgb.data(), 0, nullptr) != 0;
}

// How many pixels are further off than the tolerance; -1 when the sizes differ.
long DifferentPixels(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  long different = 0;
  for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
    for (std::size_t c = 0; c < 3; ++c) {
      if (std::abs(a.rgb[i + c] - b.rgb[i + c]) > kChannelTolerance) {
        ++different;
        break;
      }
    }
  }
  return different;
}

fs::path GoldenDir() { return fs::path(ZALMOA_TEST_DATA_DIR).parent_path() / "golden"; }
fs::path AssetDir() { return fs::path(ZALMOA_ZALMOA_EXE).parent_path() / "assets"; }

void ExpectMatchesGolden(const Picture& actual, const std::string& name) {
  const fs::path golden = GoldenDir() / (name + ".png");
  const fs::path actualPath = GoldenDir() / (name + "-actual.png");
  const char* update = std::getenv("ZALMOA_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    ASSERT_TRUE(WritePng(golden, actual)) << golden;
    std::error_code ignored;
    fs::remove(actualPath, ignored);
    return;
  }
  Picture expected;
  ASSERT_TRUE(ReadPng(golden, expected)) << "no golden picture " << golden << "; make it with ZALMOA_UPDATE_GOLDEN=1";
  const long different = DifferentPixels(actual, expected);
  const long allowed = kDifferentPixelsAllowed;
  if (different >= 0 && different <= allowed) {
    std::error_code ignored;
    fs::remove(actualPath, ignored);
    return;
  }
  WritePng(actualPath, actual);
  ADD_FAILURE() << name << ": " << (different < 0 ? "the size differs" : std::to_string(different) + " pixels differ")
                << " (" << allowed << " allowed); see " << actualPath;
}

class BattleScreenGolden : public ::testing::Test {
 public:
  void SetUp() override {
    if (!fs::exists(AssetDir() / "karuta.bmp")) GTEST_SKIP() << "no generated asset pack in " << AssetDir();
    PlatformConfig config;
    config.assetDir = AssetDir().string();
    config.saveDir = run.saveDir;
    config.seeded = true;
    config.seed = 11;
    run.platform = std::make_unique<HeadlessPlatform>(config);
    run.game->saveFiles = PrepareSaveFiles(run.saveDir);
    run.platform->SetClock({2026, 1, 1, 12, 0, 0});
    ASSERT_TRUE(run.Start());
    // Stage 1 from stage select, then its intro, as a player would.
    ASSERT_TRUE(run.Click(120, 150));
    run.Run(90);
    ASSERT_EQ(game.scene, Scene::Battle);
  }
  // The same clocks every time, whatever the number of frames before.
  void FixClocks() {
    game.anim = AnimClock{};
    game.anim.pulse = 96;
    game.anim.blink = 10;
    game.anim.step4 = 20;
    game.anim.spin = 120;
  }
  static void Column(Combatant& side, std::initializer_list<Row> rows) { BattleFixture::SetColumn(side, rows); }

  HeadlessGame run{11};
  GameState& game = *run.game;
  BattleState& b = game.duel.battle;
};

// The player choosing a command in turn 3: both columns with white, grey and brown names, a changed
// row, a seal notice, the card with ShockWave's panel, the ring and glow on the opponent.
TEST_F(BattleScreenGolden, PlayerChoosingACommand) {
  Column(game.duel.player, {{ShockWave, 9}, {FireBullet, 12}, {BubbleAttack, 0}, {CoralCrown}, {NullFire},
                       {MagesHeart, 3}, {Thunder, 4}, {Sunshine}, {Lifeline}, {Inferno}});
  Column(game.duel.opponent, {{Tornado}, {IceBullet, 2}, {ThunderSword}, {NullIce}, {Poison, 10},
                         {Shining}, {Salvage}, {Meteor}, {GoronGoron}, {SevenStars}});
  game.duel.player.life = 76, game.duel.player.maxLife = 100;
  game.duel.opponent.life = 58, game.duel.opponent.maxLife = 92;
  game.duel.player.iceSealed = 1;
  game.duel.opponent.changedRows[4] = 5;
  b.changedRowsTimer = 0;
  b.turn = 3;
  b.opponentFirst = 1;
  b.selectedRow = 1;
  b.opponentRow = kNoOpponentRow;
  EnterPhase(b, P::PlayerCommand);
  run.platform->SetPointer(545, 215);
  run.Run(1);
  FixClocks();
  run.Run(1);
  run.platform->RenderFrame();
  ExpectMatchesGolden(Cut(run.platform->canvas(), {0, 0, 640, 480}), "battle_player_command");
}

// Counts the white text pixels in `r` that touch a pale pixel: a word standing on the sky with no
// dark edge of its own fades into the clouds at noon.
int WhiteBesidePale(const Canvas& canvas, Rect r) {
  const auto channels = [&](int x, int y) {
    const std::uint32_t c = canvas.at(x, y);
    return static_cast<int>((c >> 16) & 0xFF) + static_cast<int>((c >> 8) & 0xFF) + static_cast<int>(c & 0xFF);
  };
  int touching = 0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) {
      if (channels(x, y) < 3 * 250) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int n = channels(x + dx, y + dy);
          if (n >= 3 * 150 && n < 3 * 250) ++touching;
        }
    }
  return touching;
}

// "Turn" and "Out of AP" stand on the open sky under the chains: at noon, in either language, every
// white pixel of theirs keeps a dark edge between it and the sky.
TEST_F(BattleScreenGolden, SkyWordsKeepADarkEdgeAtNoon) {
  for (const Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(language == Language::English ? "English" : "Japanese");
    game.look.language = language;
    Column(game.duel.player, {{ShockWave, 0}, {FireBullet, 12}});
    b.turn = 1;
    b.selectedRow = 1;
    b.opponentRow = kNoOpponentRow;
    EnterPhase(b, P::PlayerCommand);
    run.platform->SetPointer(320, 400);
    run.Run(1);
    FixClocks();
    run.Run(1);
    run.platform->RenderFrame();
    const Canvas& canvas = run.platform->canvas();
    EXPECT_EQ(WhiteBesidePale(canvas, {168, 15, 60, 16}), 0) << "the turn word";
    EXPECT_EQ(WhiteBesidePale(canvas, {28, 148, 100, 16}), 0) << "the spent-row notice";
  }
}

// The opponent's Salamander on the card, moved right, counting the opponent's own Fire skills.
TEST_F(BattleScreenGolden, OpponentsCard) {
  Column(game.duel.opponent, {{Salamander}, {FireBullet}, {Inferno}, {Shining}});
  b.turn = 2;
  b.opponentRow = 0;
  b.currentSkill = Salamander;
  EnterPhase(b, P::OpponentCommand);
  FixClocks();
  run.Run(1);
  ASSERT_EQ(b.pendingPower, 9);
  run.platform->RenderFrame();
  ExpectMatchesGolden(Cut(run.platform->canvas(), {285, 250, 210, 230}), "card_opponent_salamander");
}

}  // namespace
}  // namespace zalmoa::testing
