/*
 * Reads and writes a small key=value settings file. Each key has a row with a reader, which
 * validates a value into Settings, and a writer, which formats it. Parsing applies lines in order,
 * so a later valid line of a key overrides an earlier one, and skipped lines are gathered into one
 * warning. Saving edits the player's own text: only keys whose formatted value changed are
 * touched, on their last line, and keys not yet present are appended, so comments and unknown
 * lines are kept. A store holds the path, the file as read and the current settings. After each
 * successful write it takes the new text as the file's state, so the next store compares against
 * it.
 */
#include "app/settings.h"

#include "app/command_line.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace zalmoa {
namespace {

constexpr int kMaxScale = 16;
constexpr int kMaxVolume = DesktopChoices::kVolumeSteps;
constexpr std::size_t kMaxFileSize = 4096;  // a settings file is a few lines; anything larger is not one

// '\r' is trimmed only at the end, so a CRLF file reads like an LF one.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The whole text must be a number within [low, high], so "+3", "0x3" and "3.0" are refused.
bool readInt(std::string_view text, int low, int high, int& out) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || v < low || v > high) return false;
  out = v;
  return true;
}

bool readBool(std::string_view text, bool& out) {
  int v = 0;
  if (!readInt(text, 0, 1, v)) return false;
  out = v == 1;
  return true;
}

std::string digits(int value) { return std::to_string(value); }
std::string flag(bool value) { return value ? "1" : "0"; }

// One row per key: how its value is read, and written. Reading returns false when the value is not
// one the key takes.
struct KeyRow {
  std::string_view key;
  bool (*read)(std::string_view value, Settings& s);
  std::string (*write)(const Settings& s);
};
// The lambdas capture nothing, so they convert to the plain function pointers in KeyRow; the row
// order is also the order in which FormatSettings writes the keys.
constexpr std::array<KeyRow, 8> kKeys = {{
    {"scale", [](std::string_view v, Settings& s) { return readInt(v, 0, kMaxScale, s.scale); },
     [](const Settings& s) { return digits(s.scale); }},
    {"fullscreen", [](std::string_view v, Settings& s) { return readBool(v, s.desktop.fullScreen); },
     [](const Settings& s) { return flag(s.desktop.fullScreen); }},
    {"mute", [](std::string_view v, Settings& s) { return readBool(v, s.desktop.mute); },
     [](const Settings& s) { return flag(s.desktop.mute); }},
    {"music", [](std::string_view v, Settings& s) { return readInt(v, 0, kMaxVolume, s.desktop.musicVolume); },
     [](const Settings& s) { return digits(s.desktop.musicVolume); }},
    {"effects", [](std::string_view v, Settings& s) { return readInt(v, 0, kMaxVolume, s.desktop.effectVolume); },
     [](const Settings& s) { return digits(s.desktop.effectVolume); }},
    {"speed",
     [](std::string_view v, Settings& s) {
       int speed = 0;
       // Only speeds 1, 2 and 4 are taken; 3 is refused like any value out of range.
       if (!readInt(v, 1, 4, speed) || speed == 3) return false;
       s.desktop.battleSpeed = speed;
       return true;
     },
     [](const Settings& s) { return digits(s.desktop.battleSpeed); }},
    {"deadzone",
     [](std::string_view v, Settings& s) {
       return readInt(v, 0, DesktopChoices::kMaxDeadZone, s.desktop.padDeadZone);
     },
     [](const Settings& s) { return digits(s.desktop.padDeadZone); }},
    {"lang",
     [](std::string_view v, Settings& s) {
       // An unknown code leaves the language as it was and marks the line as skipped.
       const auto language = languageOfCode(v);
       if (language) s.language = *language;
       return language.has_value();
     },
     [](const Settings& s) { return std::string(codeOf(s.language)); }},
}};

// One past the last row stands for a key no row knows.
constexpr std::size_t kNoRow = kKeys.size();

// A "key = value" line, comments and blank lines excluded.
bool splitLine(std::string_view line, std::string_view& key, std::string_view& value) {
  line = trimmed(line);
  if (line.empty() || line.front() == '#') return false;
  // The line splits at the first '=', so "a = b = c" gives key "a" and value "b = c", while "=5"
  // gives an empty key, which is then unknown.
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = trimmed(line.substr(0, eq));
  value = trimmed(line.substr(eq + 1));
  return true;
}

std::size_t rowOf(std::string_view key) {
  for (std::size_t row = 0; row < kKeys.size(); ++row)
    if (kKeys[row].key == key) return row;
  return kNoRow;
}

// Why a line is skipped, or "" when it was taken.
std::string readLine(std::string_view line, Settings& settings) {
  std::string_view key, value;
  if (!splitLine(line, key, value)) {
    line = trimmed(line);
    // Blank lines and comments return "", so they are never counted as skipped.
    return line.empty() || line.front() == '#' ? "" : "no key=value";
  }
  const std::size_t row = rowOf(key);
  if (row == kNoRow) return "an unknown setting";
  // Reading into a copy means a refused value leaves the settings exactly as the earlier lines
  // made them.
  Settings changed = settings;
  if (!kKeys[row].read(value, changed)) return "a bad value for " + std::string(key);
  settings = changed;
  return {};
}

std::string keyLine(const KeyRow& row, const Settings& s) { return std::string(row.key) + "=" + row.write(s); }

}  // namespace

// Outside the data home the file sits in the save folder. Otherwise an absolute XDG_CONFIG_HOME is
// used, and a relative one is ignored. With no home either, the path is empty, which StoreSettings
// treats as nothing to store.
std::string SettingsPathFor(const std::string& saveDir, bool savesInDataHome) {
  if (!savesInDataHome) return (std::filesystem::path(saveDir) / "settings.ini").string();
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/zalmoa/settings.ini";
  const std::string home = PlayerHome();
  return home.empty() ? home : home + "/.config/zalmoa/settings.ini";
}

void ParseSettings(std::string_view text, Settings& settings, std::string& warning) {
  int lineNumber = 0, skipped = 0;
  std::string first;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A final line with no newline is still read, and a trailing newline adds no empty line,
    // because the loop stops once the text is empty.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    const std::string why = readLine(line, settings);
    if (why.empty()) continue;
    if (skipped++ == 0) first = "line " + std::to_string(lineNumber) + " (" + why + ")";
  }
  if (skipped == 0) return;
  warning = "skipped " + first;
  if (skipped > 1) warning += " and " + std::to_string(skipped - 1) + " more";
}

SettingsFile LoadSettings(const std::string& path) {
  SettingsFile file;
  std::vector<unsigned char> bytes;
  std::string why;
  if (!ReadRegularFile(path.c_str(), kMaxFileSize, "a settings file", bytes, why)) {
    // A missing file is no error: the returned file keeps its defaults and no warning.
    if (why == "missing") return file;
    // The session goes on with the defaults and the command line; the player's file waits, unchanged,
    // for the player to mend whatever kept it from being read.
    file.source = SettingsSource::Unreadable;
    file.warning = why + "; it is left as it is and this session's changes are not remembered";
    return file;
  }
  file.source = SettingsSource::Read;
  file.text.assign(bytes.begin(), bytes.end());
  // Parsing fills file.stored over its defaults, and any warning goes into file.warning.
  ParseSettings(file.text, file.stored, file.warning);
  return file;
}

std::string FormatSettings(const Settings& s) {
  std::string out = "# Zalmoa Corridor: the choices the game remembers. Lines it does not know are skipped.\n";
  for (const KeyRow& row : kKeys) out += keyLine(row, s) + "\n";
  return out;
}

std::string RewriteSettings(std::string_view text, const Settings& before, const Settings& after) {
  std::vector<std::string> lines;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    lines.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  // The last line of a key is the one whose value a reader ends up with.
  std::array<std::size_t, kKeys.size()> lastLine;
  // lines.size() marks a key that has no line in the file.
  lastLine.fill(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view key, value;
    // A line counts here even if its value was refused when read, so that is the line that gets
    // overwritten.
    if (splitLine(lines[i], key, value) && rowOf(key) != kNoRow) lastLine[rowOf(key)] = i;
  }
  std::string appended;
  for (std::size_t row = 0; row < kKeys.size(); ++row) {
    // Keys are compared by their written text, so an unchanged key keeps its own line exactly as
    // the player wrote it.
    if (kKeys[row].write(before) == kKeys[row].write(after)) continue;
    if (lastLine[row] == lines.size()) {
      appended += keyLine(kKeys[row], after) + "\n";
      continue;
    }
    std::string& line = lines[lastLine[row]];
    // The trailing '\r' of a CRLF line is kept.
    line = keyLine(kKeys[row], after) + (line.ends_with('\r') ? "\r" : "");
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += lines[i];
    // A final newline is written only if the original text ended with one.
    if (i + 1 < lines.size() || text.ends_with('\n')) out += '\n';
  }
  // Keys appended after a last line with no newline first get a newline of their own.
  if (!appended.empty() && !out.empty() && !out.ends_with('\n')) out += '\n';
  return out + appended;
}

bool WriteSettingsText(const std::string& path, std::string_view text, std::string& why) {
  // The next run would refuse a file this large, and with it every choice in it.
  if (text.size() > kMaxFileSize) {
    why = "the file would grow past " + std::to_string(kMaxFileSize) + " bytes; it is left as it is";
    return false;
  }
  std::string target = path;
  struct stat info {};
  std::error_code ignored;
  // A link is followed and its target is replaced, so the link itself stays; a looping or dangling
  // link is refused.
  if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    // realpath with a null buffer allocates the result, which is freed once it has been copied
    // into target.
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) {
      why = errno == ELOOP    ? "it is a link that loops; it is left as it is"
            : errno == ENOENT ? "it is a link to a file that is not there; it is left as it is"
                              : std::string("it is a link that cannot be followed (") + std::strerror(errno) + ")";
      return false;
    }
    target = resolved;
    std::free(resolved);
  } else if (const std::filesystem::path parent = std::filesystem::path(path).parent_path(); !parent.empty()) {
    // Failure to create the folders is ignored here; ReplaceFile then reports any error that
    // follows.
    std::filesystem::create_directories(parent, ignored);
  }
  if (const int error = ReplaceFile(target, text); error != 0) {
    why = "cannot write " + target + ": " + std::strerror(error);
    return false;
  }
  return true;
}

bool RememberSettings(const std::string& path, const SettingsFile& file, const Settings& now, std::string& why) {
  // An unreadable file is never written over, and unchanged settings cause no write at all.
  if (file.source == SettingsSource::Unreadable || now == file.stored) return true;
  const std::string text =
      file.source == SettingsSource::Missing ? FormatSettings(now) : RewriteSettings(file.text, file.stored, now);
  return WriteSettingsText(path, text, why);
}

SettingsStore OpenSettingsStore(const std::string& path) {
  SettingsStore store;
  store.path = path;
  store.file = LoadSettings(path);
  store.now = store.file.stored;
  return store;
}

bool StoreSettings(SettingsStore& store, std::string& why) {
  SettingsFile& file = store.file;
  // An empty path, such as one with no home folder, stores nothing and reports success.
  if (store.path.empty() || file.source == SettingsSource::Unreadable || store.now == file.stored) return true;
  std::string text =
      file.source == SettingsSource::Missing ? FormatSettings(store.now) : RewriteSettings(file.text, file.stored, store.now);
  if (!WriteSettingsText(store.path, text, why)) return false;
  // After a write, the new text and values become the base, so a later store rewrites from them
  // and the file counts as read.
  file.source = SettingsSource::Read;
  file.text = std::move(text);
  file.stored = store.now;
  return true;
}

Settings WithCommandLine(Settings stored, const CommandLine& cl) {
  if (cl.language) stored.language = *cl.language;
  if (cl.scaleGiven) stored.scale = cl.platform.scale;
  // The command line can only turn mute on; without the flag the stored choice stands.
  if (cl.platform.mute) stored.desktop.mute = true;
  return stored;
}

void ApplySettings(const Settings& settings, PlatformConfig& config) {
  config.scale = settings.scale;
  config.desktop = settings.desktop;
  config.language = settings.language;
}

}  // namespace zalmoa
