// After a won battle: one to five reward slots spin through skill pictures, stop one by one on the
// skills won, and the screen returns to stage select by itself. The rewards are counted into the box
// and saved at once, so closing the game right after a win keeps them.
#include "progress/result_screen.h"

#include <array>

#include "game/game_state.h"
#include "app/scenes.h"
#include "progress/save_game.h"

namespace zalmoa {
namespace {

constexpr int kPictureX = 30;
constexpr int kPictureSize = 75;  // also the height of a slot's row
constexpr int kFirstRowY = 60;
constexpr int kNameX = 120;
constexpr int kLinesX = 230;
constexpr int kTextTop = 70;
constexpr int kLineHeight = 20;
constexpr Colour kWhite{255, 255, 255};
constexpr int kFlickeringLetters = 8;  // the last two letters never flicker
constexpr int kLastTime = 460;
constexpr int kPastTheEnd = 550;

// Harder stages earn more slots, and the screen lasts until the last earned slot has had its time.
struct EarnedSlots {
  int fromStage;
  int slots;
  int lastTime;  // the screen ends in the frame after t passes this
};
constexpr std::array<EarnedSlots, 5> kEarnedSlots = {{
    // from stage  slots  last t
    {1,            1,     200},
    {4,            2,     320},
    {7,            3,     380},
    {10,           4,     420},
    {13,           5,     kLastTime},
}};

const EarnedSlots& earnedSlotsOf(int stage) {
  const EarnedSlots* earned = &kEarnedSlots[0];
  for (const EarnedSlots& row : kEarnedSlots)
    if (stage >= row.fromStage) earned = &row;
  return *earned;
}

// Slot i stops spinning at t = 41 + 40i, one frame after its beat.
int stopTime(int slot) { return 41 + 40 * slot; }
int rowY(int slot) { return kFirstRowY + kPictureSize * slot; }
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A draw of 0..63 names one of the 64 skills.
SkillId skillOfDraw(int draw) { return draw + 1; }

void FlickerTitleLetters(GameState& game, Platform& platform) {
  std::array<int, kTitleLetters + 1>& letters = game.select.letterState;
  int& drawn = letters[at(platform.CosmeticRandom(kFlickeringLetters - 1))];
  drawn = drawn == 0 ? kLitLetterShift : 0;
  for (int k = 0; k < kTitleLetters; ++k)
    platform.DrawTile(30 + 28 * k, 10, Sheet::C, kResultLetterTile + k + letters[at(k)]);
}

void ResetTitleLetters(GameState& game) {
  for (int k = 0; k < kTitleLetters; ++k) game.select.letterState[at(k)] = 0;
}

// Each slot spins at its own pace, following one of the shared clocks of the frame before.
void SpinRoulette(GameState& game, Platform& platform) {
  const AnimClock& anim = game.anim;
  const std::array<int, kRewardSlots> pace = {anim.step4, anim.step2, anim.step2Slow, anim.step3Slow, anim.step2};
  for (int i = 0; i < kRewardSlots; ++i)
    if (pace[at(i)] == 0) game.result.rouletteIds[at(i)] = skillOfDraw(platform.CosmeticRandom(63));
}

// Every skill has the same chance, whatever the player already owns.
void PickRewards(GameState& game, Platform& platform) {
  for (SkillId& reward : game.result.rewardSlots) reward = skillOfDraw(platform.Random(63));
}

void EmptyUnearnedSlots(GameState& game) {
  for (int i = slotsEarned(game.duel.battle.stage); i < kRewardSlots; ++i) {
    game.result.rouletteIds[at(i)] = NoSkill;
    game.result.rewardSlots[at(i)] = NoSkill;
  }
}

void PlayBeats(const GameState& game, Platform& platform, int t) {
  bool beat = t == stopTime(0) - 1 || t == 400;
  for (int i = 1; i < kRewardSlots; ++i)
    beat = beat || (t == stopTime(i) - 1 && game.result.rewardSlots[at(i)] != NoSkill);
  if (beat) platform.PlaySound(Sound::Hit06);
}

void DrawPicture(Platform& platform, int slot, SkillId id) {
  const int y = rowY(slot);
  platform.DrawStretched(kPictureX, y, kPictureX + kPictureSize, y + kPictureSize, Sheet::B, pictureOf(id));
}

// Slots the stage does not earn hold 0 and so add to the count of "no skill", which nothing shows.
// The file is written at once: waiting for the next save would lose the rewards if the game ended first.
void AddRewardsToBox(GameState& game) {
  for (const SkillId reward : game.result.rewardSlots) {
    game.box.ownedCount[at(reward)] += 1;
    game.box.newMark[at(reward)] = reward;
  }
  SaveGame(game);
}

void DrawSlotFrames(GameState& game, Platform& platform) {
  for (int i = 0; i < slotsEarned(game.duel.battle.stage); ++i) {
    const int y = rowY(i);
    platform.DrawTile(30, y, Sheet::D, 82);
    platform.DrawTile(110, y, Sheet::D, 92);
    platform.DrawTile(210, y, Sheet::D, 93);
    platform.DrawTile(310, y, Sheet::D, 94);
    platform.DrawTile(410, y, Sheet::D, 94);
    platform.DrawTile(510, y, Sheet::D, 95);
  }
}

void DrawSlotTexts(GameState& game, Platform& platform, int t) {
  for (int i = 0; i < kRewardSlots; ++i) {
    const SkillId shown = t < stopTime(i) ? game.result.rouletteIds[at(i)] : game.result.rewardSlots[at(i)];
    if (!isSkill(shown)) continue;
    const int y = kTextTop + kPictureSize * i;
    platform.DrawText(kNameX, y, nameOf(shown, NameStyle::Standard, game.language), kWhite);
    int line = 0;
    for (const std::string_view text : resultLinesOf(shown, game.language))
      platform.DrawText(kLinesX, y + kLineHeight * line++, text, kWhite);
  }
}

void DrawTitle(Platform& platform) {
  for (int j = 0; j < 9; ++j) platform.DrawTile(280 + 20 * j, 20, Sheet::Suuji, 60 + j);
}

void EndWhenDone(GameState& game, int& t) {
  if (t > earnedSlotsOf(game.duel.battle.stage).lastTime) t = kPastTheEnd;
  t += 1;
  if (t <= kLastTime) return;
  game.scene = Scene::StageSelect;
  t = 0;
  ResetTitleLetters(game);
}

}  // namespace

int slotsEarned(int stage) { return earnedSlotsOf(stage).slots; }

void ResultStep(GameState& game, Platform& platform) {
  int& t = game.duel.battle.phaseTimer;
  if (t == 0) ResetTitleLetters(game);
  FlickerTitleLetters(game, platform);
  SpinRoulette(game, platform);
  if (t == 1) PickRewards(game, platform);
  EmptyUnearnedSlots(game);
  PlayBeats(game, platform, t);
  for (int i = 0; i < kRewardSlots; ++i)
    if (t < stopTime(i)) DrawPicture(platform, i, game.result.rouletteIds[at(i)]);
  if (t == 1) AddRewardsToBox(game);
  for (int i = 0; i < kRewardSlots; ++i)
    if (t >= stopTime(i)) DrawPicture(platform, i, game.result.rewardSlots[at(i)]);
  DrawSlotFrames(game, platform);
  if (t >= 2) DrawSlotTexts(game, platform, t);
  DrawTitle(platform);
  EndWhenDone(game, t);
}

// A win on the furthest stage opens the next one; a replay of an earlier stage changes nothing here.
void ApplyProgressRule(GameState& game, Platform&) {
  if (game.duel.battle.stageFought < game.progress) return;
  game.progress = game.duel.battle.stageFought + 1;
  SaveGame(game);
}

}  // namespace zalmoa
