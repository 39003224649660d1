#include "lab/lab_options.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "script/script_language.h"
#include "lab/lab_column.h"

namespace zalmoa::lab {
namespace {

std::optional<long> wholeNumber(std::string_view text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> seconds(std::string_view text) {
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (copy.empty() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<LabOptions> ParseLabOptions(std::span<const std::string_view> args, std::string& error) {
  LabOptions o;
  bool battlesGiven = false, budgetGiven = false;
  std::size_t i = 0;
  if (!args.empty() && args[0] == "suggest") {
    o.mode = LabMode::Suggest;
    o.battles = kDefaultSuggestBattles;
    ++i;
  }
  const auto fail = [&](std::string why) {
    error = std::move(why);
    return std::nullopt;
  };
  for (; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    const auto needs = [&](std::string_view what) { return std::string(arg) + " needs " + std::string(what); };
    if (arg == "--help" || arg == "-h") {
      o.mode = LabMode::Help;
      return o;
    } else if (arg == "--save-dir") {
      const auto v = value();
      if (!v || v->empty()) return fail(needs("a directory"));
      o.saveDir = *v;
      o.saveDirGiven = true;
    } else if (arg == "--column") {
      const auto v = value();
      if (!v) return fail(needs("ten skills separated by commas"));
      o.column = ParseColumn(*v, error);
      if (!o.column) return std::nullopt;
    } else if (arg == "--stage") {
      const auto v = value();
      if (!v) return fail(needs("a stage 1..17 or all"));
      if (*v == "all") {
        o.stage = 0;
        continue;
      }
      const auto n = wholeNumber(*v);
      if (!n || *n < 1 || *n > 17) return fail("--stage takes a stage from 1 to 17 (17 is the extra stage) or all, not " + std::string(*v));
      o.stage = static_cast<int>(*n);
    } else if (arg == "--battles") {
      const auto v = value();
      const auto n = v ? wholeNumber(*v) : std::nullopt;
      if (!n || *n < 1 || *n > kMaxBattles)
        return fail("--battles takes a number from 1 to " + std::to_string(kMaxBattles) + (v ? ", not " + std::string(*v) : ""));
      o.battles = *n;
      battlesGiven = true;
    } else if (arg == "--seed") {
      const auto v = value();
      const auto n = v ? ParseSeed(*v) : std::nullopt;
      if (!n) return fail("--seed takes a whole number from 0" + (v ? ", not " + std::string(*v) : std::string()));
      o.seed = *n;
    } else if (arg == "--threads") {
      const auto v = value();
      const auto n = v ? wholeNumber(*v) : std::nullopt;
      if (!n || *n < 1 || *n > kMaxThreads)
        return fail("--threads takes a number from 1 to " + std::to_string(kMaxThreads) + (v ? ", not " + std::string(*v) : ""));
      o.threads = static_cast<int>(*n);
    } else if (arg == "--plot" || arg == "--json") {
      const auto v = value();
      if (!v || v->empty()) return fail(needs("a file name"));
      (arg == "--plot" ? o.plotPath : o.jsonPath) = *v;
    } else if (arg == "--policy") {
      const auto v = value();
      if (v && *v == "opponent") o.policy = LabPolicy::Opponent;
      else if (v && *v == "random") o.policy = LabPolicy::Random;
      else return fail("--policy takes opponent or random" + (v ? ", not " + std::string(*v) : std::string()));
    } else if (arg == "--export-battle") {
      const auto v = value();
      const auto n = v ? wholeNumber(*v) : std::nullopt;
      const auto file = n ? value() : std::nullopt;
      if (!n || *n < 1 || !file || file->empty()) return fail("--export-battle needs a battle number from 1 and a file name");
      o.exportBattle = *n;
      o.exportPath = *file;
      if (o.mode == LabMode::Run) o.mode = LabMode::Export;
    } else if (arg == "--budget") {
      const auto v = value();
      const auto n = v ? seconds(*v) : std::nullopt;
      if (!n || *n <= 0 || *n > 7 * 24 * 3600) return fail("--budget takes a number of seconds above 0");
      o.budgetSeconds = *n;
      budgetGiven = true;
    } else if (arg == "--evaluations") {
      const auto v = value();
      const auto n = v ? wholeNumber(*v) : std::nullopt;
      if (!n || *n < 1 || *n > kMaxBattles) return fail("--evaluations takes a number of columns from 1 to " + std::to_string(kMaxBattles));
      o.evaluations = *n;
    } else if (arg == "suggest") {
      return fail("suggest comes right after lab: zalmoa lab suggest --stage K");
    } else {
      return fail("unknown option " + std::string(arg));
    }
  }
  const bool suggest = o.mode == LabMode::Suggest;
  if (suggest && o.stage == 0) return fail("suggest needs one stage: --stage K");
  if (suggest && o.exportBattle != 0) return fail("--export-battle belongs to a run, not to suggest");
  if (!suggest && (budgetGiven || o.evaluations != 0)) return fail("--budget and --evaluations belong to suggest");
  if (o.mode == LabMode::Export) {
    if (o.stage == 0) return fail("--export-battle needs one stage: --stage K");
    if (battlesGiven && o.exportBattle > o.battles)
      return fail("--export-battle " + std::to_string(o.exportBattle) + " is beyond the " + std::to_string(o.battles) + " battles of the run");
    if (!o.plotPath.empty() || !o.jsonPath.empty()) return fail("--export-battle plays one battle; --plot and --json belong to a run");
  }
  return o;
}

void PrintLabUsage() {
  std::printf(
      "Usage: zalmoa lab [OPTIONS]\n"
      "       zalmoa lab suggest --stage K [OPTIONS]\n"
      "\n"
      "The deck lab plays your command column against the stages many times, with the game's own\n"
      "rules and a policy giving your commands, and reports how often it wins. `suggest` searches the\n"
      "columns you can build from the skills you own for one that wins more often.\n"
      "\n"
      "Options:\n"
      "  --save-dir DIR       read hako.txt from DIR (default: where the game keeps it); never written\n"
      "  --column S1,...,S10  play this column instead of the saved one: skill identifiers such as\n"
      "                       ShockWave, numbers 1..64, or - for an empty row. With a save it must fit\n"
      "                       the copies owned; alone, every stage is open and nothing is counted\n"
      "  --stage K|all        stage 1..17 (17 is the extra stage), or every open stage (default)\n"
      "  --battles N          battles per stage, 1..%ld (default %ld; suggest: %ld per column tried)\n"
      "  --seed N             the run's seed (default 1): the same seed gives the same table\n"
      "  --threads N          worker threads (default: one per core); the table does not depend on it\n"
      "  --policy P           opponent (the opponent's own rules, played for you; default) or random\n"
      "  --plot FILE.png      draw the win rates with their 95%% intervals\n"
      "  --json FILE          write the table for other tools\n"
      "  --export-battle I FILE  write battle I (1..N) of the run as a headless script that replays it:\n"
      "                       zalmoa --headless FILE checks it, zalmoa --replay FILE shows it\n"
      "  --budget SECONDS     suggest: how long to search (default %g)\n"
      "  --evaluations N      suggest: try this many columns instead, whatever the clock says\n",
      kMaxBattles, kDefaultBattles, kDefaultSuggestBattles, kDefaultBudgetSeconds);
}

}  // namespace zalmoa::lab
