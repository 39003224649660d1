// The save file "hako.txt": 88 ASCII characters holding the player's column, the progress and the
// copies owned of every skill, with its empty companion "hako.dat" beside it.
//
//   offset  0  20 characters  the column, rows 1..10, each SkillId as two digits
//   offset 20   2 characters  progress, two digits ("01" below 2, "18" above 17)
//   offset 22   1 character   ':'
//   offset 23  65 characters  copies owned of SkillId 0..64, one digit each; ':' stands for ten or more
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/skill_catalogue.h"

namespace zalmoa {

inline constexpr int kSaveFileSize = 88;
inline constexpr int kSaveReadSize = 100;  // the reader looks at no more than this
inline constexpr int kColumnRows = 10;
inline constexpr int kMaxProgress = 18;

struct SaveData {
  int progress;
  std::array<SkillId, kColumnRows> column;
  std::array<int, kSkillIndexCount> owned;

  bool operator==(const SaveData&) const = default;
};

// A new game: rows 1..10 hold skills 1..10, progress 0, one copy each of SkillId 0..10.
SaveData NewGameSave();

// Reads the bytes of a save file (only the first 100 are looked at). Never fails: a short file
// counts the missing characters as 0, a file without the ':' at 22 owns one copy of each of 1..10,
// and values beyond the game's ranges are brought into them (column 0..64, progress 0..18).
SaveData ParseSave(std::span<const unsigned char> bytes);

std::array<char, kSaveFileSize> FormatSave(const SaveData& save);

// Why some bytes are not a save; the numbers are part of the browser page's interface.
enum class SaveFault {
  None = 0,
  Empty = 1,
  TooLarge = 2,      // more than kSaveReadSize bytes
  TooShort = 3,      // fewer than kSaveFileSize
  NotDigit = 4,      // in the column or the progress
  NoMark = 5,        // offset 22 is not ':'
  NotCount = 6,      // an owned count is not '0'..'9' or ':'
  TextAfter = 7,     // something other than a line end after the 88 characters
};

struct SaveCheck {
  SaveFault fault = SaveFault::None;
  int at = 0;  // the offset of the first character out of place
};

// Whether the bytes have the shape of a save as the game writes it: the 88 characters of the layout,
// followed at most by white space (the line end an editor adds), kSaveReadSize bytes in all.
// Reading a save never needs this (ParseSave takes any bytes and brings the values into range);
// it decides which files the game keeps as a backup and which files the browser takes in upload.
SaveCheck CheckSave(std::span<const unsigned char> bytes);

// The paths of the save files, built once at start-up so that saving during the frame loop only
// makes system calls on ready-made strings.
struct SaveFiles {
  std::string directory;
  std::string textPath;  // hako.txt as the player sees it; reading follows a link
  // Where a new hako.txt is put: hako.txt itself or, when the player made it a link (to a synced
  // folder, say), the file the link names, so the link stays a link.
  std::string writePath;
  std::string writeDirectory;
  std::string emptyPath;  // hako.dat
  std::string tempPath;  // the next hako.txt is written here, then renamed over writePath
  std::string backupPath;  // the previous good hako.txt
  std::string backupTempPath;
  // False for a replay, and for a session whose hako.txt exists but could not be read: that file is
  // kept exactly as it is.
  bool writable = true;
  // Why the save could not be read, for the player; empty when all went well.
  std::string problem;
  bool failureReported = false;
};

// An empty directory means the working directory.
SaveFiles PrepareSaveFiles(std::string_view directory);

// A missing hako.txt gives NewGameSave(). One that exists but cannot be read (no permission, a read
// error, not a regular file) is never taken for a new game: the backup is loaded instead when there
// is one, saving is switched off for the session, and `files.problem` says so in one line, which
// also goes to stderr.
SaveData LoadSaveFile(SaveFiles& files);

// Replaces hako.txt as a whole, or not at all: after a crash or a full disk at any moment the file is
// either the old one or the new one. The file it replaces becomes the backup. On failure the game
// goes on with its state in memory; the first failure of the run is reported with one line on
// stderr. Writes nothing when saving is off. Allocates no memory.
bool WriteSaveFile(SaveFiles& files, const SaveData& save);

}  // namespace zalmoa
