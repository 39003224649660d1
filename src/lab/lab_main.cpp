/*
 * Runs the deck lab from the command line and turns each failure into an exit code: 2 for bad
 * input, 1 for a run that could not finish, 0 otherwise. RunLabCommand hands the arguments to
 * RunLab. RunLab parses the options, checks every output path before any battle, and lets
 * GatherInput settle the column, owned counts, progress and stages from a save, --column or both.
 * It then exports one battle through the backend, or makes one battle player per thread and either
 * tables the win rates per stage or searches for a better column, which may be written back to the
 * save.
 */
#include "lab/lab_main.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "lab/lab_column.h"
#include "lab/lab_options.h"
#include "lab/lab_report.h"
#include "lab/lab_runner.h"
#include "lab/lab_suggest.h"
#include "catalogue/opponent_roster.h"
#include "platform/instance_lock.h"
#include "progress/save_file.h"

namespace zalmoa::lab {
namespace {

// Prints the reason on standard error and returns 2, so each check can end with return
// BadInput(...).
int BadInput(const std::string& why) {
  std::fprintf(stderr, "zalmoa lab: %s\n", why.c_str());
  return 2;
}

// Without a save every stage is open and none is the frontier.
constexpr int kEveryStageCleared = kMaxProgress;

// Stage 1 is always open, any other once progress has reached it: progress 5 opens stages 1 to 5.
bool isOpen(int stage, int progress) { return stage == 1 || stage <= progress; }

std::string openStagesText(int progress) {
  // Clamped into 1..kStageCount for the message only: progress 0 reads "only stage 1 is open",
  // progress 4 "stages 1 to 4 are open".
  const int last = std::min(std::max(progress, 1), kStageCount);
  return last == 1 ? "only stage 1 is open" : "stages 1 to " + std::to_string(last) + " are open";
}

// Without a save, owned stays all zero and progress opens every stage.
struct LabInput {
  Column column{};
  OwnedCounts owned{};
  bool haveSave = false;
  int progress = kEveryStageCleared;
  std::vector<int> stages;
  std::string saveDir;  // where the save was read, when it was
};

// The save is only read: LoadSaveFile opens hako.txt (or its backup) and never writes.
std::optional<LabInput> GatherInput(const LabOptions& o, const LabBackend& backend, int& exitCode) {
  LabInput in;
  exitCode = 0;
  // The save is read when a folder is given or when no column is; a lone --column runs with no
  // save at all.
  if (o.saveDirGiven || !o.column) {
    std::string dir = o.saveDir;
    if (!o.saveDirGiven) {
      // Only where the game keeps its saves: the lab reads them and never makes that folder.
      std::string why;
      dir = backend.findSaveDir(why);
      if (!why.empty()) {
        exitCode = BadInput(why);
        return std::nullopt;
      }
    }
    SaveFiles files = PrepareSaveFiles(dir);
    // The folder must hold a save: the game would start a new one there, but a table for a column
    // the player never arranged would answer the wrong question.
    std::error_code ignored;
    // The error_code overloads report instead of throwing, and a failed check counts as no file.
    if (!std::filesystem::exists(files.textPath, ignored) && !std::filesystem::exists(files.backupPath, ignored)) {
      exitCode = BadInput("there is no save in " + dir + " (no hako.txt); give --column to try a column without one");
      return std::nullopt;
    }
    const SaveData save = LoadSaveFile(files);
    if (!files.problem.empty()) {
      exitCode = 2;  // LoadSaveFile has said why, in one line
      return std::nullopt;
    }
    in.haveSave = true;
    in.saveDir = dir;
    in.progress = save.progress;
    in.owned = save.owned;
    in.column = save.column;
  }
  // A given column replaces the saved one; the save's owned counts and progress still apply.
  if (o.column) in.column = *o.column;
  if (std::all_of(in.column.begin(), in.column.end(), [](SkillId skill) { return skill == NoSkill; })) {
    exitCode = BadInput(o.column ? "the column holds no skill" : "the saved column holds no skill; arrange it in the skill box or give --column");
    return std::nullopt;
  }
  // Copies are checked only for a given column measured against a save; the saved column is taken
  // as it stands.
  if (o.column) {
    if (in.haveSave) {
      if (const std::string excess = excessCopies(in.column, in.owned); !excess.empty()) {
        exitCode = BadInput(excess);
        return std::nullopt;
      }
    }
  }
  // Stage 0 means every open stage, in rising order; a named stage must be open.
  if (o.stage != 0) {
    if (!isOpen(o.stage, in.progress)) {
      exitCode = BadInput("stage " + std::to_string(o.stage) + " is not open in this save (" + openStagesText(in.progress) + ")");
      return std::nullopt;
    }
    in.stages.push_back(o.stage);
  } else {
    for (int stage = 1; stage <= kStageCount; ++stage)
      if (isOpen(stage, in.progress)) in.stages.push_back(stage);
  }
  return in;
}

// Battle `index` (0..) of a run on one stage: the export asks for the very battle the run played.
LabBattleSetup BattleOfRun(const LabOptions& o, const LabInput& in, int stage, long index) {
  // The seed comes from the run seed, stage and index alone, so the export's battle n (index n -
  // 1) draws what battle n of a run on that stage drew.
  return {in.column, stage, in.progress, battleSeed(o.seed, stage, index), o.policy};
}

int RunStages(const LabOptions& o, const LabInput& in, std::span<const PlayBattle> players) {
  ProgressBar bar(stderrIsTerminal());
  const auto start = std::chrono::steady_clock::now();
  std::vector<StageSummary> summaries;
  for (const int stage : in.stages) {
    const std::string label = "stage " + std::to_string(stage);
    summaries.push_back(PlayStage(stage, o.battles, [&](long i) { return BattleOfRun(o, in, stage, i); }, players,
                                  [&](long done, long total) { bar.Show(label, done, total); }));
  }
  bar.Clear();
  std::printf("column %s, policy %s, seed %llu\n%s", FormatColumn(in.column).c_str(), std::string(policyName(o.policy)).c_str(),
              static_cast<unsigned long long>(o.seed), FormatTable(summaries).c_str());
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Every stage plays o.battles battles: 1000 on three stages counts 3000. A run too quick to time
  // prints a rate of 0 rather than dividing by zero.
  const long played = o.battles * static_cast<long>(in.stages.size());
  std::printf("%ld battles in %.1f s: %.0f battles per second on %zu thread(s)\n", played, took,
              took > 0 ? static_cast<double>(played) / took : 0.0, players.size());
  const RunDescription run{in.column, o.policy, o.seed, o.battles};
  std::string error;
  // The paths were checked before the run; a place that still refuses the file is a bad path.
  if (!o.jsonPath.empty() && !WriteResultFile(o.jsonPath, FormatJson(run, summaries), error)) return BadInput(error);
  if (!o.plotPath.empty() && !WritePlot(o.plotPath, run, summaries, error)) return BadInput(error);
  return 0;
}

// Writes the column found into the save as the skill box's return button would: with the game's
// lock on the folder (never while the game plays on it), from the very save the search started
// from, through the save's own writer (a fresh file, then the rename, the old one kept as backup).
int ApplyColumn(const std::string& dir, const Column& searchedFrom, const Column& best) {
  // While the lock is held elsewhere, nothing is read or written and the exit is 1.
  InstanceLock lock;
  std::string why;
  if (!lock.Acquire(dir, why)) {
    std::fprintf(stderr, "zalmoa lab: --apply: %s; the save is left as it was\n", why.c_str());
    return 1;
  }
  SaveFiles files = PrepareSaveFiles(dir);
  // Read again under the lock, so a save the game wrote after the search began is seen.
  SaveData save = LoadSaveFile(files);
  if (!files.problem.empty()) return 1;  // LoadSaveFile has said why
  // If the player rearranged the column while the search ran, writing the found one would
  // overwrite that choice, so nothing is written.
  if (save.column != searchedFrom) {
    std::fprintf(stderr, "zalmoa lab: --apply: the saved column changed while the lab searched; the save is left as it was\n");
    return 1;
  }
  save.column = best;
  if (!WriteSaveFile(files, save)) {
    std::fprintf(stderr, "zalmoa lab: --apply: could not write %s; the save is left as it was\n", files.textPath.c_str());
    return 1;
  }
  std::printf("Arranged in %s: the skill box shows it at the next start.\n", files.textPath.c_str());
  return 0;
}

int RunSuggest(const LabOptions& o, const LabInput& in, std::span<const PlayBattle> players) {
  SuggestSettings s;
  s.start = in.column;
  s.owned = in.owned;
  s.stage = o.stage;
  s.progress = in.progress;
  s.policy = o.policy;
  s.battles = o.battles;
  s.seed = o.seed;
  s.budgetSeconds = o.budgetSeconds;
  s.evaluations = o.evaluations;
  const bool shown = stderrIsTerminal();
  const SuggestOutcome out = SuggestColumn(s, players, [&](long evaluations, double rate) {
    if (shown) std::fprintf(stderr, "\rcolumns tried %ld, best so far %.1f %%   ", evaluations, 100 * rate);
  });
  // On a terminal the progress line is rewritten in place by its carriage return; this carriage
  // return and escape clear it before the results.
  if (shown) std::fprintf(stderr, "\r\033[K");
  std::printf("stage %d, %ld battles per column, policy %s, seed %llu: %ld columns tried, %d taken as better\n", o.stage,
              o.battles, std::string(policyName(o.policy)).c_str(), static_cast<unsigned long long>(o.seed), out.evaluations,
              out.accepted);
  const auto line = [](const char* name, const Column& column, const StageSummary& s) {
    std::printf("  %-8s %6.1f %%  (95%%: %5.1f - %5.1f %%)  %s\n", name, 100 * s.winRate, 100 * s.interval.low,
                100 * s.interval.high, FormatColumn(column).c_str());
  };
  std::printf("win rates on %ld fresh battles:\n", o.battles);
  line("current", in.column, out.current);
  // When best is the starting column, the message reports no significant gain, and with --apply
  // nothing is written; the exit is 0.
  if (out.best == in.column) {
    std::printf("No column built from the skills you own did significantly better than the current one.\n");
    return 0;
  }
  line("found", out.best, out.found);
  const std::optional<std::vector<BoxMove>> moves = BoxMoves(in.column, out.best, in.owned);
  // With no sequence of moves, a plain run still ends 0 after saying so, while --apply makes it
  // bad input, exit 2.
  if (!moves) {
    std::printf("The skill box cannot turn the current column into it (no spare skill to trade rows through).\n");
    return o.apply ? BadInput("--apply: the column found cannot be arranged in the skill box") : 0;
  }
  std::printf("To arrange it in the skill box, click each row and then the skill, in this order:\n");
  // The moves are printed in the order they must be made; onTheWay marks a row set only for a
  // moment to free a copy.
  for (const BoxMove& move : *moves)
    std::printf("  row %2d: %s%s\n", move.row, std::string(nameOf(move.skill, NameStyle::Standard, o.language)).c_str(),
                move.onTheWay ? "  (for a moment: it frees a copy another row takes)" : "");
  std::printf("or, as a headless script's lines:\n");
  for (const std::string& set : SetLines(in.column, out.best)) std::printf("%s\n", set.c_str());
  // Applied only after the moves and lines are printed; in.saveDir is set, since suggest is
  // refused without a save.
  if (o.apply) return ApplyColumn(in.saveDir, in.column, out.best);
  return 0;
}

}  // namespace

int RunLab(std::span<const std::string_view> args, const LabBackend& backend) {
  std::string error;
  const std::optional<LabOptions> parsed = ParseLabOptions(args, error);
  if (!parsed) return BadInput(error);
  const LabOptions& o = *parsed;
  if (o.mode == LabMode::Help) {
    PrintLabUsage();
    return 0;
  }
  // Every output path is checked before the save is read or any battle played, so a bad path costs
  // nothing.
  for (const std::string* path : {&o.plotPath, &o.jsonPath, &o.exportPath})
    if (!path->empty())
      if (const std::string why = unwritableReason(*path); !why.empty()) return BadInput(why);
  int exitCode = 0;
  const std::optional<LabInput> in = GatherInput(o, backend, exitCode);
  if (!in) return exitCode;
  // Suggest builds columns from the owned counts, which only a save gives.
  if (o.mode == LabMode::Suggest && !in->haveSave)
    return BadInput("suggest searches the skills a save owns: give --save-dir (or leave out --column to use your own save)");

  // Anything thrown while playing ends the run with its message and exit 1.
  try {
    if (o.mode == LabMode::Export) {
      // Export plays one battle on the first stage: the one named, else stage 1, which is always
      // open and first in order; exportBattle counts from 1 and the run's indices from 0.
      const int stage = in->stages.front();
      const LabBattleSetup setup = BattleOfRun(o, *in, stage, o.exportBattle - 1);
      LabBattleResult result;
      if (!backend.exportBattle(setup, o.exportBattle, o.exportPath, result, error)) {
        std::fprintf(stderr, "zalmoa lab: %s\n", error.c_str());
        return 1;
      }
      std::printf("battle %ld of stage %d: %s after %d turns; written to %s\n", o.exportBattle, stage,
                  !result.finished ? "unfinished" : result.won ? "won" : "lost", result.turns, o.exportPath.c_str());
      return 0;
    }
    // hardware_concurrency may report 0, so there is at least one thread.
    const int threads = o.threads > 0 ? o.threads : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const std::vector<PlayBattle> players = MakePlayers(backend.makePlayer, threads);
    return o.mode == LabMode::Suggest ? RunSuggest(o, *in, players) : RunStages(o, *in, players);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zalmoa lab: %s\n", e.what());
    return 1;
  }
}

int RunLabCommand(int argc, char** argv, const LabBackend& backend) {
  std::vector<std::string_view> args;
  // argv[0], the program's name, is left out.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const int status = RunLab(args, backend);
  // The table is the run's result: lost on the way out (a full disk behind `> FILE`), the run failed.
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  const int error = errno;
  std::fprintf(stderr, "zalmoa lab: cannot write the results to standard output%s%s\n", error ? ": " : "",
               error ? std::strerror(error) : "");
  // A failing status is kept; a run that succeeded but lost its output ends 1.
  return status != 0 ? status : 1;
}

}  // namespace zalmoa::lab
