/*
 * Turns the words after `lab` into LabOptions and prints the usage text. ParseLabOptions takes a
 * leading `suggest` as the mode, then walks the remaining words. It looks each one up in the
 * kOptions table and hands it, with the one or two words that follow, to that row's setter, which
 * checks the value and writes it into the shared Reading. Once every word has been read, checks
 * across the whole line refuse combinations that do not belong together. Any refusal leaves one
 * line in `error` and returns no options.
 */
#include "lab/lab_options.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "script/script_language.h"
#include "lab/lab_column.h"

namespace zalmoa::lab {
namespace {

// from_chars takes no leading '+' or space, and the end check refuses trailing text, so "12x"
// gives nothing. A minus sign is accepted, so "-3" comes back as -3 for the callers' range checks
// to refuse.
std::optional<long> wholeNumber(std::string_view text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reads a number of seconds such as "1.5" or "1e3". The copy gives strtod a terminated string.
std::optional<double> seconds(std::string_view text) {
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // strtod on "" leaves end at the terminator, so the empty check is what refuses an empty word.
  // isfinite turns away "inf" and "nan".
  if (copy.empty() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The options read so far, and whether --battles and --budget were given: the checks of the whole
// line ask.
struct Reading {
  // The flags are needed because a given value cannot be told from the default by value alone:
  // `--battles 1000` equals kDefaultBattles.
  LabOptions o;
  bool battlesGiven = false, budgetGiven = false;
};

// An option's name and the words that followed it; a word missing at the end of the line is unset.
struct OptionWords {
  std::string_view name;
  std::optional<std::string_view> first, second;

  // For example "--plot needs a file name".
  std::string needs(std::string_view what) const { return std::string(name) + " needs " + std::string(what); }
  // "NAME takes WHAT, not WORD", or without the word when there was none.
  std::string takes(std::string_view what) const {
    // For example "--threads takes a number from 1 to 256, not 0". With no word after the option,
    // the tail is left off.
    return std::string(name) + " takes " + std::string(what) + (first ? ", not " + std::string(*first) : "");
  }
};

// Stores the reason and returns false, so a setter can refuse in a single return statement.
bool Refuse(std::string& error, std::string why) {
  error = std::move(why);
  return false;
}

// A whole number within from..to, or the refusal "NAME takes WHAT, not WORD".
std::optional<long> countIn(const OptionWords& w, long from, long to, std::string_view what, std::string& error) {
  // A missing word, a non-number and an out-of-range number all give the same refusal. For
  // example, `--stage 18` is refused with "...or all, not 18".
  const auto n = w.first ? wholeNumber(*w.first) : std::nullopt;
  if (!n || *n < from || *n > to) {
    Refuse(error, w.takes(what));
    return std::nullopt;
  }
  return n;
}

// How many words after the option name the parser hands to the setter: None reads nothing, Two
// reads a second word only when a first was found.
enum class Words : std::uint8_t { None, One, Two };

// An option: its name, the words it takes and what it sets. A setter that refuses the words says
// why in error and returns false.
struct OptionRow {
  std::string_view name;
  Words words;
  // Plain function pointer, so the captureless lambdas in kOptions convert to it and the table can
  // be constexpr.
  bool (*set)(Reading& r, const OptionWords& w, std::string& error);
};

// Shared by --help and -h. The parser returns as soon as this mode is set.
bool AskForHelp(Reading& r, const OptionWords&, std::string&) {
  r.o.mode = LabMode::Help;
  return true;
}

// Looked up by exact name, so options must be spelled in full and are case-sensitive.
constexpr OptionRow kOptions[] = {
    {"--help", Words::None, AskForHelp},
    {"-h", Words::None, AskForHelp},
    {"--save-dir", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       // An empty word is refused as well as a missing one. saveDirGiven records that the
       // directory came from the line.
       if (!w.first || w.first->empty()) return Refuse(error, w.needs("a directory"));
       r.o.saveDir = *w.first;
       r.o.saveDirGiven = true;
       return true;
     }},
    {"--column", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       if (!w.first) return Refuse(error, w.needs("ten skills separated by commas"));
       // Whether a column came back decides success. ParseColumn is left to fill in the reason.
       r.o.column = ParseColumn(*w.first, error);
       return r.o.column.has_value();
     }},
    {"--stage", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       if (!w.first) return Refuse(error, w.needs("a stage 1..17 or all"));
       if (*w.first == "all") {
         // 0 stands for every open stage, the same value as the default.
         r.o.stage = 0;
         return true;
       }
       const auto n = countIn(w, 1, 17, "a stage from 1 to 17 (17 is the extra stage) or all", error);
       if (!n) return false;
       r.o.stage = static_cast<int>(*n);
       return true;
     }},
    {"--battles", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       const auto n = countIn(w, 1, kMaxBattles, "a number from 1 to " + std::to_string(kMaxBattles), error);
       if (!n) return false;
       r.o.battles = *n;
       r.battlesGiven = true;
       return true;
     }},
    {"--seed", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       // ParseSeed decides what counts as a seed. Any failure, including a missing word, gets the
       // same message.
       const auto n = w.first ? ParseSeed(*w.first) : std::nullopt;
       if (!n) return Refuse(error, w.takes("a whole number from 0"));
       r.o.seed = *n;
       return true;
     }},
    {"--threads", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       const auto n = countIn(w, 1, kMaxThreads, "a number from 1 to " + std::to_string(kMaxThreads), error);
       if (!n) return false;
       r.o.threads = static_cast<int>(*n);
       return true;
     }},
    {"--plot", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       if (!w.first || w.first->empty()) return Refuse(error, w.needs("a file name"));
       r.o.plotPath = *w.first;
       return true;
     }},
    {"--json", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       if (!w.first || w.first->empty()) return Refuse(error, w.needs("a file name"));
       r.o.jsonPath = *w.first;
       return true;
     }},
    {"--policy", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       // Comparing the optional with a literal is false when no word followed, so a missing policy
       // falls through to the refusal.
       if (w.first == "opponent") r.o.policy = LabPolicy::Opponent;
       else if (w.first == "random") r.o.policy = LabPolicy::Random;
       else return Refuse(error, w.takes("opponent or random"));
       return true;
     }},
    {"--export-battle", Words::Two,
     [](Reading& r, const OptionWords& w, std::string& error) {
       const auto n = w.first ? wholeNumber(*w.first) : std::nullopt;
       // There is no upper bound here. The run's battle count is only known once the whole line
       // has been read.
       if (!n || *n < 1 || !w.second || w.second->empty())
         return Refuse(error, "--export-battle needs a battle number from 1 and a file name");
       r.o.exportBattle = *n;
       r.o.exportPath = *w.second;
       // Only Run becomes Export. A suggest line keeps its mode, so the whole-line check can
       // refuse it with its own message.
       if (r.o.mode == LabMode::Run) r.o.mode = LabMode::Export;
       return true;
     }},
    {"--budget", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       const auto n = w.first ? seconds(*w.first) : std::nullopt;
       // The upper bound is seven days: 7 × 24 × 3600 = 604800 seconds.
       if (!n || *n <= 0 || *n > 7 * 24 * 3600) return Refuse(error, "--budget takes a number of seconds above 0");
       r.o.budgetSeconds = *n;
       r.budgetGiven = true;
       return true;
     }},
    {"--evaluations", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       const auto n = w.first ? wholeNumber(*w.first) : std::nullopt;
       if (!n || *n < 1 || *n > kMaxBattles)
         return Refuse(error, "--evaluations takes a number of columns from 1 to " + std::to_string(kMaxBattles));
       // Left at 0 when not given, which the whole-line checks read as "not asked for".
       r.o.evaluations = *n;
       return true;
     }},
    {"--apply", Words::None,
     [](Reading& r, const OptionWords&, std::string&) {
       r.o.apply = true;
       return true;
     }},
    {"--lang", Words::One,
     [](Reading& r, const OptionWords& w, std::string& error) {
       const auto language = w.first ? languageOfCode(*w.first) : std::nullopt;
       if (!language) return Refuse(error, w.takes("ja or en"));
       r.o.language = *language;
       return true;
     }},
    {"suggest", Words::None,
     [](Reading&, const OptionWords&, std::string& error) {
       // Reached only when `suggest` is not the first word, since ParseLabOptions consumes it
       // there. The refusal names the right place for it.
       return Refuse(error, "suggest comes right after lab: zalmoa lab suggest --stage K");
     }},
};

// Linear search over the table. nullptr tells the caller the word is no known option.
const OptionRow* optionNamed(std::string_view arg) {
  for (const OptionRow& row : kOptions) {
    if (arg == row.name) return &row;
  }
  return nullptr;
}

}  // namespace

// Options may come in any order, and a later repeat overwrites an earlier value. Refusals come in
// line order, so the first bad word is the one reported.
std::optional<LabOptions> ParseLabOptions(std::span<const std::string_view> args, std::string& error) {
  Reading r;
  LabOptions& o = r.o;
  std::size_t i = 0;
  if (!args.empty() && args[0] == "suggest") {
    o.mode = LabMode::Suggest;
    // Suggest plays fewer battles per column tried unless --battles overrides it later on the
    // line.
    o.battles = kDefaultSuggestBattles;
    ++i;
  }
  const auto fail = [&](std::string why) {
    error = std::move(why);
    return std::nullopt;
  };
  for (; i < args.size(); ++i) {
    const OptionRow* option = optionNamed(args[i]);
    if (!option) return fail("unknown option " + std::string(args[i]));
    OptionWords w{args[i], {}, {}};
    // Advances i itself, so the loop's ++i moves past the words the option consumed. At the end of
    // the line it returns nothing and leaves i alone.
    const auto next = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (option->words != Words::None) w.first = next();
    if (option->words == Words::Two && w.first) w.second = next();
    if (!option->set(r, w, error)) return std::nullopt;
    // Words before the help option have already been checked, so `--stage 99 --help` is refused
    // while `--help --stage 99` prints the usage.
    if (o.mode == LabMode::Help) return o;  // the usage, whatever else the line says
  }
  const bool suggest = o.mode == LabMode::Suggest;
  // The stage default 0 means every stage, which a search over one stage cannot use.
  if (suggest && o.stage == 0) return fail("suggest needs one stage: --stage K");
  if (suggest && o.exportBattle != 0) return fail("--export-battle belongs to a run, not to suggest");
  // evaluations is nonzero only when given, since its setter refuses 0.
  if (!suggest && (r.budgetGiven || o.evaluations != 0)) return fail("--budget and --evaluations belong to suggest");
  if (o.apply && !suggest) return fail("--apply belongs to suggest: it arranges the column suggest found");
  // The column found is reached from the saved one; from another it would arrange the wrong box.
  if (o.apply && o.column) return fail("--apply arranges the saved column; it cannot start from --column");
  if (o.mode == LabMode::Export) {
    if (o.stage == 0) return fail("--export-battle needs one stage: --stage K");
    // Compared with the run's battle count only when --battles was given on the line.
    if (r.battlesGiven && o.exportBattle > o.battles)
      return fail("--export-battle " + std::to_string(o.exportBattle) + " is beyond the " + std::to_string(o.battles) + " battles of the run");
    if (!o.plotPath.empty() || !o.jsonPath.empty()) return fail("--export-battle plays one battle; --plot and --json belong to a run");
  }
  return o;
}

// %% prints a literal percent sign. %ld matches the long constants and %g the budget.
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
      "  --column S1,...,S10  play this column instead of the saved one: the names the skill box shows\n"
      "                       (Fireball, サンダー; any case or spacing), identifiers such as ShockWave,\n"
      "                       numbers 1..64, or - for an empty row. With a save it must fit\n"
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
      "  --evaluations N      suggest: try this many columns instead, whatever the clock says\n"
      "  --apply              suggest: arrange the column found in the save, as the skill box would\n"
      "                       (refused while the game is running with that save)\n"
      "  --lang ja|en         the language of the skills' names the lab prints (default en)\n",
      kMaxBattles, kDefaultBattles, kDefaultSuggestBattles, kDefaultBudgetSeconds);
}

}  // namespace zalmoa::lab
