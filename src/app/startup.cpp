/*
 * Brings the game up behind a seven-step loading bar and takes it down again. StartUp initialises
 * the platform, sets the look's colours and font, then loads the picture sheets, sounds, prepared
 * texts and music in batches, drawing and flipping the bar after each batch. The first batch is
 * sheets A2 and C, which the title and the bar are drawn from, so the first step has something to
 * draw. Once the music is loaded it starts M1, switches to stage select, loads the save and gives
 * the new-game help notice. ShutDown stops every sound before the platform closes.
 */
#include <array>

#include "app/game.h"
#include "app/game_state.h"
#include "app/save_game.h"
#include "catalogue/game_texts.h"
#include "catalogue/skill_catalogue.h"

namespace zalmoa {
namespace {

// The loading bar: segments at x 210..410 step 50, tiles of sheet a2 (67 empty, 76 half, 77 full).
constexpr std::array<std::array<int, 5>, 7> kLoadingBarSteps = {{
    {76, 67, 67, 67, 67},
    {77, 76, 67, 67, 67},
    {77, 77, 67, 67, 67},
    {77, 77, 76, 67, 67},
    {77, 77, 77, 67, 67},
    {77, 77, 77, 77, 67},
    {77, 77, 77, 77, 77},
}};

// Title letters of sheet c across the top; the even ones sit two pixels lower. A translation writes
// the last two in Latin letters.
constexpr std::array<int, 10> kLoadingTitleTiles = {70, 61, 72, 63, 64, 65, 66, 67, 68, 69};

// Step runs 1..7 and picks row step-1 of the bar table; for example, step 3 draws 77 at x 210 and
// 260 and 67 at 310, 360 and 410.
void DrawLoadingStep(Platform& platform, Language language, int step) {
  if (step == 1) {
    for (int k = 0; k < 10; ++k) {
      const int tile = kLoadingTitleTiles[static_cast<std::size_t>(k)];
      // Letter k sits at x 30 + 56k, so the ten letters span x 30..534; any language but Japanese
      // maps each tile through latinTitleTile.
      platform.DrawTile(30 + 56 * k, k % 2 == 0 ? 12 : 10, Sheet::C,
                        language == Language::Japanese ? tile : latinTitleTile(tile));
    }
    // These tiles beside the bar are drawn only with the first step; later steps redraw only the
    // five segments at x 210..410.
    platform.DrawTile(10, 420, Sheet::A2, 56);
    platform.DrawTile(60, 420, Sheet::A2, 57);
    platform.DrawTile(110, 420, Sheet::A2, 58);
    platform.DrawTile(160, 420, Sheet::A2, 66);
    platform.DrawTile(460, 420, Sheet::A2, 68);
  }
  const auto& segments = kLoadingBarSteps[static_cast<std::size_t>(step - 1)];
  for (int i = 0; i < 5; ++i) platform.DrawTile(210 + 50 * i, 420, Sheet::A2, segments[static_cast<std::size_t>(i)]);
}

// Flipping after the draw shows each step before the next batch starts loading.
void ShowLoadingStep(Platform& platform, Language language, int step) {
  DrawLoadingStep(platform, language, step);
  platform.Flip();
}

// Every text the game can show in its language, rasterised now so no frame has to.
void PrepareShownTexts(const GameState& game, Platform& platform) {
  // Uses game.look.language, so the language must be set before StartUp; web_main sets it from the
  // page address first.
  ForEachShownText(game.look.language, [&platform](const ShownText& shown) { platform.PrepareText(shown.text, shown.pixelSize); });
}

}  // namespace

bool StartUp(GameState& game, Platform& platform) {
  // Nothing else is touched when the platform fails; the caller ends the game.
  if (!platform.Initialise()) return false;

  game.look.textColour = {255, 255, 255};
  game.look.greyColour = {55, 55, 55};
  game.look.blueColour = {45, 135, 255};
  game.look.fontSize = 12;
  // The look's font size and the platform's font size are kept at the same 12.
  platform.SetFontSize(12);
  platform.SetFontThickness(4);

  platform.LoadPicture(Sheet::A2);
  platform.LoadPicture(Sheet::C);
  ShowLoadingStep(platform, game.look.language, 1);

  platform.LoadPicture(Sheet::A);
  platform.LoadPicture(Sheet::B);
  platform.LoadPicture(Sheet::D);
  ShowLoadingStep(platform, game.look.language, 2);

  platform.LoadPicture(Sheet::Suuji);
  platform.LoadPicture(Sheet::Haikei);
  ShowLoadingStep(platform, game.look.language, 3);

  platform.LoadPicture(Sheet::Karuta);
  platform.LoadPicture(Sheet::Karuta3);
  platform.LoadPicture(Sheet::Butuzou);
  platform.LoadPicture(Sheet::Karuta4);
  ShowLoadingStep(platform, game.look.language, 4);

  // One entry per sound (kSoundCount); each sound gets its volume right after it is loaded.
  constexpr std::array<std::pair<Sound, int>, kSoundCount> kSoundVolumes = {{
      {Sound::Smoke00, 6}, {Sound::Pyoro57a, 6}, {Sound::Buble02, 30},
      {Sound::Bosu10c, 4}, {Sound::Mecha10, 10}, {Sound::Hit06, 20},
  }};
  for (auto [sound, volume] : kSoundVolumes) {
    platform.LoadSound(sound);
    platform.SetSoundVolume(sound, volume);
  }
  PrepareShownTexts(game, platform);
  ShowLoadingStep(platform, game.look.language, 5);

  platform.LoadMusic(Music::M1);
  ShowLoadingStep(platform, game.look.language, 6);

  platform.LoadMusic(Music::N28);
  ShowLoadingStep(platform, game.look.language, 7);

  // Only M1 starts playing; N28 is loaded and given its volume here but not started.
  platform.SetMusicVolume(Music::M1, 30);
  platform.PlayMusic(Music::M1, true);
  platform.SetMusicVolume(Music::N28, 30);

  game.scene = Scene::StageSelect;
  // The box-slot lookup is built into the catalogue at compile time.
  LoadGame(game);
  NoticeHelpAtNewGame(game, platform);
  return true;
}

// Sounds are stopped while the platform is still up, before it shuts down.
void ShutDown(Platform& platform) {
  platform.StopAllSound();
  platform.Shutdown();
}

}  // namespace zalmoa
