// The game in a web page. Start-up runs behind its own loading bar while the files arrive; then
// the frame loop runs at 60 frames a second on the page's animation frames, with the window's
// catch-up rule. In the page's test mode the loop waits for the test to ask for frames instead.
// The page's address chooses: ?lang=en the English edition, ?seed=N the random numbers, ?mute
// silence, ?test the test mode.
#include <emscripten.h>

#include <memory>

#include "app/game.h"
#include "app/game_state.h"
#include "platform/web/web_platform.h"

namespace zalmoa {
namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
// After a stall (a hidden tab, a slow machine) the clock catches up at most this many frames.
constexpr int kMaxCatchUpFrames = 4;

// clang-format off
EM_JS(int, JsPageOption, (const char* name), { return Module.zalmoa.option(UTF8ToString(name)); });
EM_JS(int, JsPageInEnglish, (), { return Module.zalmoa.params.get("lang") === "en" ? 1 : 0; });
EM_ASYNC_JS(double, JsNextAnimationFrame, (), { return await Module.zalmoa.nextPaint(); });
EM_ASYNC_JS(int, JsNextTestStep, (), { return await Module.zalmoa.nextTestStep(); });
EM_JS(void, JsFrameDone, (double frames, int scene, int battlePhase), {
  Module.zalmoa.frameDone(frames, scene, battlePhase);
});
EM_JS(void, JsGameEnded, (int started), { Module.zalmoa.gameEnded(started != 0); });
// clang-format on

struct WebGame {
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  WebPlatform platform;
  double frames = 0;

  WebGame(PlatformConfig config, bool testMode) : platform(std::move(config), testMode) {
    state->saveFiles = PrepareSaveFiles(platform.config().saveDir);
  }

  bool Frame() {
    const bool going = RunFrame(*state, platform);
    ++frames;
    JsFrameDone(frames, static_cast<int>(state->scene), static_cast<int>(state->duel.battle.phase));
    return going;
  }
};

// Play: every animation frame runs the frames owed since the last one.
void PlayOnAnimationFrames(WebGame& game) {
  double last = JsNextAnimationFrame();
  double owed = 0;
  for (;;) {
    const double now = JsNextAnimationFrame();
    owed += now - last;
    last = now;
    if (owed > kFrameMs * (1 + kMaxCatchUpFrames)) owed = kFrameMs * (1 + kMaxCatchUpFrames);
    for (; owed >= kFrameMs; owed -= kFrameMs)
      if (!game.Frame()) return;
  }
}

// Test mode: the test sets the input in the page and asks for a number of frames at a time.
void PlayOnTestSteps(WebGame& game) {
  for (;;) {
    const int frames = JsNextTestStep();
    for (int i = 0; i < frames; ++i)
      if (!game.Frame()) return;
  }
}

}  // namespace
}  // namespace zalmoa

int main() {
  using namespace zalmoa;
  const bool testMode = JsPageOption("test") > 0;
  PlatformConfig config;
  config.assetDir = "/assets";
  config.saveDir = "/save";
  config.mute = JsPageOption("mute") > 0;
  if (const int seed = JsPageOption("seed"); seed >= 0) {
    config.seeded = true;
    config.seed = static_cast<std::uint64_t>(seed);
  }
  auto game = std::make_unique<WebGame>(config, testMode);
  game->state->look.language = JsPageInEnglish() ? Language::English : Language::Japanese;
  if (!StartUp(*game->state, game->platform)) {
    JsGameEnded(0);
    return 1;
  }
  game->platform.FrameLoopStarted();
  if (testMode) PlayOnTestSteps(*game);
  else PlayOnAnimationFrames(*game);
  ShutDown(game->platform);
  JsGameEnded(1);
  return 0;
}
