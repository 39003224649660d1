// What the scenario runner, the session recorder and the replay share: the words of a script line
// and the named fields of the state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zalmoa {

struct GameState;

// A line split into words; "#" starts a comment and a double-quoted word may hold spaces.
bool TokeniseScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error);
std::optional<int> ParseScriptInt(std::string_view text);

struct StateField {
  std::string path;
  void* field;  // a 32-bit int, or an enum stored in 32 bits

  int read() const;
  void write(int value) const;
};

// Every named field of this GameState, in a stable order.
std::vector<StateField> CollectStateFields(GameState& game);
const StateField* FindStateField(const std::vector<StateField>& fields, std::string_view path);

// A fingerprint of every field's value, so a replay can check it reached the very same state.
std::uint64_t StateHash(const std::vector<StateField>& fields);

// The fields a save file restores: progress, the player's column and the owned counts.
bool IsPersistedField(std::string_view path);

}  // namespace zalmoa
