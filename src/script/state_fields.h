// The named fields of the state as scripts and recordings see them: where each lives, what a script
// may set it to, the names its values may be written with, and whether it decides the duel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "script/state_paths.h"
#include "script/value_names.h"

namespace zalmoa {

// What a script may set a field to.
struct FieldRange {
  int min;
  int max;
  bool holds(int value) const { return value >= min && value <= max; }
};
// The values the game itself can give the field (a skill 0..65, a scene, a phase, a stage), so a
// script can put the game anywhere it could be, but never past the end of a table. A field not
// named stays within plus or minus a million, far from where a counter could overflow.
FieldRange RangeOf(std::string_view path);

struct StateField {
  std::string path;
  void* field;  // a 32-bit int, or an enum stored in 32 bits
  FieldRange range;
  const ValueNames* names;  // null when the field holds plain numbers
  bool decoration;          // scenery: no rule reads it
  FieldOwner owner;         // set when the field's record changes with the scene: `field` is unused

  int read() const;
  void write(int value) const;
  // The name of the value, or "" when it has none.
  std::string_view nameOf(int value) const { return names ? names->nameOf(value) : std::string_view(); }
};

// Every field a walk over the state names, in the order it names them.
std::vector<StateField> CollectFieldsOf(const std::function<void(StatePathVisitor&)>& walk);
const StateField* FindStateField(const std::vector<StateField>& fields, std::string_view path);

// Which fields a fingerprint covers. Recordings made before the scenery was told apart from the
// rules were checked over every field; a recording says `fingerprint rules` when it covers the
// rule fields only.
enum class Fingerprint { EveryField, Rules };

// A fingerprint of the fields' values, so a replay can check it reached the very same state.
std::uint64_t StateHash(const std::vector<StateField>& fields, Fingerprint kind = Fingerprint::EveryField);

// The fields a save file restores: progress, the player's column and the owned counts.
bool IsPersistedField(std::string_view path);

}  // namespace zalmoa
