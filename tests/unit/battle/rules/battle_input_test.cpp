// The player's presses: row picks, the middle column, held-button activation and what is refused.
#include "rules_fixture.h"

namespace zalmoa::testing {
namespace {

using BattleInput = RulesFixture;
using P = BattlePhase;

TEST_F(BattleInput, PressOnTheColumnPicksTheRowUnderThePointer) {
  Player({{GoronGoron}, {Shining}, {Tornado}});
  Enter(P::PlayerCommand);
  // Rows lie on x 20 to 135. Row 1 spans y 271 to 289, and each later row n starts at 270 + 20 ×
  // (n − 1), so 450 begins row 10. The misses at y 270, x 19 and x 136 all expect 12.
  const struct {
    int x, y, row;
  } cases[] = {{20, 270, 12}, {20, 271, 1}, {135, 289, 1}, {80, 290, 2}, {80, 449, 9}, {80, 450, 10},
               {80, 479, 10}, {19, 300, 12}, {136, 300, 12}};
  for (const auto& c : cases) {
    // Cleared before each press, so a stale pick can't pass for a new one.
    b.selectedRow = kNoRow;
    Pointer(c.x, c.y);
    Button(true);
    Frames(1);
    Button(false);
    Frames(1);
    EXPECT_EQ(b.selectedRow, c.row) << c.x << ", " << c.y;
  }
}

TEST_F(BattleInput, DraggingClicksOncePerChangeOfRow) {
  Player({{GoronGoron}, {Shining}, {Tornado}});
  Opponent({{Shining}});
  Enter(P::PlayerCommand);
  Pointer(80, 280);
  Button(true);
  // Pressing on row 1, dragging to row 2 and back to row 1 clicks once per change, 3 in all.
  int clicks = Frames(3, Cue::Click);
  Pointer(80, 300);
  clicks += Frames(3, Cue::Click);
  Pointer(80, 285);
  clicks += Frames(3, Cue::Click);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(b.selectedRow, 1);
  // dragging on onto the opponent's portrait fires the attack without a release
  Pointer(540, 210);
  Frames(1);
  EXPECT_EQ(b.phase, P::PlayerAttack);
  // Row 1's AP went from 9 to 8 when the attack fired.
  EXPECT_EQ(duel.player.row(1).ap, 8);
}

TEST_F(BattleInput, MiddleColumnPickIsCappedAtTheFilledRows) {
  // With seven filled rows, a pick on the ninth middle row is cut back to row 7, and the press
  // still clicks.
  Player({{MagesHeart}, {Shining}, {Tornado}, {GoronGoron}, {Poison}, {Sunshine}, {Thunder}});
  Enter(P::PlayerCommand);
  b.selectedRow = 1;
  Frames(1);
  Pointer(400, 270 + 20 * 8 + 5);  // the 9th middle row
  Button(true);
  EXPECT_EQ(Frames(1, Cue::Click), 1);
  Button(false);
  EXPECT_EQ(b.targetRow, 7);
}

TEST_F(BattleInput, TargetsAcceptOnlyTheirCommands) {
  struct Case {
    const char* what;
    SkillId skill;
    int x, y;       // where the press is held
    int targetRow;  // the middle row picked beforehand
    P phase;
  };
  const Case cases[] = {
      {"MagesHeart before a middle row is picked", MagesHeart, 75, 215, 0, P::PlayerCommand},
      {"MagesHeart with a middle row", MagesHeart, 75, 215, 2, P::PlayerSlotTarget},
      {"BulletOfOblivion on the own portrait", BulletOfOblivion, 75, 215, 2, P::PlayerCommand},
      {"BulletOfOblivion on the opponent: sacrifice, then the shot", BulletOfOblivion, 545, 215, 2, P::PlayerAttack},
      {"an attack on the own portrait", GoronGoron, 75, 215, 0, P::PlayerCommand},
      {"an attack on the portrait's edge", GoronGoron, 520, 215, 0, P::PlayerCommand},
      {"Shuffle on the own portrait", Shuffle, 75, 215, 0, P::PlayerShuffleOwn},
      {"Shuffle on the opponent", Shuffle, 545, 215, 0, P::PlayerShuffleOpponent},
      {"Lantern on the field", Lantern, 325, 125, 0, P::PlayerLantern},
      {"Lantern on the opponent", Lantern, 545, 215, 0, P::PlayerCommand},
      {"Dispel on the opponent", Dispel, 545, 215, 0, P::PlayerDispel},
      {"CoralCrown with equal lives", CoralCrown, 75, 215, 0, P::PlayerCommand},
      {"a NullFire row", NullFire, 545, 215, 0, P::PlayerCommand},
  };
  for (const Case& c : cases) {
    Player({{c.skill}, {Shining}, {Tornado}});
    Opponent({{Shining}});
    Enter(P::PlayerCommand);
    b.selectedRow = 1;
    b.targetRow = c.targetRow;
    Pointer(c.x, c.y);
    Button(true);
    Frames(1);
    Button(false);
    // A refused press leaves the phase at PlayerCommand, and the check below shows row 1's AP
    // still at 9, so nothing was paid.
    EXPECT_EQ(b.phase, c.phase) << c.what;
    if (c.phase == P::PlayerCommand) {
      EXPECT_EQ(duel.player.row(1).ap, 9) << c.what;
    }
    // A released frame between cases, so the next press is a fresh one.
    Frames(1);
  }
}

TEST_F(BattleInput, NothingIsActivatedWithoutARowOrWithoutAp) {
  Player({{GoronGoron, 0}, {Shining}});
  Opponent({{Shining}});
  Enter(P::PlayerCommand);
  Pointer(545, 215);
  // Tried first with no row picked, then with row 1, whose GoronGoron has 0 AP. Both leave the
  // command phase as it was.
  for (const int row : {kNoRow, 1}) {
    b.selectedRow = row;
    Button(true);
    Frames(3);
    Button(false);
    Frames(1);
    EXPECT_EQ(b.phase, P::PlayerCommand);
  }
}

TEST_F(BattleInput, PressesOutsideTheCommandPhaseChangeNothing) {
  Player({{GoronGoron}, {Shining}});
  Opponent({{Tornado}});
  Enter(P::OpponentThinking);
  b.selectedRow = kNoRow;
  Pointer(80, 300);
  Button(true);
  // While the opponent is thinking, a held press gives no click, no pick and no mash count.
  EXPECT_EQ(Frames(5, Cue::Click), 0);
  EXPECT_EQ(b.selectedRow, kNoRow);
  EXPECT_EQ(b.mashCount, 0);
}

}  // namespace
}  // namespace zalmoa::testing
