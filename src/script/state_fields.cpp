/*
 * Gives each named state field a script range and value names by matching its path against a
 * table, and gathers the fields a walk visits into StateField records. FieldCollector takes each
 * visit, looks the path up, notes whether the visitor is inside decoration, and keeps the owner of
 * a routed field. The records then read and write their values, are found by path, and are hashed
 * in visit order into a replay fingerprint.
 */
#include "script/state_fields.h"

#include <cstring>

#include "battle/rules/duel.h"
#include "catalogue/skill_names.h"
#include "script/state_paths.h"

namespace zalmoa {
namespace {

enum class Match { Exact, Prefix, Suffix };

struct RangeRow {
  Match match;
  std::string_view text;
  FieldRange range;
  const ValueNames* names = nullptr;  // for an int field that holds a skill or an element
};

// Bound for any path without a row: such a field may be set anywhere in -1000000..1000000.
constexpr int kAnyCount = 1'000'000;
constexpr FieldRange kSkill = {0, kSkillIndexCount - 1};
constexpr FieldRange kElement = {0, kElementCount - 1};
constexpr const ValueNames* kSkillNames = &kValueNames<Skill>;

// RowOf takes the first row that matches, so order counts: "player.row.3.skill" stops at the
// ".skill" suffix. An int field gets value names only from a row that gives them; under any other
// row it is written as plain numbers.
constexpr RangeRow kFieldRanges[] = {
    {Match::Suffix, ".skill", kSkill, kSkillNames},
    {Match::Exact, "battle.currentSkill", kSkill, kSkillNames},
    {Match::Exact, "battle.lastDestroyed", kSkill, kSkillNames},
    {Match::Prefix, "battle.columnBackup.", kSkill, kSkillNames},
    {Match::Prefix, "battle.opponentDeck.", kSkill, kSkillNames},
    {Match::Prefix, "battle.mirrorColumn.", kSkill, kSkillNames},
    {Match::Prefix, "box.lastValidColumn.", kSkill, kSkillNames},
    {Match::Prefix, "result.rewardSlots.", kSkill, kSkillNames},
    {Match::Prefix, "result.rouletteIds.", kSkill, kSkillNames},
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
    {Match::Suffix, ".cancelMark", kElement, &kValueNames<Element>},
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

// Linear scan over every row; null when none matches, which RangeOf turns into the wide default.
const RangeRow* RowOf(std::string_view path) {
  for (const RangeRow& row : kFieldRanges) {
    const bool matches = row.match == Match::Exact    ? path == row.text
                         : row.match == Match::Prefix ? path.starts_with(row.text)
                                                      : path.ends_with(row.text);
    if (matches) return &row;
  }
  return nullptr;
}

class FieldCollector final : public StatePathVisitor {
 public:
  std::vector<StateField> fields;
  void Field(std::string_view path, int& value) override {
    const RangeRow* row = RowOf(path);
    Add(path, &value, row ? row->names : nullptr);
  }
  void Routed(std::string_view path, const FieldOwner& owner) override {
    const RangeRow* row = RowOf(path);
    // A routed field has no fixed address, so the pointer is null. The owner, copied into the
    // record just added, reaches the value instead.
    Add(path, nullptr, row ? row->names : nullptr);
    fields.back().owner = owner;
  }

 protected:
  // The enum's own table names the values here, but the range still comes from the path.
  void EnumField(std::string_view path, void* fourBytes, const ValueNames& names) override {
    Add(path, fourBytes, &names);
  }

 private:
  void Add(std::string_view path, void* field, const ValueNames* names) {
    // RangeOf looks the path up a second time. The decoration flag is the visitor's state at this
    // very visit.
    fields.push_back({std::string(path), field, RangeOf(path), names, visitingDecoration(), {}});
  }
};

}  // namespace

FieldRange RangeOf(std::string_view path) {
  const RangeRow* row = RowOf(path);
  return row ? row->range : FieldRange{-kAnyCount, kAnyCount};
}

int StateField::read() const {
  if (owner) return owner(FieldAccess::Read);
  // memcpy takes the four bytes whether they hold an int or a 32-bit enum, without reading through
  // a pointer of another type.
  int v;
  std::memcpy(&v, field, sizeof v);
  return v;
}

void StateField::write(int value) const {
  if (owner) {
    // The Copy place is written after the Write place. When no record keeps a copy, both name the
    // same place, which simply takes the value twice.
    owner(FieldAccess::Write) = value;
    owner(FieldAccess::Copy) = value;
  } else std::memcpy(field, &value, sizeof value);
}

std::vector<StateField> CollectFieldsOf(const std::function<void(StatePathVisitor&)>& walk) {
  FieldCollector collector;
  walk(collector);
  return std::move(collector.fields);
}

const StateField* FindStateField(const std::vector<StateField>& fields, std::string_view path) {
  // Linear search; when two fields share a path, the first visited is found.
  for (const StateField& f : fields)
    if (f.path == path) return &f;
  return nullptr;
}

std::uint64_t StateHash(const std::vector<StateField>& fields, Fingerprint kind) {
  std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a over the values in order
  for (const StateField& f : fields) {
    // A Rules fingerprint skips decoration, so the same rule fields with changed scenery give the
    // same hash.
    if (kind == Fingerprint::Rules && f.decoration) continue;
    const auto v = static_cast<std::uint32_t>(f.read());
    // Each value goes in low byte first: 0x00000102 feeds 0x02, 0x01, 0, 0. A negative value
    // enters as its 32-bit two's complement, and a change in field order changes the hash.
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (v >> shift) & 0xFF;
      hash *= 0x100000001B3ull;
    }
  }
  return hash;
}

bool IsPersistedField(std::string_view path) {
  if (path == "progress" || path.starts_with("owned.")) return true;
  // Among row fields, only a path under "player.row." that ends in ".skill" is persisted.
  return path.starts_with("player.row.") && path.ends_with(".skill");
}

}  // namespace zalmoa
