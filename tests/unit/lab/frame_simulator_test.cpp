// The lab's battles through the whole game: the policy's presses must be ones the game takes, every
// kind of player command must be reachable, a run must not depend on its threads, and an exported
// battle must replay to the same end.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "../headless_fixture.h"
#include "app/whole_game_battles.h"
#include "catalogue/opponent_roster.h"
#include "lab/lab_column.h"
#include "lab/lab_runner.h"
#include "lab/lab_stats.h"
#include "lab/lab_suggest.h"
#include "lab/player_policy.h"

namespace zalmoa::lab {
namespace {

const Column kNewGame{ShockWave, FireBullet, BubbleAttack, Thunder, Ichimokuren, Sunshine, Moonlight, Meteor, PetalStorm, ThunderDragon};

std::vector<LabBattleSetup> Setups(const Column& column, int stage, long battles, LabPolicy policy, std::uint64_t seed = 5) {
  std::vector<LabBattleSetup> setups;
  for (long i = 0; i < battles; ++i) setups.push_back({column, stage, 18, battleSeed(seed, stage, i), policy});
  return setups;
}

// The lab plays by the rules alone; an exported battle is replayed by the whole game. Both must be
// the very same battle: same frames, same end, same commands, for every kind of command.
TEST(RulesSimulator, PlaysTheVeryBattleTheWholeGamePlays) {
  const Column kEveryKind{MagesHeart, ElixirOfOblivion, BulletOfOblivion, Shuffle, Lantern,
                          Salvage,    Matryoshka,       Dispel,           StatueThrow, Inferno};
  FrameSimulator whole;
  RulesSimulator rules;
  for (const LabPolicy policy : {LabPolicy::Opponent, LabPolicy::Random}) {
    for (const Column& column : {kNewGame, kEveryKind}) {
      for (const int stage : {1, 9, 17}) {
        for (const LabBattleSetup& setup : Setups(column, stage, 2, policy)) {
          SCOPED_TRACE(::testing::Message() << "stage " << stage << " seed " << setup.seed);
          const LabBattleResult a = whole.Play(setup);
          const LabBattleResult b = rules.Play(setup);
          EXPECT_TRUE(a.finished);
          EXPECT_EQ(a.finished, b.finished);
          EXPECT_EQ(a.won, b.won);
          EXPECT_EQ(a.turns, b.turns);
          EXPECT_EQ(a.frames, b.frames);
          EXPECT_EQ(a.skillUses, b.skillUses);
          EXPECT_EQ(a.refusedCommands, b.refusedCommands);
        }
      }
    }
  }
}

// The lab skips the frames that only run a wait's clocks. Over thousands of battles on every stage,
// with columns that reach the marks, the Lifeline, SnakeHeart, the walkers, Thunder's repeats and
// the StatueThrow mash, it must end each battle exactly as playing every frame does: the same
// result, the same duel to the last field, the rule stream at the same draw.
TEST(RulesSimulator, SkippingTheQuietFramesEndsEveryBattleAsPlayingEachFrameDoes) {
  const Column kColumns[] = {
      kNewGame,
      {MagesHeart, ElixirOfOblivion, BulletOfOblivion, Shuffle, Lantern, Salvage, Matryoshka, Dispel, StatueThrow, Inferno},
      {StatueThrow, Thunder, Lifeline, SnakeHeart, TrojanHorse, ManaStone, FlashBeat, LifeDrain, CoralCrown, StarPiece},
  };
  RulesSimulator skipping;
  RulesSimulator everyFrame(RulesSimulator::Pace::EveryFrame);
  long battles = 0, frames = 0;
  for (const Column& column : kColumns) {
    for (const LabPolicy policy : {LabPolicy::Opponent, LabPolicy::Random}) {
      for (int stage = 1; stage <= kStageCount; ++stage) {
        for (const LabBattleSetup& setup : Setups(column, stage, 20, policy, 11)) {
          SCOPED_TRACE(::testing::Message() << "stage " << stage << " seed " << setup.seed << " column " << FormatColumn(column));
          const LabBattleResult a = everyFrame.Play(setup);
          const LabBattleResult b = skipping.Play(setup);
          ASSERT_EQ(a.frames, b.frames);
          ASSERT_EQ(a.finished, b.finished);
          ASSERT_EQ(a.won, b.won);
          ASSERT_EQ(a.turns, b.turns);
          ASSERT_EQ(a.skillUses, b.skillUses);
          ASSERT_EQ(a.refusedCommands, b.refusedCommands);
          ASSERT_EQ(everyFrame.LastBattleDigest(), skipping.LastBattleDigest());
          ++battles;
          frames += a.frames;
        }
      }
    }
  }
  EXPECT_EQ(battles, 3 * 2 * kStageCount * 20);
  EXPECT_GT(frames, battles * 500);  // whole battles, not refused clicks
}

TEST(FrameSimulator, OneAndTwoThreadsPlayTheSameBattles) {
  const auto setups = Setups(kNewGame, 2, 6, LabPolicy::Opponent);
  const auto one = PlayBattles(setups, MakePlayers(FrameSimulatorPlayers(), 1));
  const auto two = PlayBattles(setups, MakePlayers(FrameSimulatorPlayers(), 2));
  ASSERT_EQ(one.size(), two.size());
  std::set<int> turns;
  for (std::size_t i = 0; i < one.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(one[i].finished);
    EXPECT_EQ(one[i].refusedCommands, 0);
    EXPECT_EQ(one[i].won, two[i].won);
    EXPECT_EQ(one[i].turns, two[i].turns);
    EXPECT_EQ(one[i].frames, two[i].frames);
    EXPECT_EQ(one[i].skillUses, two[i].skillUses);
    turns.insert(one[i].turns);
  }
  EXPECT_GT(turns.size(), 1u);  // the battles differ: each has a seed of its own
}

// Columns that hold every kind of command a player can give, played by both policies: the game must
// take every command the policy gives, and every kind must actually be given.
TEST(FrameSimulator, PoliciesGiveEveryKindOfCommandAndTheGameTakesThem) {
  struct Case {
    Column column;
    std::vector<SkillId> mustBeUsed;
  };
  const Case cases[] = {
      {{MagesHeart, ElixirOfOblivion, BulletOfOblivion, Shuffle, Lantern, Salvage, Matryoshka, Dispel, SpiritStone, TwilightOrb},
       {MagesHeart, ElixirOfOblivion, BulletOfOblivion, Shuffle, Lantern, Matryoshka, Dispel, SpiritStone, TwilightOrb}},
      {{Tempest, Inferno, Moonlight, Sunshine, StatueThrow, StarPiece, PhilosophersStone, ShockWave, Thunder, Shining},
       {Tempest, Inferno, Moonlight, Sunshine, StatueThrow, StarPiece, PhilosophersStone, ShockWave, Thunder, Shining}},
  };
  for (const Case& c : cases) {
    for (const LabPolicy policy : {LabPolicy::Random, LabPolicy::Opponent}) {
      SCOPED_TRACE(::testing::Message() << std::string(policyName(policy)) << " " << c.mustBeUsed.front());
      const auto results = PlayBattles(Setups(c.column, 3, 8, policy), MakePlayers(FrameSimulatorPlayers(), 2));
      std::array<long, kSkillIndexCount> used{};
      for (const LabBattleResult& r : results) {
        EXPECT_EQ(r.refusedCommands, 0);
        for (std::size_t k = 0; k < used.size(); ++k) used[k] += r.skillUses[k];
      }
      if (policy != LabPolicy::Random) continue;  // the opponent's rules need not use everything
      for (const SkillId skill : c.mustBeUsed) EXPECT_GT(used[static_cast<std::size_t>(skill)], 0) << "skill " << skill;
    }
  }
}

TEST(FrameSimulator, ThePolicyOffersOnlyTheMiddleRowsThatHoldSkills) {
  Duel duel;
  duel.battle.phase = BattlePhase::PlayerCommand;
  duel.player.row(1) = {MagesHeart, 9};
  duel.player.row(2) = {ShockWave, 0};  // no AP: not a command, but still a row MagesHeart can boost
  duel.player.row(3) = {NullFire, 9};   // an auto ability: never pressed
  duel.battle.playerFilledRows = 3;
  std::vector<PlayerCommand> legal;
  CollectLegalCommands(duel, legal);
  const std::vector<PlayerCommand> expected = {
      {1, TargetButton::Self, 1}, {1, TargetButton::Self, 2}, {1, TargetButton::Self, 3}};
  EXPECT_EQ(legal, expected);
}

int ExitCodeOf(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FrameSimulator, AnExportedBattleReplaysHeadlessToTheSameEnd) {
  const std::string dir = zalmoa::testing::MakeTempDir();
  const std::string file = dir + "/battle.txt";
  const LabBattleSetup setup = Setups(kNewGame, 1, 3, LabPolicy::Opponent, 77).back();
  FrameSimulator simulator;
  const LabBattleResult played = simulator.Play(setup);
  LabBattleResult exported;
  std::string error;
  ASSERT_TRUE(simulator.Export(setup, 3, file, exported, error)) << error;
  EXPECT_TRUE(played.finished);
  EXPECT_EQ(exported.won, played.won);
  EXPECT_EQ(exported.turns, played.turns);
  EXPECT_EQ(exported.frames, played.frames);

  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("expect-state-hash"), std::string::npos);
  EXPECT_NE(text.find("expect battle.turn " + std::to_string(played.turns) + "\n"), std::string::npos);
  const std::string replay = std::string(ZALMOA_ZALMOA_EXE) + " --headless --save-dir " + dir + " ";
  EXPECT_EQ(ExitCodeOf(replay + file), 0);

  // The replay does check: a different end, or one press taken away, fails it.
  const std::string wrongEnd = dir + "/wrong-end.txt";
  std::string changed = text;
  changed.replace(changed.find("expect battle.turn "), std::string("expect battle.turn ").size(), "expect battle.turn 1");
  std::ofstream(wrongEnd) << changed;
  EXPECT_EQ(ExitCodeOf(replay + wrongEnd + " 2>/dev/null"), 1);
  const std::string lostPress = dir + "/lost-press.txt";
  changed = text;
  const std::size_t press = changed.find("\npress\n", changed.size() / 2);
  ASSERT_NE(press, std::string::npos);
  changed.replace(press, 7, "\nrelease\n");
  std::ofstream(lostPress) << changed;
  EXPECT_EQ(ExitCodeOf(replay + lostPress + " 2>/dev/null"), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zalmoa::lab

namespace zalmoa::lab {
namespace {

// With the real rules: on stage 5, from a box that owns a copy of every skill, the search finds a
// column that wins clearly more often than the new-game column.
TEST(RulesSimulator, SuggestFindsAColumnThatClearlyBeatsTheNewGameColumnOnStage5) {
  SuggestSettings s;
  s.start = kNewGame;
  s.owned.fill(1);
  s.owned[NoSkill] = 0;
  s.stage = 5;
  s.progress = 18;
  s.battles = 150;
  s.seed = 3;
  s.evaluations = 60;
  const SuggestOutcome out = SuggestColumn(s, MakePlayers(RulesSimulatorPlayers(), 2));
  EXPECT_NE(out.best, kNewGame);
  EXPECT_GT(out.found.interval.low, out.current.interval.high)
      << "found " << out.found.interval.low << ".." << out.found.interval.high << ", new game "
      << out.current.interval.low << ".." << out.current.interval.high;
}

}  // namespace
}  // namespace zalmoa::lab
