// The lab's results for people and for tools: the terminal table, the JSON file, the PNG plot and
// the progress bar on stderr.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "lab/lab_stats.h"

namespace zalmoa::lab {

struct RunDescription {
  Column column{};
  LabPolicy policy = LabPolicy::Opponent;
  std::uint64_t seed = 0;
  long battles = 0;
};

std::string FormatTable(const std::vector<StageSummary>& stages);
std::string FormatJson(const RunDescription& run, const std::vector<StageSummary>& stages);
// A bar per stage, its height the win rate, with the interval as a whisker.
bool WritePlot(const std::string& path, const RunDescription& run, const std::vector<StageSummary>& stages,
               std::string& error);
// Puts the bytes at `path` as a whole or not at all: on a full disk the earlier file there is kept
// as it was, and `error` says so in one line.
bool WriteResultFile(const std::string& path, std::string_view bytes, std::string& error);

// Why a file cannot be written there, or empty when it can. Checked before a run, so a long run
// never ends in a lost result.
std::string unwritableReason(const std::string& path);

// "stage 3 [#####-----] 1234/10000  812 battles/s  0:11 left", redrawn in place; shown only when
// stderr is a terminal, so a log or a pipe gets none of it.
class ProgressBar {
 public:
  explicit ProgressBar(bool shown);
  void Show(const std::string& label, long done, long total);
  void Clear();

 private:
  bool shown_;
  std::chrono::steady_clock::time_point start_;
  std::string label_;
  bool drawn_ = false;
};
bool stderrIsTerminal();

}  // namespace zalmoa::lab
