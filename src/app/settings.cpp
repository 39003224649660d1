#include "app/settings.h"

#include "app/command_line.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace zalmoa {
namespace {

constexpr int kMaxScale = 16;
constexpr int kMaxVolume = DesktopChoices::kVolumeSteps;
constexpr std::size_t kMaxFileSize = 4096;  // a settings file is a few lines; anything larger is not one

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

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

// One row per key: how its value is read. False when the value is not one the key takes.
struct KeyRow {
  std::string_view key;
  bool (*read)(std::string_view value, Settings& s);
};
constexpr std::array<KeyRow, 6> kKeys = {{
    {"scale", [](std::string_view v, Settings& s) { return readInt(v, 0, kMaxScale, s.scale); }},
    {"fullscreen", [](std::string_view v, Settings& s) { return readBool(v, s.desktop.fullScreen); }},
    {"mute", [](std::string_view v, Settings& s) { return readBool(v, s.desktop.mute); }},
    {"music", [](std::string_view v, Settings& s) { return readInt(v, 0, kMaxVolume, s.desktop.musicVolume); }},
    {"effects", [](std::string_view v, Settings& s) { return readInt(v, 0, kMaxVolume, s.desktop.effectVolume); }},
    {"lang", [](std::string_view v, Settings& s) {
       const auto language = languageOfCode(v);
       if (language) s.language = *language;
       return language.has_value();
     }},
}};

// Why a line is skipped, or "" when it was taken.
std::string readLine(std::string_view line, Settings& settings) {
  line = trimmed(line);
  if (line.empty() || line.front() == '#') return {};
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return "no key=value";
  const std::string_view key = trimmed(line.substr(0, eq)), value = trimmed(line.substr(eq + 1));
  for (const KeyRow& row : kKeys) {
    if (row.key != key) continue;
    Settings changed = settings;
    if (!row.read(value, changed)) return "a bad value for " + std::string(key);
    settings = changed;
    return {};
  }
  return "an unknown setting";
}

}  // namespace

std::string SettingsPathFor(const std::string& saveDir, bool savesInDataHome) {
  if (!savesInDataHome) return (std::filesystem::path(saveDir) / "settings.ini").string();
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/zalmoa/settings.ini";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/zalmoa/settings.ini";
}

void ParseSettings(std::string_view text, Settings& settings, std::string& warning) {
  int lineNumber = 0, skipped = 0;
  std::string first;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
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

void LoadSettings(const std::string& path, Settings& settings, std::string& warning) {
  std::vector<unsigned char> bytes;
  std::string why;
  if (!ReadRegularFile(path.c_str(), kMaxFileSize, "a settings file; not read", bytes, why)) {
    if (why != "missing") warning = why;  // a player who never changed anything has no file
    return;
  }
  std::string problem;
  ParseSettings(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), settings, problem);
  if (!problem.empty()) warning = problem;
}

std::string FormatSettings(const Settings& s) {
  std::ostringstream out;
  out << "# Zalmoa Corridor: the choices the game remembers. Lines it does not know are skipped.\n"
      << "scale=" << s.scale << "\n"
      << "fullscreen=" << (s.desktop.fullScreen ? 1 : 0) << "\n"
      << "mute=" << (s.desktop.mute ? 1 : 0) << "\n"
      << "music=" << s.desktop.musicVolume << "\n"
      << "effects=" << s.desktop.effectVolume << "\n"
      << "lang=" << codeOf(s.language) << "\n";
  return out.str();
}

bool SaveSettings(const std::string& path, const Settings& settings) {
  const std::filesystem::path target(path);
  std::error_code ignored;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);
  return ReplaceFile(path, FormatSettings(settings)) == 0;
}

Settings WithCommandLine(Settings stored, const CommandLine& cl) {
  if (cl.language) stored.language = *cl.language;
  if (cl.scaleGiven) stored.scale = cl.platform.scale;
  if (cl.platform.mute) stored.desktop.mute = true;
  return stored;
}

void ApplySettings(const Settings& settings, PlatformConfig& config) {
  config.scale = settings.scale;
  config.desktop = settings.desktop;
}

}  // namespace zalmoa
