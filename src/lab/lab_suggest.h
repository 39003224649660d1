// The search for a better column: local moves among the columns the owned skills can build, each
// tried on the same battles as the best so far and taken only on a significant gain.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lab/lab_column.h"
#include "lab/lab_stats.h"

namespace zalmoa::lab {

// A one-sided two-proportion test at the 1 % level: many columns are tried, so a gain must be
// clear before it is taken.
inline constexpr double kSuggestZ = 2.326;

struct SuggestSettings {
  Column start{};
  OwnedCounts owned{};
  int stage = 1;
  int progress = 0;
  LabPolicy policy = LabPolicy::Opponent;
  long battles = 400;  // per column tried
  std::uint64_t seed = 1;
  double budgetSeconds = 60;
  long evaluations = 0;  // when above 0 the budget is this many columns tried, not the clock
};

struct SuggestOutcome {
  Column best{};
  long evaluations = 0;
  int accepted = 0;
  // Both columns played again on battles the search never saw, so the gain shown is not the luck
  // that picked the column.
  StageSummary current;
  StageSummary found;
};

// Moves that keep a column within the owned counts: a row takes an owned copy not yet in the
// column, or two rows holding different skills trade places.
struct ColumnMove {
  enum Kind { Replace, Swap } kind;
  int row;    // 0..9
  int other;  // Replace: the skill put in; Swap: the other row
};
void CollectMoves(const Column& column, const OwnedCounts& owned, std::vector<ColumnMove>& moves);
Column Applied(Column column, const ColumnMove& move);

using SuggestNote = std::function<void(long evaluations, double bestRate)>;
SuggestOutcome SuggestColumn(const SuggestSettings& settings, std::span<const PlayBattle> players,
                             const SuggestNote& note = {});

// The script lines that turn one column into the other, with the skill's identifier beside each.
std::vector<std::string> SetLines(const Column& from, const Column& to);

// One click pair in the skill box: the row, then the skill put into it. A stop on the way puts a
// skill there for a moment so that the copy the row held is free for another row.
struct BoxMove {
  int row;  // 1..10
  SkillId skill;
  bool onTheWay;
};
// The moves that turn `from` into `to` in the skill box, in an order that works when followed: a
// row takes a skill only while a copy of it is free (owned, and not in another row), so two rows
// that trade skills owned once each go through a stop on the way. Empty when it cannot be done in
// the box (a row left empty, more copies than owned, or a trade with no spare skill to stop on).
std::optional<std::vector<BoxMove>> BoxMoves(const Column& from, const Column& to, const OwnedCounts& owned);

}  // namespace zalmoa::lab
