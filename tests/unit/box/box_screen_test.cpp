// The skill box: where a held pointer picks and places, what the grid shows for each kind of skill,
// and what opening the box resets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes.h"
#include "box/skill_box_screen.h"
#include "headless_fixture.h"

namespace zalmoa {
namespace {

// The column a new game starts with: skill ids 1 to 10 in rows 1 to 10. Tests restore it before
// each case and build their expected columns from it.
constexpr std::array<SkillId, 10> kNewGameColumn = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// A new game with the box open and the opening press released, so row picks work.
struct OpenBox : ::testing::Test {
  testing::HeadlessGame run;
  GameState& game = *run.game;
  HeadlessPlatform& platform = *run.platform;

  // OpenSkillBox sets the entry guard to 1 (see the last test). One frame brings it to 0, which is
  // the state where row picks are accepted.
  void SetUp() override {
    ASSERT_TRUE(run.Start());
    OpenSkillBox(game, platform);
    ASSERT_TRUE(run.Run(1));
    ASSERT_EQ(game.press.boxEntryGuard, 0);
  }

  // Copies rows 1 to 10 (indices 0 to 9) into one array, so a single EXPECT_EQ compares the whole
  // column.
  std::array<SkillId, 10> column() const {
    std::array<SkillId, 10> skills{};
    for (int r = 1; r <= 10; ++r) skills[r - 1] = game.arrangedColumn[static_cast<std::size_t>(r - 1)];
    return skills;
  }

  // One held-button frame's input at the pointer, without the frame around it.
  void HoldAt(int x, int y) {
    game.press.mouseX = x;
    game.press.mouseY = y;
    SkillBoxPress(game, platform);
  }

  // Defaulted equality lets whole vectors of draws be compared, in order, text and colour
  // together.
  struct TextDraw {
    std::string text;
    Colour colour;
    bool operator==(const TextDraw&) const = default;
  };
  std::vector<TextDraw> TextsAt(int x, int y) const {
    std::vector<TextDraw> texts;
    const FrameLog& log = platform.frameLog();
    for (int i = 0; i < log.size(); ++i) {
      const DrawOp& op = log.op(i);
      if (op.kind == DrawKind::Text && op.x == x && op.y == y) texts.push_back({std::string(log.text(op)), op.colour});
    }
    return texts;
  }
};

// Lets gtest print a mismatching draw as its text and three colour numbers; int{} makes each
// channel print as a number.
void PrintTo(const OpenBox::TextDraw& t, std::ostream* os) {
  *os << '"' << t.text << "\" (" << int{t.colour.r} << ", " << int{t.colour.g} << ", " << int{t.colour.b} << ')';
}

// One frame of input from a fixed start: row 1 selected, nothing placed yet this run, one free copy
// of BulletOfOblivion (box slot 4). Every hit band is open at both ends.
TEST_F(OpenBox, WhereAHeldPointerPicksAndPlaces) {
  // A case gives the state before one held frame, the pointer spot, and the expected cursors,
  // column change and scene.
  struct Case {
    const char* what;
    int x, y;
    int guard, boxCursor;  // before the frame
    int wantRow, wantBox;
    int changedRow;  // 0: the column is unchanged
    SkillId changedTo;
    Scene wantScene;
  };
  const Case cases[] = {
      {"a row band picks the row and lights its skill", 21, 180, 0, 0, 3, 14, 0, 0, Scene::SkillBox},
      {"the guard of the opening press blocks the row pick", 21, 180, 1, 0, 1, 0, 0, 0, Scene::SkillBox},
      {"x 20 lies outside the row area", 20, 180, 0, 0, 1, 0, 0, 0, Scene::SkillBox},
      {"on a row edge the row stays but its skill is lit", 100, 170, 0, 0, 1, 21, 0, 0, Scene::SkillBox},
      {"x 140 picks row 4 and places slot 4 into it", 140, 200, 0, 0, 4, 4, 4, BulletOfOblivion, Scene::SkillBox},
      {"x 145 only places", 145, 200, 0, 0, 1, 4, 1, BulletOfOblivion, Scene::SkillBox},
      {"the guard does not block a placement", 145, 200, 1, 0, 1, 4, 1, BulletOfOblivion, Scene::SkillBox},
      {"the gap between box columns hits nothing", 259, 200, 0, 0, 1, 0, 0, 0, Scene::SkillBox},
      {"no free copy before any placement empties the row", 262, 200, 0, 0, 1, 0, 1, NoSkill, Scene::SkillBox},
      {"below line 16 the lit slot is placed again", 197, 450, 0, 4, 1, 4, 1, BulletOfOblivion, Scene::SkillBox},
      {"on a line edge the lit slot is placed again", 197, 150, 0, 4, 1, 4, 1, BulletOfOblivion, Scene::SkillBox},
      {"y 130 lies above the box", 197, 130, 0, 4, 1, 4, 0, 0, Scene::SkillBox},
      {"the return button's far corner leaves", 131, 449, 0, 0, 99, 99, 0, 0, Scene::LeavingBox},
      {"x 132 misses the return button", 132, 449, 0, 0, 1, 21, 0, 0, Scene::SkillBox},
      {"y 448 misses the return button", 60, 448, 0, 0, 1, 21, 0, 0, Scene::SkillBox},
      {"x 6 misses the return button", 6, 449, 0, 0, 1, 0, 0, 0, Scene::SkillBox},
  };
  // One owned copy of BulletOfOblivion, then one frame. The box and screen state after that frame
  // are the start that every case is reset to.
  game.box.ownedCount[BulletOfOblivion] = 1;
  ASSERT_TRUE(run.Run(1));
  const SkillBox counted = game.box;
  const SkillBoxScreen start = game.boxScreen;
  ASSERT_EQ(start.rowCursor, 1);
  ASSERT_EQ(start.lastPlacedSlot, 0);
  // Each case resets scene, box, screen, box cursor, guard and column, so a placement or the
  // return button's scene change cannot leak into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.scene = Scene::SkillBox;
    game.box = counted;
    game.boxScreen = start;
    game.boxScreen.boxCursor = c.boxCursor;
    game.press.boxEntryGuard = c.guard;
    for (int r = 1; r <= 10; ++r) game.arrangedColumn[static_cast<std::size_t>(r - 1)] = kNewGameColumn[r - 1];

    HoldAt(c.x, c.y);

    // For "x 145 only places", changedRow 1 gives rows 1 to 10 as BulletOfOblivion, 2, 3, …, 10.
    std::array<SkillId, 10> want = kNewGameColumn;
    if (c.changedRow != 0) want[c.changedRow - 1] = c.changedTo;
    EXPECT_EQ(game.boxScreen.rowCursor, c.wantRow);
    EXPECT_EQ(game.boxScreen.boxCursor, c.wantBox);
    EXPECT_EQ(column(), want);
    EXPECT_EQ(game.scene, c.wantScene);
  }
}

// The name at its grid place and the free count beside it, for each kind of skill.
TEST_F(OpenBox, GridShowsOwnershipFreeCopiesAndTheLatestReward) {
  // A name is drawn in layers: the first colour is the base, and later draws over it show white
  // for a free copy and gold for the latest reward.
  constexpr Colour kUnowned{50, 50, 50}, kGrey{55, 55, 55}, kWhite{255, 255, 255}, kGold{200, 170, 10},
      kBlue{140, 150, 180};
  struct Case {
    const char* what;
    SkillId skill;
    int owned, newMark;
    std::vector<int> rows;  // rows holding the skill
    std::vector<TextDraw> name, count;
  };
  // ShockWave: slot 21 (column 1, line 5); GoronGoron: slot 1.
  const Case cases[] = {
      {"not owned: dashes, no count", GoronGoron, 0, 0, {}, {{"－－－－－－", kUnowned}}, {}},
      {"owned, free, the latest reward", GoronGoron, 2, GoronGoron, {},
       {{"ゴロンゴロン", kGrey}, {"ゴロンゴロン", kWhite}, {"ゴロンゴロン", kGold}},
       {{"2", kGrey}, {"2", kBlue}}},
      {"owned and free", GoronGoron, 1, 0, {}, {{"ゴロンゴロン", kGrey}, {"ゴロンゴロン", kWhite}}, {{"1", kGrey}, {"1", kBlue}}},
      {"a reward with no copy free is not gold", ShockWave, 1, ShockWave, {1}, {{"衝撃波", kGrey}}, {{"0", kGrey}}},
      {"two copies in two rows count 0", ShockWave, 2, 0, {1, 2}, {{"衝撃波", kGrey}}, {{"0", kGrey}}},
      {"one copy in two rows: the count is hidden that frame", ShockWave, 1, 0, {1, 2}, {{"衝撃波", kGrey}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int r = 1; r <= 10; ++r) game.arrangedColumn[static_cast<std::size_t>(r - 1)] = kNewGameColumn[r - 1];
    game.box.ownedCount[c.skill] = c.owned;
    game.box.newMark[c.skill] = c.newMark;
    // The rows listed in the case take the skill, replacing the new-game skill there.
    for (int r : c.rows) game.arrangedColumn[static_cast<std::size_t>(r - 1)] = c.skill;
    // One frame, so the draw log holds this case's grid.
    ASSERT_TRUE(run.Run(1));
    const bool column1 = c.skill == ShockWave;
    // Slot 1 draws its name at (147, 132); ShockWave's slot 21 draws at (271, 212).
    EXPECT_EQ(TextsAt(column1 ? 271 : 147, column1 ? 212 : 132), c.name);
    // The free count is drawn 108 pixels right of the name, on the same line.
    EXPECT_EQ(TextsAt(column1 ? 379 : 255, column1 ? 212 : 132), c.count);
    // Back to new-game ownership: ids up to 10 hold one copy, the rest none. Another frame then
    // redraws from that state before the next case.
    game.box.ownedCount[c.skill] = c.skill <= 10 ? 1 : 0;
    game.box.newMark[c.skill] = 0;
    for (int r = 1; r <= 10; ++r) game.arrangedColumn[static_cast<std::size_t>(r - 1)] = kNewGameColumn[r - 1];
    ASSERT_TRUE(run.Run(1));
  }
}

// Only the two cursor bands pulse: blending goes on with the clock's alpha just before them and off
// right after.
TEST_F(OpenBox, OnlyTheCursorBandsAreBlended) {
  // Slot 21 puts the box cursor on a real slot, so its band is drawn alongside the row band.
  game.boxScreen.boxCursor = 21;
  // Read before the frame. The blend's level in the log must equal the pulse value held on entry.
  const int pulse = game.anim.pulse;
  ASSERT_TRUE(run.Run(1));
  const FrameLog& log = platform.frameLog();
  std::vector<int> blendAt;
  for (int i = 0; i < log.size(); ++i)
    if (log.op(i).kind == DrawKind::Blend) blendAt.push_back(i);
  // Exactly one switch on and one switch off in the whole frame.
  ASSERT_EQ(blendAt.size(), 2u);
  EXPECT_EQ(log.op(blendAt[0]).blend, BlendMode::Alpha);
  EXPECT_EQ(log.op(blendAt[0]).y, pulse);
  EXPECT_EQ(log.op(blendAt[1]).blend, BlendMode::None);
  // two bands of 16 tiles each, and nothing else, between the two switches
  ASSERT_EQ(blendAt[1] - blendAt[0] - 1, 32);
  for (int i = blendAt[0] + 1; i < blendAt[1]; ++i) {
    const DrawOp& op = log.op(i);
    EXPECT_EQ(op.sheet, Sheet::Suuji);
    // Both bands come from the Suuji sheet, tiles 14 to 16 or 24 to 26.
    EXPECT_TRUE((op.tile >= 14 && op.tile <= 16) || (op.tile >= 24 && op.tile <= 26)) << "tile " << op.tile;
  }
}

TEST_F(OpenBox, OpeningResetsCursorsBattleFieldsAndFreeCopies) {
  // Stale values in every field the opening touches, so each expectation below proves a reset
  // rather than a leftover.
  game.scene = Scene::StageSelect;
  game.boxScreen.rowCursor = 99;
  game.boxScreen.boxCursor = 99;
  game.boxScreen.lastPlacedSlot = 7;
  game.duel.battle.selectedRow = 6;
  game.duel.battle.currentSkill = Thunder;
  game.duel.battle.targetRow = 3;
  game.duel.battle.phaseTimer = 40;
  game.box.ownedCount[Salvage] = 3;
  // -2 can never be a count, so matching ownedCount shows every available count was rewritten.
  game.box.available.fill(-2);
  game.press.boxEntryGuard = 0;
  // Clearing the log makes the sound count below see only what OpenSkillBox plays.
  platform.Clear();

  OpenSkillBox(game, platform);

  EXPECT_EQ(game.scene, Scene::SkillBox);
  EXPECT_EQ(game.boxScreen.rowCursor, 1);
  EXPECT_EQ(game.boxScreen.boxCursor, 0);
  // The last placed slot is the one screen field opening keeps.
  EXPECT_EQ(game.boxScreen.lastPlacedSlot, 7);
  EXPECT_EQ(game.duel.battle.selectedRow, 1);
  EXPECT_EQ(game.duel.battle.currentSkill, NoSkill);
  EXPECT_EQ(game.duel.battle.targetRow, 0);
  EXPECT_EQ(game.duel.battle.phaseTimer, 0);
  // The guard of 1 blocks row picks until a frame counts it down; placements are not blocked by
  // it.
  EXPECT_EQ(game.press.boxEntryGuard, 1);
  // Opening frees every owned copy: available starts equal to ownedCount.
  EXPECT_EQ(game.box.available, game.box.ownedCount);
  ASSERT_EQ(platform.frameLog().soundCount(), 1);
  EXPECT_EQ(platform.frameLog().sound(0), Sound::Bosu10c);
}

}  // namespace
}  // namespace zalmoa
