/*
 * Turns stage summaries into text for people and for tools, and puts a finished text on disk or
 * into a pipe. FormatTable builds a fixed-width table with one line per stage, plus note lines for
 * unfinished battles and refused commands. FormatJson gives the same figures as JSON, preceded by
 * the run's column, policy, seed and battles per stage. WriteResultFile writes a whole text, and
 * unwritableReason checks the same target before a run starts. ProgressBar redraws a single stderr
 * line on each Show call, and Clear wipes that line.
 */
#include "lab/lab_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "lab/lab_column.h"
#include "platform/replace_file.h"

namespace zalmoa::lab {
namespace {

// Formats into a 512-byte buffer; snprintf cuts longer output at the buffer's end, so this serves
// only the short pieces built here.
std::string printf_string(const char* format, auto... args) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// Stage 17 is printed as "extra"; every other stage is printed as its number.
std::string stageName(int stage) { return stage == 17 ? "extra" : std::to_string(stage); }

// Gives each decisive skill its uses per won battle: for example, 30 uses over 20 wins gives "name
// 1.5". Decisive skills only come from won battles, so wins is above 0 whenever the loop runs. A
// stage with none shows "-".
std::string decisiveText(const StageSummary& s) {
  std::string text;
  for (const auto& [skill, uses] : s.decisive) {
    if (!text.empty()) text += ", ";
    text += std::string(identifierOf(skill)) + printf_string(" %.1f", static_cast<double>(uses) / static_cast<double>(s.wins));
  }
  return text.empty() ? "-" : text;
}

}  // namespace

std::string FormatTable(const std::vector<StageSummary>& stages) {
  std::string text = "stage   battles     wins  win rate   95% interval    mean turns  p90 turns  most used in wins (per win)\n";
  for (const StageSummary& s : stages) {
    // Rate and interval are fractions and are scaled to percent here, so 0.4235 prints as " 42.4
    // %". The widths line up with the header above.
    text += printf_string("%5s  %8ld  %7ld  %6.1f %%  %5.1f - %5.1f %%  %10.1f  %9d  %s\n", stageName(s.stage).c_str(),
                          s.battles, s.wins, 100 * s.winRate, 100 * s.interval.low, 100 * s.interval.high, s.meanTurns,
                          s.p90Turns, decisiveText(s).c_str());
    // The note lines appear only when their count is above 0, indented under the stage's row.
    if (s.unfinished > 0) text += printf_string("       %ld battle(s) did not end within the frame limit: counted as lost\n", s.unfinished);
    if (s.refused > 0) text += printf_string("       the game refused %ld command(s) of the policy\n", s.refused);
  }
  return text;
}

// Unlike the table, the JSON keeps the rates as fractions with six decimals. Each skill appears as
// its identifier, and the seed is written as an unsigned 64-bit number.
std::string FormatJson(const RunDescription& run, const std::vector<StageSummary>& stages) {
  std::string text = "{\n  \"column\": [";
  for (std::size_t i = 0; i < run.column.size(); ++i)
    text += (i ? ", \"" : "\"") + std::string(identifierOf(run.column[i])) + "\"";
  text += printf_string("],\n  \"policy\": \"%s\",\n  \"seed\": %llu,\n  \"battlesPerStage\": %ld,\n  \"stages\": [",
                        std::string(policyName(run.policy)).c_str(), static_cast<unsigned long long>(run.seed), run.battles);
  for (std::size_t k = 0; k < stages.size(); ++k) {
    const StageSummary& s = stages[k];
    // A comma and newline come before every stage object except the first, so the array stays
    // valid JSON.
    text += k ? ",\n" : "\n";
    text += printf_string(
        "    {\"stage\": %d, \"battles\": %ld, \"wins\": %ld, \"unfinished\": %ld, \"refusedCommands\": %ld, "
        "\"winRate\": %.6f, \"interval95\": [%.6f, %.6f], \"meanTurns\": %.3f, \"p90Turns\": %d, \"decisiveSkills\": [",
        s.stage, s.battles, s.wins, s.unfinished, s.refused, s.winRate, s.interval.low, s.interval.high, s.meanTurns, s.p90Turns);
    // The skills come in the summary's order, most used first and at most three.
    for (std::size_t i = 0; i < s.decisive.size(); ++i)
      text += printf_string("%s{\"skill\": \"%s\", \"usesInWins\": %ld}", i ? ", " : "",
                            std::string(identifierOf(s.decisive[i].first)).c_str(), s.decisive[i].second);
    text += "]}";
  }
  text += "\n  ]\n}\n";
  return text;
}

bool WriteResultFile(const std::string& path, std::string_view bytes, std::string& error) {
  struct stat info {};
  // The stat result picks the path. A missing target or a regular file goes to ReplaceFile, and so
  // does a directory, whose error then comes from there. Anything else that exists is written in
  // place.
  const bool there = ::stat(path.c_str(), &info) == 0;
  int failure = 0;
  if (there && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    // A pipe or a device (--json /dev/stdout) has no earlier results to keep and no folder to put a
    // temporary file in: it is written straight through, after what the lab has printed so far.
    std::fflush(stdout);
    // There is no O_CREAT or O_TRUNC here: this path is only taken for a target that already
    // exists and is neither a file nor a folder.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      failure = errno;
    } else {
      // Writes until every byte is out. A partial write drops the written prefix and goes on, and
      // EINTR retries. A write of zero bytes is taken as EIO so the loop cannot spin.
      for (std::string_view left = bytes; !left.empty() && failure == 0;) {
        const ssize_t wrote = ::write(fd, left.data(), left.size());
        if (wrote > 0) left.remove_prefix(static_cast<std::size_t>(wrote));
        else if (wrote == 0) failure = EIO;
        else if (errno != EINTR) failure = errno;
      }
      // A close error counts only when every write succeeded, so the first error is the one
      // reported.
      if (::close(fd) != 0 && failure == 0) failure = errno;
    }
  } else {
    // The result is used as an errno value: 0 means success, anything else goes to strerror.
    failure = ReplaceFile(path, bytes);
  }
  if (failure == 0) return true;
  error = "cannot write " + path + ": " + std::strerror(failure);
  // The note about the earlier file is added only when a regular file stood there before the
  // write.
  if (there && S_ISREG(info.st_mode)) error += "; the earlier " + path + " is kept as it was";
  return false;
}

// The checks run in order: a directory, then an existing file's write access, then the folder the
// file would be made in. A path with no folder part means the current folder. For example,
// "out/run.json" with no out folder gives "there is no folder out".
std::string unwritableReason(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code status;
  if (fs::is_directory(path, status)) return path + " is a directory";
  // access sets errno when it fails, and strerror reads it in the same expression. An empty result
  // means the existing file can be written.
  if (fs::exists(path, status)) return ::access(path.c_str(), W_OK) == 0 ? "" : "cannot write " + path + ": " + std::strerror(errno);
  const fs::path parent = fs::path(path).parent_path();
  const std::string folder = parent.empty() ? "." : parent.string();
  if (!fs::is_directory(folder, status)) return "cannot write " + path + ": there is no folder " + folder;
  if (::access(folder.c_str(), W_OK) != 0) return "cannot write " + path + ": the folder " + folder + " cannot be written";
  return {};
}

bool stderrIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

ProgressBar::ProgressBar(bool shown) : shown_(shown), start_(std::chrono::steady_clock::now()) {}

// Does nothing unless shown. A new label restarts the clock, so the rate and the time left cover
// only the current label's battles.
void ProgressBar::Show(const std::string& label, long done, long total) {
  if (!shown_) return;
  if (label != label_) {
    label_ = label;
    start_ = std::chrono::steady_clock::now();
  }
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  // The rate stays 0 until time has passed, which keeps the time left at "--:--".
  const double rate = elapsed > 0 ? static_cast<double>(done) / elapsed : 0;
  constexpr int kWidth = 24;
  // For example, 1234 of 10000 fills 24 * 1234 / 10000 = 2 places with '#'. The rest of the bar is
  // padded with '-'.
  const int filled = total > 0 ? static_cast<int>(kWidth * done / total) : 0;
  std::string bar(static_cast<std::size_t>(filled), '#');
  bar.resize(kWidth, '-');
  std::string left = "--:--";
  if (rate > 0) {
    // Rounded to the nearest second: 8766 battles left at 812 per second is 10.8 seconds, which
    // becomes "0:11".
    const long secondsLeft = static_cast<long>(static_cast<double>(total - done) / rate + 0.5);
    left = printf_string("%ld:%02ld", secondsLeft / 60, secondsLeft % 60);
  }
  // The "\r" returns to the start of the line, and the trailing spaces cover what is left of a
  // longer earlier line.
  std::fprintf(stderr, "\r%s [%s] %ld/%ld  %.0f battles/s  %s left  ", label.c_str(), bar.c_str(), done, total, rate,
               left.c_str());
  std::fflush(stderr);
  drawn_ = true;
}

void ProgressBar::Clear() {
  if (!drawn_) return;
  // Carriage return, then the ANSI erase-to-end-of-line sequence. It is sent only after a draw, so
  // a hidden bar writes nothing.
  std::fprintf(stderr, "\r\033[K");
  std::fflush(stderr);
  drawn_ = false;
}

}  // namespace zalmoa::lab
