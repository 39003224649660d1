/*
 * Reads and plays the script language through one table of commands. Each row of kCommands gives a
 * command's name, the kinds of its arguments and a handler that acts on a ScriptPlayer. Execute
 * finds the row, checks the word count with CountFits, and has ArgReader turn each word into a
 * number, clock, seed or state field inside ScriptArgs. Only after all of that does it call the
 * handler, so a handler gets only words that have been read and checked. PlayScript drives this
 * line by line after TokeniseScriptLine has split each line into words; a malformed line stops
 * play with the error set.
 */
#include "script/script_language.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zalmoa {
namespace {

// The kinds of word a command takes.
enum class Arg : std::uint8_t {
  // Marks the unused tail of a row's six slots; CountFits counts arguments up to the first End.
  End,
  Int,
  Frames,        // a frame count from 0 to kMaxRunFrames
  Date,          // YYYY-MM-DD
  Time,          // HH:MM:SS
  Seed,
  Path,          // a state path
  // Setting and Value are read through args.field, so a Path must come earlier in the same row.
  Setting,       // a value for the path before it: a number or a name, within the field's range
  Value,         // a value to compare the path before it with: a number or a name
  Compare,       // = != < <= > >=
  Word,          // any word, as written
  SheetName,     // a2, c, … as the draw log names the pictures
  SoundFile,
  MusicFile,
  MusicState,    // playing or stopped
  FingerprintKind,
  KeyName,       // up, enter, 1, f1, … (kKeyNames)
  PadButtonName, // a, b, start, dpup, … (kPadButtonNames)
  PadAxisName,   // leftx, lefty, … (kPadAxisNames)
  AxisValue,     // -32768 to 32767
};

struct ArgShape {
  Arg kind = Arg::End;
  bool optional = false;  // taken only when every word of the command is given
};
constexpr ArgShape Opt(Arg kind) { return {kind, true}; }

// A command's words once read: argument k of the table's row is number[k], or the clock, the
// seed or the field it names.
struct ScriptArgs {
  // A reference: a ScriptArgs lives only within the Execute call whose words it reads.
  const std::vector<std::string>& words;  // words[0] is the command
  // Indexed by the row's argument slot, not by word position. For "expect P 3" slot 1, the
  // comparison, stays 0 and the value lands in slot 2.
  std::vector<int> number;
  DateTime clock{};
  std::uint64_t seed = 0;
  const StateField* field = nullptr;

  // Counts arguments only, without the command word.
  int count() const { return static_cast<int>(words.size()) - 1; }
  const std::string& word(int k) const { return words[static_cast<std::size_t>(k) + 1]; }
};

using Handler = bool (*)(const ScriptArgs&, ScriptPlayer&, std::string& error);

struct CommandRow {
  std::string_view name;
  std::array<ArgShape, 6> args;
  Handler handler;
  std::string_view usage = {};      // said when the words do not fit; else "NAME takes N argument(s)"
  bool repeatsLast = false;         // the last argument may be given any number of times, at least once
  std::string_view badNumber = {};  // said for a word that is not a number; else "not a number: WORD"
};

constexpr std::string_view kClockUsage = "clock wants YYYY-MM-DD HH:MM:SS";

// Every command of the language. Input first, then what the frames start from, then the checks.
constexpr CommandRow kCommands[] = {
    {"run", {{{Arg::Frames}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string& e) { return p.Frames(a.number[0], e); }},
    {"mouse", {{{Arg::Int}, {Arg::Int}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) { return p.Point(a.number[0], a.number[1]), true; }},
    {"press", {}, [](const ScriptArgs&, ScriptPlayer& p, std::string&) { return p.Button(true), true; }},
    {"release", {}, [](const ScriptArgs&, ScriptPlayer& p, std::string&) { return p.Button(false), true; }},
    // The pointer is read at the end of a frame, the press in the next one, the release a frame later.
    {"click", {{{Arg::Int}, {Arg::Int}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string& e) {
       p.Point(a.number[0], a.number[1]);
       if (!p.Frames(1, e)) return false;
       p.Button(true);
       if (!p.Frames(1, e)) return false;
       p.Button(false);
       return p.Frames(1, e);
     }},
    {"escape", {}, [](const ScriptArgs&, ScriptPlayer& p, std::string&) { return p.Escape(), true; }},
    // A key as a click is: down for one frame, then up for one, so the next press is a new one.
    {"key", {{{Arg::KeyName}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string& e) {
       const Key key = static_cast<Key>(a.number[0]);
       p.KeyDown(key, true);
       if (!p.Frames(1, e)) return false;
       p.KeyDown(key, false);
       return p.Frames(1, e);
     },
     "key NAME"},
    {"keydown", {{{Arg::KeyName}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       return p.KeyDown(static_cast<Key>(a.number[0]), true), true;
     },
     "keydown NAME"},
    {"keyup", {{{Arg::KeyName}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       return p.KeyDown(static_cast<Key>(a.number[0]), false), true;
     },
     "keyup NAME"},
    {"pad", {{{Arg::PadButtonName}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string& e) {
       const PadButton button = static_cast<PadButton>(a.number[0]);
       p.PadButtonDown(button, true);
       if (!p.Frames(1, e)) return false;
       p.PadButtonDown(button, false);
       return p.Frames(1, e);
     },
     "pad BUTTON"},
    {"paddown", {{{Arg::PadButtonName}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       return p.PadButtonDown(static_cast<PadButton>(a.number[0]), true), true;
     },
     "paddown BUTTON"},
    {"padup", {{{Arg::PadButtonName}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       return p.PadButtonDown(static_cast<PadButton>(a.number[0]), false), true;
     },
     "padup BUTTON"},
    {"padaxis", {{{Arg::PadAxisName}, {Arg::AxisValue}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       return p.PadAxisTo(static_cast<PadAxis>(a.number[0]), a.number[1]), true;
     },
     "padaxis AXIS VALUE"},
    {"close", {}, [](const ScriptArgs&, ScriptPlayer& p, std::string&) { return p.Close(), true; }},
    {"clock", {{{Arg::Date}, {Arg::Time}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) { return p.Clock(a.clock), true; }},

    {"seed", {{{Arg::Seed}}}, [](const ScriptArgs& a, ScriptPlayer& p, std::string&) { return p.Seed(a.seed), true; }},
    {"set", {{{Arg::Path}, {Arg::Setting}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string& e) { return p.Set(*a.field, a.number[1], e); }},
    {"random", {{{Arg::Int}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string& e) {
       // Each number is handed over in order; the first one the player refuses stops the command
       // with the player's error.
       for (const int value : a.number)
         if (!p.Random(value, e)) return false;
       return true;
     },
     "random needs at least one value", true},

    {"fingerprint", {{{Arg::FingerprintKind}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       return p.UseFingerprint(static_cast<Fingerprint>(a.number[0])), true;
     }},
    {"expect", {{{Arg::Path}, Opt(Arg::Compare), {Arg::Value}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       // Four words mean an operator was given. Otherwise the message shows "=" and the comparison
       // slot holds the 0 that Execute left there.
       const bool withOp = a.count() == 3;
       p.Expect(*a.field, static_cast<Comparison>(a.number[1]), a.number[2], withOp ? a.word(1) : "=", a.words.back());
       return true;
     },
     "expect PATH [OP] VALUE"},
    {"expect-state-hash", {{{Arg::Word}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) { return p.ExpectStateHash(a.word(0)), true; }},
    {"expect-text", {{{Arg::Int}, {Arg::Int}, {Arg::Word}, Opt(Arg::Int), Opt(Arg::Int), Opt(Arg::Int)}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       std::optional<std::array<int, 3>> rgb;
       // Colour applies only when all six arguments are given; CountFits allows 3 or 6 here,
       // nothing between.
       if (a.count() == 6) rgb = {a.number[3], a.number[4], a.number[5]};
       p.ExpectText(a.number[0], a.number[1], a.word(2), rgb);
       return true;
     },
     "expect-text X Y \"TEXT\" [R G B]"},
    {"expect-no-text", {{{Arg::Word}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) { return p.ExpectNoText(a.word(0)), true; },
     "expect-no-text \"TEXT\""},
    {"expect-image", {{{Arg::SheetName}, {Arg::Int}, {Arg::Int}, {Arg::Int}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       // a.number[0] is the index SheetName found, so it always lies within kSheetLayouts.
       return p.ExpectImage(kSheetLayouts[a.number[0]], a.number[1], a.number[2], a.number[3]), true;
     },
     "expect-image SHEET TILE X Y", false, "tile and position are numbers"},
    {"expect-no-image", {{{Arg::SheetName}, {Arg::Int}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       return p.ExpectNoImage(kSheetLayouts[a.number[0]], a.number[1]), true;
     },
     "expect-no-image SHEET TILE", false, "tile and position are numbers"},
    {"expect-sound", {{{Arg::SoundFile}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       return p.ExpectSound(static_cast<Sound>(a.number[0]), true), true;
     },
     "expect-sound FILE"},
    {"expect-no-sound", {{{Arg::SoundFile}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       return p.ExpectSound(static_cast<Sound>(a.number[0]), false), true;
     },
     "expect-no-sound FILE"},
    {"expect-music", {{{Arg::MusicFile}, {Arg::MusicState}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       // MusicState stored 1 for playing and 0 for stopped.
       return p.ExpectMusic(static_cast<Music>(a.number[0]), a.number[1] == 1), true;
     },
     "expect-music FILE playing|stopped"},
    {"shot", {{{Arg::Word}}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string& e) { return p.Shot(a.word(0), e); }},
    {"dump", {{Opt(Arg::Word)}},
     [](const ScriptArgs& a, ScriptPlayer& p, std::string&) {
       // Without a prefix the empty view is passed.
       return p.Dump(a.count() == 1 ? std::string_view(a.word(0)) : std::string_view()), true;
     },
     "dump [PREFIX]"},
    {"draws", {}, [](const ScriptArgs&, ScriptPlayer& p, std::string&) { return p.Draws(), true; }},
};

// The words Compare accepts and the Comparison each one stands for.
constexpr std::pair<std::string_view, Comparison> kComparisons[] = {
    {"=", Comparison::Equal}, {"!=", Comparison::NotEqual},      {"<", Comparison::Less},
    {"<=", Comparison::LessOrEqual}, {">", Comparison::Greater}, {">=", Comparison::GreaterOrEqual},
};

constexpr std::pair<std::string_view, Fingerprint> kFingerprints[] = {
    {"every-field", Fingerprint::EveryField},
    {"rules", Fingerprint::Rules},
};

// Linear search; the first row with that name is used.
const CommandRow* CommandNamed(std::string_view name) {
  for (const CommandRow& row : kCommands)
    if (row.name == name) return &row;
  return nullptr;
}

// "2026-01-31" into three numbers joined by `separator`, each wholly a number.
bool SplitThree(std::string_view text, char separator, int& a, int& b, int& c) {
  int* parts[3] = {&a, &b, &c};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  // "12:05:09" with ':' gives 12, 5 and 9. A missing separator, or trailing text as in
  // "12:05:09x", returns false.
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at == end || *at != separator) return false;
      ++at;
    }
    const auto [next, ec] = std::from_chars(at, end, *parts[i]);
    if (ec != std::errc{}) return false;
    at = next;
  }
  return at == end;
}

// A clock a platform could give: the same bounds a script's `set clock.*` has.
bool ClockHolds(const DateTime& t) {
  return RangeOf("clock.year").holds(t.year) && RangeOf("clock.month").holds(t.month) &&
         RangeOf("clock.day").holds(t.day) && RangeOf("clock.hour").holds(t.hour) &&
         RangeOf("clock.minute").holds(t.minute) && RangeOf("clock.second").holds(t.second);
}

// A number, or one of the field's names for its values.
std::optional<int> FieldValue(const StateField& field, const std::string& word, std::string& error) {
  // A word that reads as a number is taken as that number before any name is looked up.
  if (const std::optional<int> number = ParseScriptInt(word)) return number;
  if (!field.names) {
    error = "not a number: " + word;
    return std::nullopt;
  }
  const std::optional<int> named = field.names->valueOf(word);
  if (!named) error = field.path + " has no value named " + word;
  return named;
}

// Writes each word it reads into the caller's ScriptArgs and reports a problem through the
// caller's error string. The row supplies the usage and bad-number messages.
class ArgReader {
 public:
  ArgReader(const CommandRow& row, const std::vector<StateField>& fields, ScriptArgs& args, std::string& error)
      : row_(row), fields_(fields), args_(args), error_(error) {}

  // k is the row's slot. out is number[k] for every kind, though Date, Time, Seed and Path write
  // elsewhere and leave it 0.
  bool Read(Arg kind, int k, const std::string& word) {
    int& out = args_.number[static_cast<std::size_t>(k)];
    switch (kind) {
      case Arg::End: return true;
      case Arg::Int: return Number(word, out);
      case Arg::Frames:
        if (!Number(word, out)) return false;
        if (out >= 0 && out <= kMaxRunFrames) return true;
        return Fail("run needs a count from 0 to " + std::to_string(kMaxRunFrames));
      case Arg::Date: {
        DateTime& t = args_.clock;
        // Date checks only the shape. The bounds are tested when Time is read, once all six parts
        // are known, so "clock 2024-13-01 10:00:00" fails at the time word.
        return SplitThree(word, '-', t.year, t.month, t.day) ? true : Fail(std::string(kClockUsage));
      }
      case Arg::Time: {
        DateTime& t = args_.clock;
        if (SplitThree(word, ':', t.hour, t.minute, t.second) && ClockHolds(t)) return true;
        return Fail(std::string(kClockUsage));
      }
      case Arg::Seed:
        if (const std::optional<std::uint64_t> seed = ParseSeed(word)) return args_.seed = *seed, true;
        return Fail("seed takes a whole number from 0, not " + word);
      case Arg::Path:
        args_.field = FindStateField(fields_, word);
        return args_.field ? true : Fail("no state path " + word + " (zalmoa --headless --list-paths lists them)");
      case Arg::Setting:
      case Arg::Value: {
        const std::optional<int> value = FieldValue(*args_.field, word, error_);
        if (!value) return false;
        const FieldRange range = args_.field->range;
        // Only Setting is held to the field's range; a Value may be any number the field is
        // compared with.
        if (kind == Arg::Setting && !range.holds(*value))
          return Fail(args_.field->path + " takes " + std::to_string(range.min) + " to " + std::to_string(range.max) +
                      ", not " + word);
        return out = *value, true;
      }
      case Arg::Compare: return Named(kComparisons, word, out, "unknown comparison " + word);
      case Arg::Word: return true;
      case Arg::SheetName:
        for (int i = 0; i < kSheetCount; ++i)
          if (word == kSheetLayouts[i].name) return out = i, true;
        return Fail("unknown sheet " + word);
      case Arg::SoundFile: return FileIn(kSoundFiles, word, out, "unknown sound " + word);
      // An unknown music file is reported with the row's usage, not with an "unknown" message.
      case Arg::MusicFile: return FileIn(kMusicFiles, word, out, std::string(row_.usage));
      case Arg::MusicState:
        if (word != "playing" && word != "stopped") return Fail(std::string(row_.usage));
        return out = word == "playing", true;
      case Arg::FingerprintKind:
        return Named(kFingerprints, word, out, "fingerprint takes rules or every-field, not " + word);
      case Arg::KeyName:
        if (const std::optional<Key> key = KeyNamed(word)) return out = static_cast<int>(*key), true;
        return Fail("no key named " + word + " (" + Listed(kKeyNames) + ")");
      case Arg::PadButtonName:
        if (const std::optional<PadButton> button = PadButtonNamed(word)) return out = static_cast<int>(*button), true;
        return Fail("no pad button named " + word + " (" + Listed(kPadButtonNames) + ")");
      case Arg::PadAxisName:
        if (const std::optional<PadAxis> axis = PadAxisNamed(word)) return out = static_cast<int>(*axis), true;
        return Fail("no pad axis named " + word + " (" + Listed(kPadAxisNames) + ")");
      case Arg::AxisValue:
        if (!Number(word, out)) return false;
        if (out >= kPadAxisMin && out <= kPadAxisMax) return true;
        return Fail("an axis takes " + std::to_string(kPadAxisMin) + " to " + std::to_string(kPadAxisMax) + ", not " +
                    word);
    }
    // Reached only for a value outside the enum.
    return Fail("unreadable argument " + word);
  }

 private:
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  bool Number(const std::string& word, int& out) {
    const std::optional<int> v = ParseScriptInt(word);
    // A row's own badNumber replaces the generic message; expect-image, for example, says "tile
    // and position are numbers".
    if (!v) return Fail(row_.badNumber.empty() ? "not a number: " + word : std::string(row_.badNumber));
    out = *v;
    return true;
  }

  template <class E, std::size_t N>
  bool Named(const std::pair<std::string_view, E> (&table)[N], const std::string& word, int& out, std::string why) {
    for (const auto& [name, value] : table)
      if (word == name) return out = static_cast<int>(value), true;
    return Fail(std::move(why));
  }

  template <std::size_t N>
  static std::string Listed(const std::array<std::string_view, N>& names) {
    std::string all;
    for (const std::string_view name : names) (all += all.empty() ? "" : " ") += name;
    return all;
  }

  template <std::size_t N>
  bool FileIn(const char* const (&files)[N], const std::string& word, int& out, std::string why) {
    for (std::size_t i = 0; i < N; ++i)
      if (word == files[i]) return out = static_cast<int>(i), true;
    return Fail(std::move(why));
  }

  const CommandRow& row_;
  const std::vector<StateField>& fields_;
  ScriptArgs& args_;
  std::string& error_;
};

// Whether the number of words fits the row: every argument, or only those that are not optional.
bool CountFits(const CommandRow& row, int given, int& required, int& all) {
  // For expect, all is 3 and required is 2, so it takes 2 or 3 words. With repeatsLast any count
  // from all upward fits, so random takes one value or more.
  required = all = 0;
  for (const ArgShape& shape : row.args) {
    if (shape.kind == Arg::End) break;
    ++all;
    required += shape.optional ? 0 : 1;
  }
  if (row.repeatsLast) return given >= all;
  return given == required || given == all;
}

bool Execute(const std::vector<std::string>& words, const std::vector<StateField>& fields, ScriptPlayer& player,
             std::string& error) {
  const CommandRow* row = CommandNamed(words[0]);
  if (!row) {
    error = "unknown command " + words[0];
    return false;
  }
  const int given = static_cast<int>(words.size()) - 1;
  int required, all;
  if (!CountFits(*row, given, required, all)) {
    // Without a usage line the message gives the required count, e.g. "run takes 1 argument(s)".
    error = row->usage.empty() ? words[0] + " takes " + std::to_string(required) + " argument(s)"
                               : std::string(row->usage);
    return false;
  }
  // One slot per row argument, or one per word when a repeated last argument brings more words
  // than the row has slots.
  ScriptArgs args{words, std::vector<int>(static_cast<std::size_t>(std::max(all, given)), 0)};
  ArgReader reader(*row, fields, args, error);
  // Optional arguments come all or none: with fewer words than slots, CountFits has ensured
  // exactly the required ones were given, so every optional slot is skipped.
  const bool skipOptional = given < all;
  int w = 0;
  for (int k = 0; k < all; ++k) {
    const ArgShape& shape = row->args[static_cast<std::size_t>(k)];
    if (shape.optional && skipOptional) continue;
    // w advances only for slots that are read, so each word goes to the next slot not skipped.
    if (!reader.Read(shape.kind, k, words[static_cast<std::size_t>(++w)])) return false;
  }
  // A repeated last argument: each further word is read as one more of it.
  for (int k = all; w < given; ++k)
    if (!reader.Read(row->args[static_cast<std::size_t>(all - 1)].kind, k, words[static_cast<std::size_t>(++w)]))
      return false;
  // Reached only once every word has been read without error.
  return row->handler(args, player, error);
}

}  // namespace

// Blanks are space, tab and carriage return. '#' begins a comment only where a word would start. A
// double-quoted stretch is one word without its quotes; it may hold blanks or be empty, and there
// are no escapes. For example, `expect-no-text "A b" # x` yields two words.
bool TokeniseScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  const auto blank = [&](std::size_t at) { return line[at] == ' ' || line[at] == '\t' || line[at] == '\r'; };
  while (i < line.size()) {
    if (blank(i)) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos) {
        error = "unclosed quote";
        return false;
      }
      words.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    // An unquoted word runs to the next blank, so a '#' or '"' inside it is kept as written.
    std::size_t end = i;
    while (end < line.size() && !blank(end)) ++end;
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return true;
}

// The whole string must be a decimal int: a leading '+', blanks, trailing text or a value beyond
// int's range gives nullopt, while "-5" is accepted.
std::optional<int> ParseScriptInt(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Parsed as long long and refused below 0, so a seed runs from 0 to the largest long long.
std::optional<std::uint64_t> ParseSeed(std::string_view s) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size() || v < 0) return std::nullopt;
  return static_cast<std::uint64_t>(v);
}

// A prefix match, so the first line may go on past kRecordingFirstLine.
bool IsSessionRecording(std::string_view firstLine) { return firstLine.starts_with(kRecordingFirstLine); }

// False for a comparison outside the enum.
bool Holds(int actual, Comparison comparison, int expected) {
  switch (comparison) {
    case Comparison::Equal: return actual == expected;
    case Comparison::NotEqual: return actual != expected;
    case Comparison::Less: return actual < expected;
    case Comparison::LessOrEqual: return actual <= expected;
    case Comparison::Greater: return actual > expected;
    case Comparison::GreaterOrEqual: return actual >= expected;
  }
  return false;
}

// Returns true at end of input, or once the player reports finished, which is checked before each
// line is read. Returns false at the first malformed line with error set, and progress.line then
// names it. Every line counts toward progress.line; only lines with words count toward
// progress.commands.
bool PlayScript(std::istream& in, const std::vector<StateField>& fields, ScriptPlayer& player, ScriptProgress& progress,
                std::string& error) {
  std::string line;
  std::vector<std::string> words;
  while (!player.finished() && std::getline(in, line)) {
    ++progress.line;
    if (!TokeniseScriptLine(line, words, error)) return false;
    if (words.empty()) continue;
    ++progress.commands;
    if (!Execute(words, fields, player, error)) return false;
  }
  return true;
}

}  // namespace zalmoa
