/*
 * Splits script lines into words, parses numbers, and gives scripts access to GameState fields by
 * name. CollectStateFields runs VisitStatePaths with a collector that keeps each path together
 * with the raw address of its field. Those addresses stay valid only as long as that GameState
 * does. read and write copy an int's bytes through them, which lets enum fields share the int
 * interface. StateHash folds the values into one fingerprint, and IsPersistedField picks out the
 * paths a save file restores.
 */
#include "app/script_support.h"

#include <charconv>
#include <cstring>

#include "app/game_state.h"
#include "app/state_paths.h"

namespace zalmoa {
namespace {

// Fields are kept in the order VisitStatePaths reports them; enum fields arrive as an untyped
// address and are stored exactly like ints.
class FieldCollector final : public StatePathVisitor {
 public:
  std::vector<StateField> fields;
  void Field(std::string_view path, int& value) override { fields.push_back({std::string(path), &value}); }

 protected:
  void EnumField(std::string_view path, void* fourBytes) override { fields.push_back({std::string(path), fourBytes}); }
};

}  // namespace

bool TokeniseScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  // Counting '\r' as blank means CRLF line endings never leave a stray word at the end of a line.
  const auto blank = [&](std::size_t at) { return line[at] == ' ' || line[at] == '\t' || line[at] == '\r'; };
  while (i < line.size()) {
    if (blank(i)) {
      ++i;
      continue;
    }
    // '#' starts a comment only where a word would begin: "a#b" stays one word, because the plain
    // scan below stops only at blanks.
    if (line[i] == '#') break;
    if (line[i] == '"') {
      // A quoted word runs to the next quote, with no escapes: `say "two words"` gives say and two
      // words, and "" gives an empty word.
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

std::optional<int> ParseScriptInt(std::string_view s) {
  int v = 0;
  // from_chars must consume the whole text, so "12x", "", " 5" and "+5" are all refused, and so is
  // a value out of int range.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<std::uint64_t> ParseSeed(std::string_view s) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Parsing as long long and refusing negatives limits seeds to 0 through 2^63-1, even though the
  // result is unsigned.
  if (ec != std::errc{} || end != s.data() + s.size() || v < 0) return std::nullopt;
  return static_cast<std::uint64_t>(v);
}

bool IsSessionRecording(std::string_view firstLine) { return firstLine.starts_with(kRecordingFirstLine); }

int StateField::read() const {
  int v;
  // memcpy reads sizeof(int) bytes without treating an enum object as an int.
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
  // A linear search; if a path appeared twice, the first one would win.
  for (const StateField& f : fields)
    if (f.path == path) return &f;
  return nullptr;
}

std::uint64_t StateHash(const std::vector<StateField>& fields) {
  std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a over the values in order
  for (const StateField& f : fields) {
    // Each value is fed in as four bytes, low byte first, so the hash depends on field order and
    // values but not on host byte order.
    const auto v = static_cast<std::uint32_t>(f.read());
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (v >> shift) & 0xFF;
      hash *= 0x100000001B3ull;
    }
  }
  return hash;
}

bool IsPersistedField(std::string_view path) {
  // For example, "player.row.3.skill" and "owned.anything" pass, while "player.row.3.hp" does not.
  if (path == "progress" || path.starts_with("owned.")) return true;
  return path.starts_with("player.row.") && path.ends_with(".skill");
}

}  // namespace zalmoa
