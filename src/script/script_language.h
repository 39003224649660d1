// The one language of scenario scripts and recorded sessions: lines of words, one table of commands
// with the words each takes, and one reader that hands each command to a ScriptPlayer. A headless
// run carries out every command; a replay in the window keeps the input and the state it starts
// from, and lets the checks pass by.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "script/state_fields.h"

namespace zalmoa {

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

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
bool Holds(int actual, Comparison comparison, int expected);

// What a script's commands act on. Input and state are every player's; the checks and pictures
// belong to headless runs, so by default they pass by.
class ScriptPlayer {
 public:
  virtual ~ScriptPlayer() = default;

  // The input of the frames to come, and the frames themselves.
  virtual void Point(int x, int y) = 0;
  virtual void Button(bool down) = 0;
  virtual void Escape() = 0;  // held for the next frame only
  // Keys and pad buttons stay as set until set again; an axis keeps its value.
  virtual void KeyDown(Key /*key*/, bool /*down*/) {}
  virtual void PadButtonDown(PadButton /*button*/, bool /*down*/) {}
  virtual void PadAxisTo(PadAxis /*axis*/, int /*value*/) {}
  virtual void Clock(const DateTime& clock) = 0;
  virtual bool Frames(int count, std::string& error) = 0;
  virtual void Close() = 0;
  // Whether the script has ended for this player (a replay ends where the window was closed).
  virtual bool finished() const { return false; }

  // What the frames start from.
  virtual void Seed(std::uint64_t seed) = 0;
  virtual bool Set(const StateField& field, int value, std::string& error) = 0;
  virtual bool Random(int /*value*/, std::string& /*error*/) { return true; }

  // Checks and pictures.
  virtual void UseFingerprint(Fingerprint /*kind*/) {}
  virtual void Expect(const StateField& /*field*/, Comparison /*comparison*/, int /*expected*/,
                      std::string_view /*op*/, std::string_view /*written*/) {}
  virtual void ExpectStateHash(std::string_view /*recorded*/) {}
  virtual void ExpectText(int /*x*/, int /*y*/, std::string_view /*text*/, std::optional<std::array<int, 3>> /*rgb*/) {}
  virtual void ExpectNoText(std::string_view /*text*/) {}
  virtual void ExpectImage(const SheetLayout& /*sheet*/, int /*tile*/, int /*x*/, int /*y*/) {}
  virtual void ExpectNoImage(const SheetLayout& /*sheet*/, int /*tile*/) {}
  virtual void ExpectSound(Sound /*sound*/, bool /*started*/) {}
  virtual void ExpectMusic(Music /*music*/, bool /*playing*/) {}
  virtual bool Shot(const std::string& /*file*/, std::string& /*error*/) { return true; }
  virtual void Dump(std::string_view /*prefix*/) {}
  virtual void Draws() {}
};

struct ScriptProgress {
  int line = 0;      // the line being read, from 1
  int commands = 0;  // the commands read so far
};

// Reads `in` line by line and hands each command to `player`, with `fields` naming the state paths.
// False at the first line that is not a command of the language, whose words do not fit its
// command, or that the player refuses: `error` then says why and `progress.line` is that line.
bool PlayScript(std::istream& in, const std::vector<StateField>& fields, ScriptPlayer& player, ScriptProgress& progress,
                std::string& error);

}  // namespace zalmoa
