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
// A seed as the command line takes it: any whole number from 0 to 2^63 - 1.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

// The longest `run` a script may ask for: 1,000,000 frames, about four hours and a half of play.
// A larger count is refused rather than attempted.
inline constexpr int kMaxRunFrames = 1'000'000;

// The first line of every recorded session. A run of such a file never writes a save.
inline constexpr std::string_view kRecordingFirstLine = "# A session of ザルモア回廊 1.2.";
bool IsSessionRecording(std::string_view firstLine);

struct StateField {
  std::string path;
  void* field;  // a 32-bit int, or an enum stored in 32 bits

  int read() const;
  void write(int value) const;
};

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

// Every named field of this GameState, in a stable order.
std::vector<StateField> CollectStateFields(GameState& game);
const StateField* FindStateField(const std::vector<StateField>& fields, std::string_view path);

// A fingerprint of every field's value, so a replay can check it reached the very same state.
std::uint64_t StateHash(const std::vector<StateField>& fields);

// The fields a save file restores: progress, the player's column and the owned counts.
bool IsPersistedField(std::string_view path);

}  // namespace zalmoa
