// The title card between choosing a stage and the duel: "Corvinian Bralke labyrinth" typed out, the
// stage label and the opponent's portrait, the battle music, then the text swells and fades to black.
// 81 frames, no input.
#include "progress/stage_intro.h"

#include <array>
#include <string_view>

#include "catalogue/game_texts.h"
#include "battle/screen/battle_screen.h"
#include "catalogue/opponent_roster.h"

namespace zalmoa {
namespace {

constexpr int kTimeStep = kIntroTimeStep;
constexpr int kMusicTime = 300;
constexpr int kTypingFontSize = 14;
constexpr int kFontSizeAfter = 12;
constexpr Colour kGrey{155, 155, 155};

// How much of the phrase shows at k = t div 10: the words are typed with a pause after each.
struct TypingRow {
  int firstK, lastK;
  int shownAtFirst;  // characters shown at firstK
  bool typing;       // one more character for each k after firstK
};
constexpr std::array<TypingRow, 7> kTyping = {{
    // k        shown  typing
    {0, 0,      0,     false},  // nothing yet
    {1, 9,      1,     true},   // "Corvinian"
    {10, 14,    10,    false},  // and the space: a pause
    {15, 19,    11,    true},   // "Bralke"
    {20, 24,    16,    false},  // a pause
    {25, 32,    18,    true},   // the space comes with the "l" of "labyrinth"
    {33, 9999,  26,    false},  // the whole phrase
}};

int shownLetters(int t) {
  const int k = t / 10;
  for (const TypingRow& row : kTyping)
    if (row.firstK <= k && k <= row.lastK) return row.shownAtFirst + (row.typing ? k - row.firstK : 0);
  return 0;
}

// The text grows and darkens over the last frames, from white at t = 340 to black at 380.
struct Swell {
  int t;
  int fontSize;  // 0 keeps the size
  Colour colour;
};
constexpr std::array<Swell, 5> kSwell = {{
    {340, 22, {255, 255, 255}},
    {350, 23, {155, 155, 155}},
    {360, 24, {65, 65, 65}},
    {370, 25, {15, 15, 15}},
    {380, 0, {0, 0, 0}},
}};

// The text table makes the intro's glyphs ready at these sizes.
constexpr bool sizeIsPrepared(int size) {
  for (int prepared : kIntroTextSizes)
    if (prepared == size) return true;
  return false;
}
constexpr bool everySizeIsPrepared() {
  for (const Swell& swell : kSwell)
    if (swell.fontSize != 0 && !sizeIsPrepared(swell.fontSize)) return false;
  return sizeIsPrepared(kTypingFontSize);
}
static_assert(everySizeIsPrepared());

void UseFontSize(Look& look, Platform& platform, int size) {
  look.fontSize = size;
  platform.SetFontSize(size);
}

void PlayCues(int t, Platform& platform) {
  if (t == 90 || t == 310 || t == 320 || t == 340) platform.PlaySound(Sound::Hit06);
  if (t == kMusicTime) platform.PlayMusic(Music::N28, true);
}

void ChangeFontAndColour(Look& look, Platform& platform, int t) {
  if (t == kTimeStep) UseFontSize(look, platform, kTypingFontSize);
  for (const Swell& swell : kSwell) {
    if (swell.t != t) continue;
    if (swell.fontSize != 0) UseFontSize(look, platform, swell.fontSize);
    look.textColour = swell.colour;
  }
}

void DrawTitleCard(const BattleState& battle, const Look& look, Platform& platform, int t) {
  const std::string_view phrase = phraseOf(Phrase::IntroPhrase, look.language);
  if (const int shown = shownLetters(t); shown > 0)
    platform.DrawText(10, 210, phrase.substr(0, static_cast<std::size_t>(shown)), look.textColour);
  const std::string_view label = stageLabelOf(battle.stage, look.language);
  if (!label.empty()) platform.DrawText(10, 250, label, look.textColour);
  DrawOpponentPortrait(platform, battle.stage);
}

// StartBattle has already set the duel up; the battle's first frame comes after t = 405, with the
// clock back at 0.
void HandOverToBattle(Look& look, Platform& platform) {
  UseFontSize(look, platform, kFontSizeAfter);
  platform.SetBlend(BlendMode::None, 0);
}

}  // namespace

bool StageIntroStep(StageIntroState& intro, const BattleState& battle, Look& look, Platform& platform) {
  if (intro.timer == 0) look.textColour = kGrey;
  const IntroTick tick = TickIntro(intro.timer);
  const int t = tick.t;
  intro.timer = tick.kept();
  PlayCues(t, platform);
  platform.SetBlend(BlendMode::None, 0);
  ChangeFontAndColour(look, platform, t);
  DrawTitleCard(battle, look, platform, t);
  if (!tick.handsOver) return false;
  HandOverToBattle(look, platform);
  return true;
}

}  // namespace zalmoa
