// One reader and one table of commands for scripts and recordings: what each line hands to the
// player, and the one-line error for each line that does not fit.
#include "app/game_paths.h"
#include "script/script_language.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_state.h"

namespace zalmoa {
namespace {

// Writes down every call, so a line's meaning can be compared as text.
class CallLog final : public ScriptPlayer {
 public:
  // Each call the script makes, joined with "; " in the order made, so one line of script can be
  // checked as a single string. It stays empty until the first call.
  std::string log;

  // Coordinates are logged exactly as given, signs included: "mouse 5 -6" becomes "point 5 -6".
  void Point(int x, int y) override { Note("point " + std::to_string(x) + " " + std::to_string(y)); }
  void Button(bool down) override { Note(down ? "down" : "up"); }
  void Escape() override { Note("escape"); }
  // The key is logged by its NameOf name, so the log uses the same words a script does, for
  // example "keydown f3".
  void KeyDown(Key key, bool down) override { Note(std::string(down ? "keydown " : "keyup ") + std::string(NameOf(key))); }
  void PadButtonDown(PadButton button, bool down) override {
    Note(std::string(down ? "paddown " : "padup ") + std::string(NameOf(button)));
  }
  void PadAxisTo(PadAxis axis, int value) override {
    Note("padaxis " + std::string(NameOf(axis)) + " " + std::to_string(value));
  }
  // The six DateTime fields are logged in order with spaces between them: "clock 2026-12-31
  // 23:59:58" becomes "clock 2026 12 31 23 59 58".
  void Clock(const DateTime& t) override {
    Note("clock " + std::to_string(t.year) + " " + std::to_string(t.month) + " " + std::to_string(t.day) + " " +
         std::to_string(t.hour) + " " + std::to_string(t.minute) + " " + std::to_string(t.second));
  }
  // The comma operator logs the call and then returns true, so a run never fails here and the
  // error string is never written.
  bool Frames(int count, std::string&) override { return Note("frames " + std::to_string(count)), true; }
  // Close also sets closed_, which finished() reports. That is how "close\nrun 5" logs only
  // "frames 1; close": the run after the close never reaches the log.
  void Close() override {
    Note("close");
    closed_ = true;
  }
  bool finished() const override { return closed_; }
  void Seed(std::uint64_t seed) override { Note("seed " + std::to_string(seed)); }
  // The value arrives as a number already resolved from any name, so "set battle.phase
  // PlayerCommand" logs "set battle.phase 0". Returning true lets every Set go through.
  bool Set(const StateField& field, int value, std::string&) override {
    return Note("set " + field.path + " " + std::to_string(value)), true;
  }
  // Each value of a random line arrives as its own call: "random 4 0 7" logs three entries.
  bool Random(int value, std::string&) override { return Note("random " + std::to_string(value)), true; }
  // Any kind other than Rules is logged as "every-field".
  void UseFingerprint(Fingerprint kind) override { Note(kind == Fingerprint::Rules ? "rules" : "every-field"); }
  // The comparison is logged as its enum number, followed directly by the operator text: "expect
  // battle.turn >= 3" logs "5>= 3". The last argument is not used.
  void Expect(const StateField& field, Comparison comparison, int expected, std::string_view op,
              std::string_view) override {
    Note("expect " + field.path + " " + std::to_string(static_cast<int>(comparison)) + std::string(op) + " " +
         std::to_string(expected));
  }
  // Only red and blue from the colour are logged, so "x 255 0 9" ends in "255 9". With no colour,
  // nothing follows the bracketed text.
  void ExpectText(int x, int y, std::string_view text, std::optional<std::array<int, 3>> rgb) override {
    Note("text " + std::to_string(x) + " " + std::to_string(y) + " [" + std::string(text) + "]" +
         (rgb ? " " + std::to_string((*rgb)[0]) + " " + std::to_string((*rgb)[2]) : ""));
  }
  // The sheet is logged by its name field, so "expect-image c 19 20 120" logs sheet "c".
  void ExpectImage(const SheetLayout& sheet, int tile, int x, int y) override {
    Note("image " + std::string(sheet.name) + " " + std::to_string(tile) + " " + std::to_string(x) + " " +
         std::to_string(y));
  }
  // The track is logged as its enum number: "n28.mp3 stopped" logs "music 1 stopped".
  void ExpectMusic(Music music, bool playing) override {
    Note("music " + std::to_string(static_cast<int>(music)) + (playing ? " playing" : " stopped"));
  }

 private:
  // "; " goes before every entry except the first, so a log with one call has no separator.
  void Note(const std::string& call) { log += (log.empty() ? "" : "; ") + call; }
  // closed_ starts false, so finished() is false until Close is called.
  bool closed_ = false;
};

// The members are initialised in the order they are declared. game must come before fields,
// because CollectStateFields reads *game; the fields refer to that one heap object for as long as
// the fixture lives.
class ScriptLanguage : public ::testing::Test {
 protected:
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  std::vector<StateField> fields = CollectStateFields(*game);

  // The calls the text makes, or "error at LINE: MESSAGE".
  std::string Play(const std::string& text) {
    // Every call to Play gets its own stream, player, progress and error. Nothing is carried over
    // from one case to the next.
    std::istringstream in(text);
    CallLog player;
    ScriptProgress progress;
    std::string error;
    if (!PlayScript(in, fields, player, progress, error))
      return "error at " + std::to_string(progress.line) + ": " + error;
    // On success the result is the player's log, so a text with only comments and blank lines
    // would give "".
    return player.log;
  }
};

// Each case is script text paired with the exact log it must produce. Named values and numbers
// must log the same number; for example PlayerAfterHit and 888 both log 888.
TEST_F(ScriptLanguage, EachLineHandsItsMeaningToThePlayer) {
  // The cases are an unnamed const struct array, so each line and its calls stay together in one
  // table entry.
  const struct {
    const char* line;
    const char* calls;
  } cases[] = {
      // enumerations by name or number, skills by their identifiers
      {"set battle.phase PlayerCommand", "set battle.phase 0"},
      {"set battle.phase 888", "set battle.phase 888"},
      {"set battle.phase PlayerAfterHit", "set battle.phase 888"},
      {"set player.row.1.skill Inferno", "set player.row.1.skill 29"},
      {"set opponent.row.10.skill MagesHeart", "set opponent.row.10.skill 28"},
      {"set battle.columnBackup.3 NoSkill", "set battle.columnBackup.3 0"},
      {"set battle.pendingElement Fire", "set battle.pendingElement 2"},
      {"set opponent.cancelMark Magic", "set opponent.cancelMark 8"},
      {"set battle.hoverTarget Field", "set battle.hoverTarget 3"},
      {"set battle.commandKind SacrificeShot", "set battle.commandKind 20"},
      {"set bg.sceneMode Snow", "set bg.sceneMode 2"},
      {"set bg.drop.4.state Rain", "set bg.drop.4.state 1"},
      {"expect scene Result", "expect scene 0= 7"},
      {"expect battle.turn >= 3", "expect battle.turn 5>= 3"},
      {"expect player.row.2.skill != ShockWave", "expect player.row.2.skill 1!= 1"},
      // input, and a click as three frames
      {"mouse 5 -6\npress\nrun 2\nrelease\nescape", "point 5 -6; down; frames 2; up; escape"},
      {"click 7 8", "point 7 8; frames 1; down; frames 1; up; frames 1"},
      // a key or a pad button as one frame down and one up; held ones stay until let go
      {"key enter", "keydown enter; frames 1; keyup enter; frames 1"},
      {"key 0\nkey f3", "keydown 0; frames 1; keyup 0; frames 1; keydown f3; frames 1; keyup f3; frames 1"},
      {"keydown up\nrun 3\nkeyup up", "keydown up; frames 3; keyup up"},
      {"pad start", "paddown start; frames 1; padup start; frames 1"},
      {"paddown dpleft\npadup dpleft", "paddown dpleft; padup dpleft"},
      {"padaxis lefty -32768\npadaxis righttrigger 32767", "padaxis lefty -32768; padaxis righttrigger 32767"},
      {"clock 2026-12-31 23:59:58", "clock 2026 12 31 23 59 58"},
      {"seed 3000000000\nrandom 4 0 7", "seed 3000000000; random 4; random 0; random 7"},
      {"fingerprint rules\nfingerprint every-field", "rules; every-field"},
      {"expect-text 1 2 \"two words\"\nexpect-text 1 2 x 255 0 9", "text 1 2 [two words]; text 1 2 [x] 255 9"},
      {"expect-image c 19 20 120\nexpect-music n28.mp3 stopped", "image c 19 20 120; music 1 stopped"},
      // comments, blank lines, and nothing read after the window closed
      {"# a comment\n\n  run 1 # why\nclose\nrun 5", "frames 1; close"},
  };
  // The text that failed is streamed after the check, so a failing case names its own script.
  for (const auto& c : cases) EXPECT_EQ(Play(c.line), c.calls) << c.line;
}

TEST_F(ScriptLanguage, ALineThatDoesNotFitSaysWhyInOneLine) {
  // The error strings include the full lists of key, pad button and axis names, so changing the
  // order of those names changes these expected texts.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"run 1\nset battle.phase PlayerComand", "error at 2: battle.phase has no value named PlayerComand"},
      {"set player.row.1.skill Fireball", "error at 1: player.row.1.skill has no value named Fireball"},
      {"expect scene Results", "error at 1: scene has no value named Results"},
      {"set battle.turn Inferno", "error at 1: not a number: Inferno"},
      {"set player.row.1.skill 66", "error at 1: player.row.1.skill takes 0 to 65, not 66"},
      {"set battle.commandKind NotNow", "error at 1: battle.commandKind takes 0 to 20, not NotNow"},
      {"set no.such.path 1", "error at 1: no state path no.such.path (zalmoa --headless --list-paths lists them)"},
      {"expect scene ~ 2", "error at 1: unknown comparison ~"},
      {"expect scene", "error at 1: expect PATH [OP] VALUE"},
      {"mouse 1", "error at 1: mouse takes 2 argument(s)"},
      {"press now", "error at 1: press takes 0 argument(s)"},
      {"run many", "error at 1: not a number: many"},
      {"run 1000001", "error at 1: run needs a count from 0 to 1000000"},
      {"run -1", "error at 1: run needs a count from 0 to 1000000"},
      {"clock 2026-13-01 12:00:00", "error at 1: clock wants YYYY-MM-DD HH:MM:SS"},
      {"clock 2026-01-01 24:00:00", "error at 1: clock wants YYYY-MM-DD HH:MM:SS"},
      {"clock 2026-01-01 12:00", "error at 1: clock wants YYYY-MM-DD HH:MM:SS"},
      {"clock tomorrow", "error at 1: clock takes 2 argument(s)"},
      {"seed -1", "error at 1: seed takes a whole number from 0, not -1"},
      {"random", "error at 1: random needs at least one value"},
      {"random 1 two", "error at 1: not a number: two"},
      {"fingerprint scenery", "error at 1: fingerprint takes rules or every-field, not scenery"},
      {"expect-text 1 2 x 3", "error at 1: expect-text X Y \"TEXT\" [R G B]"},
      {"expect-image q 1 2 3", "error at 1: unknown sheet q"},
      {"expect-image c one 2 3", "error at 1: tile and position are numbers"},
      {"expect-sound boom.wav", "error at 1: unknown sound boom.wav"},
      {"expect-music n28.mp3 loud", "error at 1: expect-music FILE playing|stopped"},
      {"key", "error at 1: key NAME"},
      {"key a b", "error at 1: key NAME"},
      {"key Enter",
       "error at 1: no key named Enter (up down left right w a s d enter space backspace tab 1 2 3 4 5 6 7 8 9 0 f1 "
       "f2 f3 f4 f l h pageup pagedown home end)"},
      {"keydown escape", "error at 1: no key named escape (up down left right w a s d enter space backspace tab 1 2 3 "
                         "4 5 6 7 8 9 0 f1 f2 f3 f4 f l h pageup pagedown home end)"},
      {"run 1\nkeyup", "error at 2: keyup NAME"},
      {"pad select", "error at 1: no pad button named select (a b x y back guide start leftstick rightstick "
                     "leftshoulder rightshoulder dpup dpdown dpleft dpright)"},
      {"paddown", "error at 1: paddown BUTTON"},
      {"padup a b", "error at 1: padup BUTTON"},
      {"padaxis leftx", "error at 1: padaxis AXIS VALUE"},
      {"padaxis stick 5", "error at 1: no pad axis named stick (leftx lefty rightx righty lefttrigger righttrigger)"},
      {"padaxis leftx far", "error at 1: not a number: far"},
      {"padaxis leftx 32768", "error at 1: an axis takes -32768 to 32767, not 32768"},
      {"padaxis lefty -32769", "error at 1: an axis takes -32768 to 32767, not -32769"},
      {"\n\nteleport 3 4", "error at 3: unknown command teleport"},
      {"shot \"a.png", "error at 1: unclosed quote"},
  };
  // The error is compared as a whole string, so any change in wording, spacing or name order shows
  // up as a failure.
  for (const auto& c : cases) EXPECT_EQ(Play(c.text), c.error) << c.text;
}

}  // namespace
}  // namespace zalmoa
