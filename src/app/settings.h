// The player's remembered choices: window scale, full screen, sound, volumes and language, kept in a
// small text file of "key=value" lines. A line the game does not understand is skipped with one
// warning for the whole file; nothing in it can stop the game from starting. The file is the
// player's: a change rewrites only the lines of the choices that changed, keeps every other line
// (comments, keys the game does not know) and writes through a link to a dotfiles folder.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/language.h"
#include "platform/platform_config.h"

namespace zalmoa {

struct CommandLine;

struct Settings {
  int scale = 0;  // 0: the largest whole-number scale that fits the desktop
  DesktopChoices desktop;
  Language language = Language::Japanese;
  bool operator==(const Settings&) const = default;
};

// $XDG_CONFIG_HOME/zalmoa/settings.ini (~/.config when unset) for the installed game, whose saves
// are in the player's data directory; beside the saves of a checkout or of a --save-dir. Empty when
// the file belongs in the player's home and there is none (see PlayerHome).
std::string SettingsPathFor(const std::string& saveDir, bool savesInDataHome);

enum class SettingsSource {
  Missing,     // a player who never changed anything has no file
  Read,        // read, perhaps with lines skipped
  Unreadable,  // there, but not read (no permission, not a regular file, too large): never written
};

// The file as a run found it.
struct SettingsFile {
  SettingsSource source = SettingsSource::Missing;
  Settings stored;      // what it holds over the defaults
  std::string text;     // its bytes, so that a rewrite keeps everything else in it
  std::string warning;  // one line naming the first line skipped (and how many more), or why it was not read
};

SettingsFile LoadSettings(const std::string& path);
void ParseSettings(std::string_view text, Settings& settings, std::string& warning);
// A new file: a comment, then every key.
std::string FormatSettings(const Settings& settings);
// `text` with the line of each key whose value differs between `before` and `after` set to the new
// value (the last line of that key, the one a reader takes), and a line appended for such a key that
// has none. Every other byte stays as it was.
std::string RewriteSettings(std::string_view text, const Settings& before, const Settings& after);
// Replaces the file with `text` as a whole through a temporary file and a rename. A link is written
// through: the temporary file goes beside the file the link names at its end, which the rename then
// replaces, so the link stays a link. A link to nothing, or one that loops, is refused and left.
// False with `why` in a few words when the file could not be written.
bool WriteSettingsText(const std::string& path, std::string_view text, std::string& why);
// The end of a session: writes the settings `now` only when they differ from what the file held
// (never because a line was skipped) and never over a file that could not be read. False with `why`
// when a write was needed and failed.
bool RememberSettings(const std::string& path, const SettingsFile& file, const Settings& now, std::string& why);

// The choices a session plays with and the file they are kept in, for a change made during play to
// be written at once. An empty path writes nothing (a replay, a script).
struct SettingsStore {
  std::string path;
  SettingsFile file;
  Settings now;
};

// The file at `path` as a new session finds it.
SettingsStore OpenSettingsStore(const std::string& path);
// Writes `now` as RememberSettings does; once written, the file is taken to hold it, so the next
// change rewrites only its own line. False with `why` when the write failed.
bool StoreSettings(SettingsStore& store, std::string& why);

// What the command line says wins over the file, and is remembered from then on.
Settings WithCommandLine(Settings stored, const CommandLine& cl);
// The window's share of the settings.
void ApplySettings(const Settings& settings, PlatformConfig& config);

}  // namespace zalmoa
