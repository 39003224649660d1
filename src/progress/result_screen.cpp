// After a won battle: one to five reward slots spin through skill pictures, stop one by one on the
// skills won, and the screen returns to stage select by itself. The rewards are counted into the box
// and saved at once, so closing the game right after a win keeps them.
#include "progress/result_screen.h"

#include <array>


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

// What the screen's draws read of its records and of the frame.
struct ResultView {
  const ResultState& result;
  const BattleState& battle;
  const StageSelectState& select;
  Language language;
};

// A draw of 0..63 names one of the 64 skills.
SkillId skillOfDraw(int draw) { return draw + 1; }

// One title letter, drawn by lot, flickers on or off.
void FlickerTitleLetters(const ResultRecords& records, Platform& platform) {
  int& drawn = records.select.letterState[at(platform.CosmeticRandom(kFlickeringLetters - 1))];
  drawn = drawn == 0 ? kLitLetterShift : 0;
}

void DrawTitleLetters(const ResultView& game, Platform& platform) {
  for (int k = 0; k < kTitleLetters; ++k)
    platform.DrawTile(30 + 28 * k, 10, Sheet::C, kResultLetterTile + k + game.select.letterState[at(k)]);
}

void ResetTitleLetters(const ResultRecords& records) {
  for (int k = 0; k < kTitleLetters; ++k) records.select.letterState[at(k)] = 0;
}

// Each slot spins at its own pace, following one of the shared clocks of the frame before.
void SpinRoulette(const ResultRecords& records, const AnimClock& anim, Platform& platform) {
  const std::array<int, kRewardSlots> pace = {anim.step4, anim.step2, anim.step2Slow, anim.step3Slow, anim.step2};
  for (int i = 0; i < kRewardSlots; ++i)
    if (pace[at(i)] == 0) records.result.rouletteIds[at(i)] = skillOfDraw(platform.CosmeticRandom(63));
}

// Every skill has the same chance, whatever the player already owns.
void PickRewards(const ResultRecords& records, Platform& platform) {
  for (SkillId& reward : records.result.rewardSlots) reward = skillOfDraw(platform.Random(63));
}

void EmptyUnearnedSlots(const ResultRecords& records) {
  for (int i = slotsEarned(records.battle.stage); i < kRewardSlots; ++i) {
    records.result.rouletteIds[at(i)] = NoSkill;
    records.result.rewardSlots[at(i)] = NoSkill;
  }
}

void PlayBeats(const ResultView& game, Platform& platform, int t) {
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
// The frame says so, and the game writes the file at once: waiting for the next save would lose the
// rewards if the game ended first.
void AddRewardsToBox(const ResultRecords& records) {
  for (const SkillId reward : records.result.rewardSlots) {
    records.box.ownedCount[at(reward)] += 1;
    records.box.newMark[at(reward)] = reward;
  }
}

void DrawSlotFrames(const ResultView& game, Platform& platform) {
  for (int i = 0; i < slotsEarned(game.battle.stage); ++i) {
    const int y = rowY(i);
    platform.DrawTile(30, y, Sheet::D, 82);
    platform.DrawTile(110, y, Sheet::D, 92);
    platform.DrawTile(210, y, Sheet::D, 93);
    platform.DrawTile(310, y, Sheet::D, 94);
    platform.DrawTile(410, y, Sheet::D, 94);
    platform.DrawTile(510, y, Sheet::D, 95);
  }
}

void DrawSlotTexts(const ResultView& game, Platform& platform, int t) {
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

bool EndWhenDone(const ResultRecords& records, int& t) {
  if (t > earnedSlotsOf(records.battle.stage).lastTime) t = kPastTheEnd;
  t += 1;
  if (t <= kLastTime) return false;
  t = 0;
  ResetTitleLetters(records);
  return true;
}

}  // namespace

int slotsEarned(int stage) { return earnedSlotsOf(stage).slots; }

ResultFrame ResultStep(const ResultRecords& records, const AnimClock& anim, Language language, Platform& platform) {
  const ResultView game{records.result, records.battle, records.select, language};
  ResultFrame frame;
  int& t = records.result.timer;
  if (t == 0) ResetTitleLetters(records);
  FlickerTitleLetters(records, platform);
  DrawTitleLetters(game, platform);
  SpinRoulette(records, anim, platform);
  if (t == 1) PickRewards(records, platform);
  EmptyUnearnedSlots(records);
  PlayBeats(game, platform, t);
  for (int i = 0; i < kRewardSlots; ++i)
    if (t < stopTime(i)) DrawPicture(platform, i, records.result.rouletteIds[at(i)]);
  if (t == 1) {
    AddRewardsToBox(records);
    frame.rewardsCounted = true;
  }
  for (int i = 0; i < kRewardSlots; ++i)
    if (t >= stopTime(i)) DrawPicture(platform, i, records.result.rewardSlots[at(i)]);
  DrawSlotFrames(game, platform);
  if (t >= 2) DrawSlotTexts(game, platform, t);
  DrawTitle(platform);
  frame.done = EndWhenDone(records, t);
  return frame;
}

}  // namespace zalmoa
