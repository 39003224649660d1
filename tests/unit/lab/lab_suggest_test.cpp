// The search for a better column, against a stand-in whose best columns are known: it must find
// real gains, stay within the owned copies, take no gain that is only luck, and give the same answer
// for the same seed.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "fake_battles.h"
#include "lab/lab_runner.h"
#include "lab/lab_suggest.h"

namespace zalmoa::lab {
namespace {

using testing::FakeBattles;

// Each Thunder adds 12 points to a 10 % base, and a Thunder in row 1 15 more: the stand-in rewards
// both kinds of move.
double ThunderChance(const Column& column) {
  double chance = 0.10;
  for (const SkillId skill : column) chance += skill == Thunder ? 0.12 : 0;
  if (column[0] == Thunder) chance += 0.15;
  return std::min(chance, 0.95);
}

SuggestSettings Settings() {
  SuggestSettings s;
  s.start = {ShockWave, FireBullet, BubbleAttack, Ichimokuren, Sunshine, Moonlight, Meteor, PetalStorm, ThunderDragon, Thunder};
  for (const SkillId skill : s.start) s.owned[static_cast<std::size_t>(skill)] = 1;
  s.owned[Thunder] = 4;
  s.stage = 5;
  s.battles = 300;
  s.seed = 11;
  s.evaluations = 400;
  return s;
}

int CopiesOf(const Column& column, SkillId skill) { return static_cast<int>(std::count(column.begin(), column.end(), skill)); }

TEST(LabSuggest, FindsAClearlyBetterColumnWithinTheOwnedCopies) {
  const SuggestSettings s = Settings();
  const auto players = MakePlayers([] { return FakeBattles(ThunderChance); }, 2);
  const SuggestOutcome out = SuggestColumn(s, players);
  EXPECT_EQ(CopiesOf(out.best, Thunder), 4);  // every owned Thunder is used, and no more
  EXPECT_EQ(out.best[0], Thunder);
  for (SkillId skill = 1; skill <= kSkillCount; ++skill) EXPECT_LE(CopiesOf(out.best, skill), s.owned[static_cast<std::size_t>(skill)]);
  EXPECT_GT(out.found.interval.low, out.current.interval.high);  // the intervals do not overlap
  EXPECT_GE(out.accepted, 4);
  EXPECT_LE(out.evaluations, s.evaluations);
}

TEST(LabSuggest, SameSeedSameAnswerWhateverTheThreads) {
  SuggestSettings s = Settings();
  s.evaluations = 25;  // stops mid-search, where the order of moves matters most
  const auto one = SuggestColumn(s, MakePlayers([] { return FakeBattles(ThunderChance); }, 1));
  const auto two = SuggestColumn(s, MakePlayers([] { return FakeBattles(ThunderChance); }, 2));
  EXPECT_EQ(one.best, two.best);
  EXPECT_EQ(one.accepted, two.accepted);
  EXPECT_EQ(one.evaluations, 25);
  s.seed = 12;
  const auto other = SuggestColumn(s, MakePlayers([] { return FakeBattles(ThunderChance); }, 1));
  EXPECT_NE(other.best, one.best);  // the seed does steer the search
}

TEST(LabSuggest, TakesNoGainThatIsOnlyLuck) {
  // Every column wins half its battles: whatever the search sees is noise.
  SuggestSettings s = Settings();
  s.battles = 100;
  s.evaluations = 300;
  const SuggestOutcome out = SuggestColumn(s, MakePlayers([] { return FakeBattles([](const Column&) { return 0.5; }); }, 1));
  EXPECT_EQ(out.best, s.start);
  EXPECT_EQ(out.accepted, 0);
}

TEST(LabSuggest, MovesStayWithinTheOwnedCopiesAndSetLinesArrangeTheColumn) {
  const SuggestSettings s = Settings();
  std::vector<ColumnMove> moves;
  CollectMoves(s.start, s.owned, moves);
  // Three free Thunders into any of the 9 rows not holding one; 45 pairs of rows minus none alike.
  EXPECT_EQ(moves.size(), 9u + 45u);
  for (const ColumnMove& move : moves) {
    const Column after = Applied(s.start, move);
    for (SkillId skill = 1; skill <= kSkillCount; ++skill) EXPECT_LE(CopiesOf(after, skill), s.owned[static_cast<std::size_t>(skill)]);
  }
  Column target = s.start;
  std::swap(target[0], target[9]);
  target[4] = Thunder;
  const auto lines = SetLines(s.start, target);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "set player.row.1.skill 4  # Thunder");
  EXPECT_EQ(lines[1], "set player.row.5.skill 4  # Thunder");
  EXPECT_EQ(lines[2], "set player.row.10.skill 1  # ShockWave");
}

// The box's own rule, played move by move: a row takes a skill only while a copy is free.
bool FollowsInTheBox(Column column, const std::vector<BoxMove>& moves, const OwnedCounts& owned) {
  for (const BoxMove& move : moves) {
    column[static_cast<std::size_t>(move.row - 1)] = NoSkill;
    if (CopiesOf(column, move.skill) >= owned[static_cast<std::size_t>(move.skill)]) return false;
    column[static_cast<std::size_t>(move.row - 1)] = move.skill;
  }
  return true;
}

// A plan the player follows in the box must work in the order printed: two rows that trade skills
// owned once each can only go through a stop on a spare skill, and without one there is no plan.
TEST(LabSuggest, BoxMovesWorkWhenFollowedInOrder) {
  const Column start = {ShockWave, FireBullet, BubbleAttack, Ichimokuren, Sunshine, Moonlight, Meteor, PetalStorm, ThunderDragon, Thunder};
  OwnedCounts owned{};
  for (const SkillId skill : start) owned[static_cast<std::size_t>(skill)] = 1;
  OwnedCounts withSpare = owned;
  withSpare[Inferno] = 1;
  Column swapped = start;
  std::swap(swapped[0], swapped[9]);
  Column filled = start;
  filled[4] = Inferno;
  Column emptied = start;
  emptied[2] = NoSkill;
  Column doubled = start;
  doubled[1] = Thunder;
  struct Case {
    const char* what;
    Column to;
    const OwnedCounts& owned;
    std::optional<std::vector<std::pair<int, SkillId>>> moves;  // row and skill, in order
  };
  const Case cases[] = {
      {"a free skill into a row", filled, withSpare, {{{5, Inferno}}}},
      {"a trade through a spare", swapped, withSpare, {{{1, Inferno}, {10, ShockWave}, {1, Thunder}}}},
      {"a trade without a spare", swapped, owned, std::nullopt},
      {"a row left empty", emptied, withSpare, std::nullopt},
      {"more copies than owned", doubled, withSpare, std::nullopt},
      {"nothing to do", start, owned, {{}}},
  };
  for (const Case& c : cases) {
    const auto moves = BoxMoves(start, c.to, c.owned);
    ASSERT_EQ(moves.has_value(), c.moves.has_value()) << c.what;
    if (!moves) continue;
    std::vector<std::pair<int, SkillId>> got;
    for (const BoxMove& move : *moves) got.emplace_back(move.row, move.skill);
    EXPECT_EQ(got, *c.moves) << c.what;
    EXPECT_TRUE(FollowsInTheBox(start, *moves, c.owned)) << c.what;
  }
}

}  // namespace
}  // namespace zalmoa::lab
