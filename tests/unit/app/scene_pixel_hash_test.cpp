// Every pixel of every frame of six seeded scenes, folded into one hash per scene: the drawing code
// may get faster, but a single pixel that moves in any of these frames changes a hash. The scenes
// (tests/support/seeded_scenes.h) are the screens the player sees most and the busiest picture the
// battle makes.
//
// The hashes hold for the generated asset pack and the faces this machine's fontconfig finds. After
// an intended change of the picture (new tiles, another face), run
//
//   ZALMOA_PRINT_SCENE_HASHES=1 <build>/tests/zalmoa_tests --gtest_filter='ScenePixelHash.*'
//
// look at the pictures (ZALMOA_SCENE_SHOTS=DIR saves the middle frame of each scene as DIR/NAME.png),
// and copy the printed values into kExpected below.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/canvas.h"
#include "seeded_scenes.h"

namespace zalmoa::scenes {
void PrintTo(const SeededScene& scene, std::ostream* out) { *out << scene.name; }
}  // namespace zalmoa::scenes

namespace zalmoa::testing {
namespace {

using scenes::kSeededScenes;
using scenes::SeededGame;
using scenes::SeededScene;

std::string AssetDir() { return (std::filesystem::path(ZALMOA_ZALMOA_EXE).parent_path() / "assets").string(); }

// Two pixels at a time, each step mixed so that swapped or shifted pixels give another value.
std::uint64_t FoldCanvas(std::uint64_t h, const Canvas& canvas) {
  const std::uint32_t* p = canvas.pixels();
  for (int i = 0; i < kScreenWidth * kScreenHeight; i += 2) {
    const std::uint64_t word = static_cast<std::uint64_t>(p[i]) << 32 | p[i + 1];
    h = (h ^ word) * 0x100000001B3ull;
    h ^= h >> 29;
  }
  return h;
}

struct Expected {
  std::string_view scene;
  std::uint64_t hash;
};
constexpr Expected kExpected[] = {
    {"stage select", 0x0933ABB60A9E1F15ull},
    {"skill box", 0xBD9DFF6D99B77B95ull},
    {"stage intro", 0x38261A6D69A0CCCFull},
    {"battle at noon", 0x026EB70C73515ACBull},
    {"busy night battle", 0x273C09FD9C338E1Eull},
    {"result", 0xADB5D44483F15CD4ull},
};

class ScenePixelHash : public ::testing::TestWithParam<SeededScene> {};

TEST_P(ScenePixelHash, EveryFrameIsTheSame) {
  const SeededScene& scene = GetParam();
  SeededGame run;
  if (!run.Start(AssetDir(), scene.scene)) {
    if (!std::filesystem::exists(std::filesystem::path(AssetDir()) / "karuta.bmp"))
      GTEST_SKIP() << "no generated asset pack in " << AssetDir();
    FAIL() << "the game did not reach the " << scene.name << " scene";
  }
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (int i = 0; i < scene.frames; ++i) {
    run.Steer(i);
    ASSERT_TRUE(run.Run(1));
    run.platform().RenderFrame();
    h = FoldCanvas(h, run.platform().canvas());
    if (const char* dir = std::getenv("ZALMOA_SCENE_SHOTS"); dir && i == scene.frames / 2) {
      std::string why;
      const std::string path = std::string(dir) + "/" + scene.name + ".png";
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd >= 0) run.platform().WritePng(fd, why);
    }
  }
  if (const char* print = std::getenv("ZALMOA_PRINT_SCENE_HASHES"); print && *print == '1')
    std::printf("    {\"%s\", 0x%016" PRIX64 "ull},\n", scene.name, h);
  for (const Expected& e : kExpected) {
    if (e.scene == scene.name) {
      EXPECT_EQ(h, e.hash) << scene.name << ": the pictures changed (hash 0x" << std::hex << h << ")";
      return;
    }
  }
  ADD_FAILURE() << "no expected hash for " << scene.name;
}

INSTANTIATE_TEST_SUITE_P(Seeded, ScenePixelHash, ::testing::ValuesIn(kSeededScenes),
                         [](const ::testing::TestParamInfo<SeededScene>& info) {
                           std::string name;
                           for (const char c : std::string_view(info.param.name)) name += c == ' ' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace zalmoa::testing
