/*
 * Names the game's state fields for scripts, reads and writes each as a 32-bit int, bounds what a
 * script may write to each, splits script lines into words and hashes the whole state.
 * CollectStateFields walks the game once through a StatePathVisitor and keeps each path with the
 * address it was handed. FindStateField, StateHash and the recorder all work on that list, so its
 * order is the visit order.
 */
#include "script/script_support.h"

#include <charconv>
#include <cstring>

#include "app/game_state.h"
#include "script/state_paths.h"

namespace zalmoa {
namespace {

// An enum field is kept as a raw pointer and is read and written through a four-byte memcpy, just
// like an int.
class FieldCollector final : public StatePathVisitor {
 public:
  std::vector<StateField> fields;
  void Field(std::string_view path, int& value) override { fields.push_back({std::string(path), &value}); }

 protected:
  void EnumField(std::string_view path, void* fourBytes) override { fields.push_back({std::string(path), fourBytes}); }
};

enum class Match { Exact, Prefix, Suffix };

struct RangeRow {
  Match match;
  std::string_view text;
  FieldRange range;
};

constexpr int kAnyCount = 1'000'000;
constexpr FieldRange kSkill = {0, kSkillIndexCount - 1};
constexpr FieldRange kElement = {0, kElementCount - 1};

// Rows are tried top to bottom and the first match wins, so order matters where rows overlap:
// "player.row.2.skill" is caught by the ".skill" suffix row and gets 0 to kSkillIndexCount - 1.
constexpr RangeRow kFieldRanges[] = {
    {Match::Suffix, ".skill", kSkill},
    {Match::Exact, "battle.currentSkill", kSkill},
    {Match::Exact, "battle.lastDestroyed", kSkill},
    {Match::Prefix, "box.lastValidColumn.", kSkill},
    {Match::Prefix, "owned.", {0, 99}},
    {Match::Prefix, "available.", {0, 99}},
    {Match::Exact, "scene", {1, 8}},
    {Match::Exact, "progress", {0, 18}},
    {Match::Exact, "battle.stage", {0, 18}},
    {Match::Exact, "battle.stageFought", {0, 18}},
    {Match::Exact, "battle.phase", {0, 888}},
    {Match::Exact, "battle.commandKind", {0, 20}},
    {Match::Exact, "battle.pendingElement", kElement},
    {Match::Exact, "battle.nullifiedBy", kElement},
    {Match::Suffix, ".cancelMark", kElement},
    {Match::Exact, "battle.hoverTarget", {0, 3}},
    {Match::Exact, "battle.selectedRow", {0, kNoRow}},
    {Match::Exact, "battle.targetRow", {0, kRowCount}},
    {Match::Exact, "battle.opponentRow", {kNoOpponentRow, kRowCount - 1}},
    {Match::Exact, "bg.sceneMode", {0, 3}},
    {Match::Suffix, ".state", {0, 2}},  // the background's drops
    {Match::Exact, "clock.month", {1, 12}},
    {Match::Exact, "clock.day", {1, 31}},
    {Match::Exact, "clock.hour", {0, 23}},
    {Match::Exact, "clock.minute", {0, 59}},
    {Match::Exact, "clock.second", {0, 59}},
    {Match::Exact, "clock.year", {1, 9999}},
};

}  // namespace

FieldRange RangeOf(std::string_view path) {
  for (const RangeRow& row : kFieldRanges) {
    const bool matches = row.match == Match::Exact    ? path == row.text
                         : row.match == Match::Prefix ? path.starts_with(row.text)
                                                      : path.ends_with(row.text);
    if (matches) return row.range;
  }
  // A path that no row names may take any value from -1,000,000 to 1,000,000.
  return {-kAnyCount, kAnyCount};
}

bool TokeniseScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  // '\r' counts as a blank, so a line read with a CRLF ending does not end its last word with a
  // carriage return.
  const auto blank = [&](std::size_t at) { return line[at] == ' ' || line[at] == '\t' || line[at] == '\r'; };
  while (i < line.size()) {
    if (blank(i)) {
      ++i;
      continue;
    }
    // '#' starts a comment only where a word would begin; inside an unquoted word, as in a#b, it
    // stays part of the word.
    if (line[i] == '#') break;
    // A quoted word runs to the next quote, with no escapes; "" gives an empty word, and in "a"b
    // the b is read as a separate word.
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
    std::size_t end = i;
    while (end < line.size() && !blank(end)) ++end;
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return true;
}

// from_chars takes a minus sign but no plus sign or spaces, and all the text must be used, so
// "12x", "" and any value out of int's range give nullopt.
std::optional<int> ParseScriptInt(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// The text is parsed as a signed long long and refused if negative, which is what caps a seed at
// 2^63 - 1.
std::optional<std::uint64_t> ParseSeed(std::string_view s) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size() || v < 0) return std::nullopt;
  return static_cast<std::uint64_t>(v);
}

bool IsSessionRecording(std::string_view firstLine) { return firstLine.starts_with(kRecordingFirstLine); }

int StateField::read() const {
  int v;
  std::memcpy(&v, field, sizeof v);
  return v;
}

void StateField::write(int value) const { std::memcpy(field, &value, sizeof value); }

std::vector<StateField> CollectStateFields(GameState& game) {
  FieldCollector collector;
  VisitStatePaths(game, collector);
  return std::move(collector.fields);
}

const StateField* FindStateField(const std::vector<StateField>& fields, std::string_view path) {
  for (const StateField& f : fields)
    if (f.path == path) return &f;
  return nullptr;
}

// Each value goes in as four bytes, lowest first, so the hash depends on the order of the fields
// as well as on their values.
std::uint64_t StateHash(const std::vector<StateField>& fields) {
  std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a over the values in order
  for (const StateField& f : fields) {
    const auto v = static_cast<std::uint32_t>(f.read());
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (v >> shift) & 0xFF;
      hash *= 0x100000001B3ull;
    }
  }
  return hash;
}

bool IsPersistedField(std::string_view path) {
  if (path == "progress" || path.starts_with("owned.")) return true;
  return path.starts_with("player.row.") && path.ends_with(".skill");
}

}  // namespace zalmoa
