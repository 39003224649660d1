// Hundreds of battles between random columns, played by random presses. After every frame the
// state must be one the rules can reach: skills and rows in range, no negative life or AP, and
// nothing above what one frame's effect can add before the next upkeep clamps it; and every battle
// comes to its end and puts the player's column back, no phase but the player's own choice lasting
// longer than its longest wait. Run it with the sanitizers on to catch any
// index out of range.
#include <random>

#include "battle_scene/battle.h"
#include "battle_fixture.h"

namespace zalmoa::testing {
namespace {

using BattleSoak = BattleFixture;

bool isKnownPhase(BattlePhase phase) {
  switch (phase) {
    case BattlePhase::PlayerCommand: case BattlePhase::PlayerAttack: case BattlePhase::PlayerHeal:
    case BattlePhase::PlayerMoonlight: case BattlePhase::PlayerSlotTarget: case BattlePhase::PlayerField:
    case BattlePhase::PlayerShuffleOwn: case BattlePhase::PlayerShuffleOpponent: case BattlePhase::PlayerLantern:
    case BattlePhase::PlayerDrain: case BattlePhase::OpponentThinking: case BattlePhase::OpponentCommand:
    case BattlePhase::OpponentAfterHit: case BattlePhase::OpponentHeal: case BattlePhase::OpponentMoonlight:
    case BattlePhase::OpponentLantern: case BattlePhase::OpponentTurnEnd: case BattlePhase::OpponentTrojan:
    case BattlePhase::PlayerUpkeep: case BattlePhase::PlayerManaStone: case BattlePhase::PlayerTurnEnd:
    case BattlePhase::PlayerTrojan: case BattlePhase::OpponentUpkeep: case BattlePhase::OpponentManaStone:
    case BattlePhase::OpponentShuffle: case BattlePhase::OpponentField: case BattlePhase::OpponentMagesHeart:
    case BattlePhase::OpponentDrain: case BattlePhase::OpponentElixir: case BattlePhase::PlayerThunderRepeat:
    case BattlePhase::OpponentThunderRepeat: case BattlePhase::PlayerStarRepeat: case BattlePhase::BattleOver:
    case BattlePhase::Opening: case BattlePhase::OpponentFlashBeat: case BattlePhase::PlayerFlashBeat:
    case BattlePhase::PlayerStalemateCheck: case BattlePhase::PlayerSalvage: case BattlePhase::PlayerTwilight:
    case BattlePhase::PlayerMatryoshka: case BattlePhase::PlayerDispel: case BattlePhase::PlayerSpiritStone:
    case BattlePhase::OpponentBulletShot: case BattlePhase::OpponentBullet: case BattlePhase::OpponentMatryoshka:
    case BattlePhase::OpponentDispel: case BattlePhase::OpponentTwilight: case BattlePhase::OpponentSpiritStone:
    case BattlePhase::OpponentSalvage: case BattlePhase::OpponentMatryoshkaWait: case BattlePhase::OpponentStarRepeat:
    case BattlePhase::PlayerMatryoshkaWait: case BattlePhase::PlayerAfterHit:
      return true;
  }
  return false;
}

// What holds at the end of any frame. Life and AP may stand above their limits until the next
// upkeep, but never by more than one frame's effect can add (MagesHeart on 99 AP gives 148; the
// largest heal is a Sunshine of 99 AP).
void ExpectReachable(const GameState& game, int battle, long frame) {
  const BattleState& b = game.duel.battle;
  SCOPED_TRACE(::testing::Message() << "battle " << battle << " frame " << frame);
  ASSERT_TRUE(isKnownPhase(b.phase)) << static_cast<int>(b.phase);
  ASSERT_TRUE((b.selectedRow >= 1 && b.selectedRow <= 10) || b.selectedRow == kNoRow) << b.selectedRow;
  ASSERT_TRUE(b.targetRow >= 0 && b.targetRow <= 10) << b.targetRow;
  ASSERT_TRUE((b.opponentRow >= 0 && b.opponentRow <= 9) || b.opponentRow == kNoOpponentRow) << b.opponentRow;
  ASSERT_LE(b.stuckCount, 10);
  ASSERT_GE(b.mashCount, 0);
  for (const Combatant* side : {&game.duel.player, &game.duel.opponent}) {
    ASSERT_GE(side->life, 0);
    ASSERT_LE(side->life, std::max(side->maxLife, 0) + 99);
    ASSERT_GE(side->maxLife, -23);
    ASSERT_LE(side->maxLife, 100);
    for (const CommandSlot& slot : side->column) {
      ASSERT_TRUE(slot.skill >= 0 && slot.skill <= kSkillCount) << slot.skill;
      ASSERT_GE(slot.ap, 0) << "skill " << slot.skill;
      ASSERT_LE(slot.ap, 148) << "skill " << slot.skill;
    }
  }
}

// After an upkeep the guarding auto abilities show 9, no AP stands above 99 and no life above its
// maximum.
void ExpectUpkept(const GameState& game) {
  for (const Combatant* side : {&game.duel.player, &game.duel.opponent}) {
    for (const CommandSlot& slot : side->column) {
      if (isPassiveSkill(slot.skill)) {
        EXPECT_EQ(slot.ap, 9);
      }
      EXPECT_LE(slot.ap, 99);
    }
    EXPECT_LE(side->life, side->maxLife);
  }
}

// The phases in which the battle waits for the player's choice as long as he likes.
bool awaitsThePlayer(BattlePhase phase) {
  return phase == BattlePhase::PlayerCommand || phase == BattlePhase::PlayerSlotTarget;
}

// Every other phase moves on by itself: the longest is the end of a lost battle (261 frames), to
// which a Lifeline's fall (40 frames) may add before it counts.
constexpr int kLongestWait = 261 + 40;

TEST_F(BattleSoak, RandomBattlesStayInRangeAndEnd) {
  std::mt19937 draw(20261213);
  const auto below = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  int won = 0, lost = 0, unfinished = 0;
  constexpr int kBattles = 250;
  constexpr long kFrameLimit = 6000;
  for (int battle = 0; battle < kBattles; ++battle) {
    std::array<SkillId, 10> deck{};
    for (SkillId& skill : deck) skill = below(65);
    for (SkillId& skill : game.arrangedColumn) skill = below(4) == 0 ? NoSkill : 1 + below(64);
    StartBattle(game, platform, 1 + below(17), deck);
    game.scene = Scene::Battle;  // the stage intro's work
    long frame = 0;
    int phaseFrames = 0;
    while (game.scene == Scene::Battle && frame < kFrameLimit) {
      if (below(4) == 0) {
        switch (below(6)) {
          case 0: Pointer(20 + below(116), 271 + below(209)); break;   // own rows
          case 1: Pointer(360 + below(116), 271 + below(209)); break;  // middle rows
          case 2: Pointer(521 + below(49), 191 + below(49)); break;    // opponent
          case 3: Pointer(51 + below(49), 191 + below(49)); break;     // self
          case 4: Pointer(301 + below(49), 101 + below(49)); break;    // field
          default: Pointer(below(640), below(480)); break;
        }
      }
      if (below(3) == 0) Button(below(2) == 0);
      const BattlePhase before = b.phase;
      ASSERT_TRUE(run.Run(1));
      ++frame;
      ExpectReachable(game, battle, frame);
      phaseFrames = b.phase == before ? phaseFrames + 1 : 0;
      if (game.scene == Scene::Battle && !awaitsThePlayer(b.phase)) {
        ASSERT_LE(phaseFrames, kLongestWait) << "battle " << battle << " stuck in phase " << static_cast<int>(b.phase);
      }
      if (::testing::Test::HasFatalFailure()) return;
      // waiting frames run no effect after the upkeep, so its limits still hold at their end
      const bool waiting = before == b.phase && (before == BattlePhase::PlayerCommand || before == BattlePhase::OpponentThinking);
      if (waiting && game.scene == Scene::Battle) ExpectUpkept(game);
    }
    // Random presses may keep a battle going for ever (a SpiritStone that costs nothing against a
    // big Sunshine); such a battle is ended by a knock-out, which must still play out.
    if (game.scene == Scene::Battle) {
      ++unfinished;
      for (int i = 0; i < 400 && game.scene == Scene::Battle; ++i) {
        game.duel.player.life = 0;  // again after a Lifeline revival
        ASSERT_TRUE(run.Run(1));
      }
    }
    ASSERT_NE(game.scene, Scene::Battle) << "battle " << battle << " did not end";
    EXPECT_EQ(game.duel.player.column[0].skill, game.arrangedColumn[0]);
    EXPECT_EQ(b.startingColumn, game.arrangedColumn);
    (game.scene == Scene::Result ? won : lost) += 1;
  }
  ::testing::Test::RecordProperty("won", won);
  ::testing::Test::RecordProperty("lost", lost);
  ::testing::Test::RecordProperty("unfinished", unfinished);
}

}  // namespace
}  // namespace zalmoa::testing
