/*
 * Searches for a better column for one stage by hill climbing, and describes a column change as
 * steps to take. CollectMoves lists every replacement the owned counts allow and every swap of two
 * different rows. SuggestColumn evaluates the start, then tries the moves of the current best in a
 * seeded random order. It takes the first move whose wins beat the best by a gainZ of at least
 * kSuggestZ, and starts a new pass from there. It stops when a full pass accepts nothing or the
 * budget runs out, then replays the start and the best column on a fresh seed. SetLines and
 * BoxMoves turn a change into command lines or into row placements.
 */
#include "lab/lab_suggest.h"

#include <optional>

#include <chrono>

#include "catalogue/split_mix.h"
#include "lab/lab_runner.h"

namespace zalmoa::lab {
namespace {

// The search's own draws, so its order of moves depends on the seed alone.
class SearchDraws {
 public:
  explicit SearchDraws(std::uint64_t seed) : state_(seed ^ 0x51A6E57C01u) {}
  std::size_t below(std::size_t n) {
    // n must be above 0; Shuffle only calls this with n of 2 or more.
    return static_cast<std::size_t>(SplitMixNext(state_) % n);
  }
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    // A Fisher–Yates shuffle from the back: position i - 1 swaps with a draw below i.
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
  }

 private:
  std::uint64_t state_;
};

// For a given seed, battle i gets the same seed whatever the column, so the columns compared in a
// search meet the same battles.
std::vector<LabBattleSetup> BattlesOf(const SuggestSettings& s, const Column& column, std::uint64_t seed) {
  std::vector<LabBattleSetup> setups(static_cast<std::size_t>(s.battles));
  for (long i = 0; i < s.battles; ++i)
    setups[static_cast<std::size_t>(i)] = {column, s.stage, s.progress, battleSeed(seed, s.stage, i), s.policy};
  return setups;
}

long WinsOf(const std::vector<LabBattleResult>& results) {
  long wins = 0;
  // Unfinished battles count as lost.
  for (const LabBattleResult& r : results) wins += r.finished && r.won ? 1 : 0;
  return wins;
}

}  // namespace

void CollectMoves(const Column& column, const OwnedCounts& owned, std::vector<ColumnMove>& moves) {
  moves.clear();
  std::array<int, kSkillIndexCount> used{};
  for (const SkillId skill : column) ++used[static_cast<std::size_t>(skill)];
  for (int row = 0; row < kColumnRows; ++row)
    for (SkillId skill = 1; skill <= kSkillCount; ++skill)
      if (skill != column[static_cast<std::size_t>(row)] && used[static_cast<std::size_t>(skill)] < owned[static_cast<std::size_t>(skill)])
        moves.push_back({ColumnMove::Replace, row, skill});
  for (int row = 0; row < kColumnRows; ++row)
    for (int other = row + 1; other < kColumnRows; ++other)
      if (column[static_cast<std::size_t>(row)] != column[static_cast<std::size_t>(other)])
        moves.push_back({ColumnMove::Swap, row, other});
}

Column Applied(Column column, const ColumnMove& move) {
  auto& here = column[static_cast<std::size_t>(move.row)];
  if (move.kind == ColumnMove::Replace) here = move.other;
  else std::swap(here, column[static_cast<std::size_t>(move.other)]);
  return column;
}

SuggestOutcome SuggestColumn(const SuggestSettings& s, std::span<const PlayBattle> players, const SuggestNote& note) {
  // The deadline is computed in every case, but it is ignored when a count of evaluations is set.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(s.budgetSeconds);
  SuggestOutcome out;
  const auto budgetLeft = [&] {
    return s.evaluations > 0 ? out.evaluations < s.evaluations : std::chrono::steady_clock::now() < deadline;
  };
  const auto evaluate = [&](const Column& column) {
    ++out.evaluations;
    return WinsOf(PlayBattles(BattlesOf(s, column, s.seed), players));
  };

  SearchDraws draws(s.seed);
  out.best = s.start;
  // Playing the start column counts as the first evaluation.
  long bestWins = evaluate(out.best);
  if (note) note(out.evaluations, static_cast<double>(bestWins) / static_cast<double>(s.battles));
  std::vector<ColumnMove> moves;
  bool improved = true;
  while (improved && budgetLeft()) {
    improved = false;
    CollectMoves(out.best, s.owned, moves);
    draws.Shuffle(moves);
    for (const ColumnMove& move : moves) {
      if (!budgetLeft()) break;
      const Column candidate = Applied(out.best, move);
      const long wins = evaluate(candidate);
      // Both columns are judged over the same number of battles. Only a gain of at least kSuggestZ
      // is accepted, so a change that is merely equal is never taken.
      if (gainZ(bestWins, s.battles, wins, s.battles) >= kSuggestZ) {
        out.best = candidate;
        bestWins = wins;
        ++out.accepted;
        improved = true;
      }
      if (note) note(out.evaluations, static_cast<double>(bestWins) / static_cast<double>(s.battles));
      // The first accepted move ends the pass, and the next pass rebuilds the moves from the new
      // best. A pass with no acceptance leaves improved false, which ends the search.
      if (improved) break;
    }
  }

  // The final numbers use battles other than those the search picked with.
  const std::uint64_t freshSeed = s.seed ^ 0x7E57B477135EEDull;
  out.current = Summarise(s.stage, PlayBattles(BattlesOf(s, s.start, freshSeed), players));
  // When nothing changed, the start's summary is reused rather than replayed.
  out.found = out.best == s.start ? out.current : Summarise(s.stage, PlayBattles(BattlesOf(s, out.best, freshSeed), players));
  return out;
}

std::vector<std::string> SetLines(const Column& from, const Column& to) {
  std::vector<std::string> lines;
  for (int row = 0; row < kColumnRows; ++row) {
    const SkillId skill = to[static_cast<std::size_t>(row)];
    // Only rows that change get a line, numbered from 1.
    if (skill == from[static_cast<std::size_t>(row)]) continue;
    lines.push_back("set player.row." + std::to_string(row + 1) + ".skill " + std::to_string(skill) + "  # " +
                    std::string(identifierOf(skill)));
  }
  return lines;
}

std::optional<std::vector<BoxMove>> BoxMoves(const Column& from, const Column& to, const OwnedCounts& owned) {
  Column column = from;
  OwnedCounts free = owned;
  // free holds the owned copies that the current column does not use.
  for (const SkillId skill : column)
    if (isSkill(skill)) --free[static_cast<std::size_t>(skill)];
  for (std::size_t r = 0; r < column.size(); ++r)
    if (to[r] == NoSkill && column[r] != NoSkill) return std::nullopt;  // the box never empties a row
  if (!excessCopies(to, owned).empty()) return std::nullopt;
  const auto put = [&](std::size_t r, SkillId skill) {
    if (isSkill(column[r])) ++free[static_cast<std::size_t>(column[r])];
    --free[static_cast<std::size_t>(skill)];
    column[r] = skill;
  };
  std::vector<BoxMove> moves;
  // Each stop on the way frees a copy that a waiting row then takes, so a plan never needs more
  // than two moves a row; beyond that it is going round in circles.
  while (column != to && moves.size() <= 2 * column.size()) {
    bool placed = false;
    for (std::size_t r = 0; r < column.size(); ++r) {
      // Each sweep places every row whose target skill has a free copy. The copy a placement frees
      // can serve a later row in the same sweep.
      if (column[r] == to[r] || free[static_cast<std::size_t>(to[r])] < 1) continue;
      put(r, to[r]);
      moves.push_back({static_cast<int>(r) + 1, to[r], false});
      placed = true;
    }
    if (placed) continue;
    // Every row still to change waits for a copy another holds: stop one of them on a spare skill.
    std::size_t waiting = 0;
    while (column[waiting] == to[waiting]) ++waiting;
    SkillId spare = NoSkill;
    for (SkillId skill = 1; skill <= kSkillCount && spare == NoSkill; ++skill)
      if (free[static_cast<std::size_t>(skill)] >= 1 && skill != column[waiting]) spare = skill;
    // There is no plan when no spare skill is free or when the waiting row holds no skill to give
    // up.
    if (spare == NoSkill || !isSkill(column[waiting])) return std::nullopt;
    put(waiting, spare);
    // The true flag marks a stop on a spare skill rather than a final placement.
    moves.push_back({static_cast<int>(waiting) + 1, spare, true});
  }
  // Reached when the move limit ended the loop first.
  if (column != to) return std::nullopt;
  return moves;
}

}  // namespace zalmoa::lab
