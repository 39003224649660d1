// The save file: reading any bytes, writing the 88-character layout, and replacing hako.txt on disk
// whole or not at all.
#include "progress/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zalmoa {
namespace {

// Column 01..10, progress 01, the ':', one copy each of SkillId 0..10 and none of 11..64.
const std::string kNewGameFile = "01020304050607080910" "01" ":" "11111111111" + std::string(54, '0');

SaveData parse(std::string_view text) {
  return ParseSave(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

std::string format(const SaveData& save) {
  const auto bytes = FormatSave(save);
  return std::string(bytes.begin(), bytes.end());
}

std::array<int, kSkillIndexCount> ownedOneEach(SkillId first, SkillId last) {
  std::array<int, kSkillIndexCount> owned{};
  for (SkillId id = first; id <= last; ++id) owned[id] = 1;
  return owned;
}

constexpr std::array<SkillId, 10> kFirstTen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(SaveFile, NewGameIsTheExampleFile) {
  const SaveData save = NewGameSave();
  EXPECT_EQ(save.column, kFirstTen);
  EXPECT_EQ(save.progress, 0);
  EXPECT_EQ(save.owned, ownedOneEach(0, 10));
  EXPECT_EQ(format(save), kNewGameFile);
}

// Each case is a file's contents and what the game must make of it.
TEST(SaveFile, ReadsFiles) {
  struct Case {
    const char* what;
    std::string file;
    SaveData expected;
  };
  const std::string newGameWithOwned5Ten = [] {
    std::string file = kNewGameFile;
    file[23 + 5] = ':';
    return file;
  }();
  const std::string noMark = [] {
    std::string file = kNewGameFile;
    file[22] = '0';
    file.replace(23, 12, "507000000009");  // SkillId 0 owns 5, 2 owns 7, 11 owns 9
    return file;
  }();
  const std::vector<Case> cases = {
      {"the new-game file", kNewGameFile, {1, kFirstTen, ownedOneEach(0, 10)}},
      {"':' is ten copies", newGameWithOwned5Ten,
       {1, kFirstTen, [] { auto o = ownedOneEach(0, 10); o[5] = 10; return o; }()}},
      {"bytes past 88 are ignored", kNewGameFile + "99:999", {1, kFirstTen, ownedOneEach(0, 10)}},
      {"an empty file: empty column, one copy each of 1..10", "", {0, {}, ownedOneEach(1, 10)}},
      {"22 characters keep column and progress", "0102030405060708091003", {3, kFirstTen, ownedOneEach(1, 10)}},
      {"a file cut inside the column", "64:9x", {0, {64}, ownedOneEach(1, 10)}},
      {"without ':' at 22, 1..10 own one copy whatever is written", noMark,
       {1, kFirstTen, [] { auto o = ownedOneEach(1, 10); o[0] = 5; o[11] = 9; return o; }()}},
      {"column ids above 64 are empty rows, non-digits count 0",
       "7065640:::0x  000100" "09" ":" + std::string(65, '0'),
       {9, {0, 0, 64, 10, 0, 0, 0, 0, 1, 0}, {}}},
      {"progress above 18 is 18", "0102030405060708091025", {18, kFirstTen, ownedOneEach(1, 10)}},
      {"progress of two colons is 18", "01020304050607080910::", {18, kFirstTen, ownedOneEach(1, 10)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SaveData got = parse(c.file);
    EXPECT_EQ(got.progress, c.expected.progress);
    EXPECT_EQ(got.column, c.expected.column);
    EXPECT_EQ(got.owned, c.expected.owned);
  }
}

// Each case changes a new game at stage 3, checks the characters written, and what reading them back gives.
TEST(SaveFile, WritesAndReadsBack) {
  struct Case {
    const char* what;
    void (*change)(SaveData&);
    int offset;
    std::string written;
    void (*readBackAs)(SaveData&);
  };
  const Case cases[] = {
      {"ten copies are ':'", [](SaveData& s) { s.owned[5] = 10; }, 28, ":", [](SaveData&) {}},
      {"twelve copies are ':', read back as ten", [](SaveData& s) { s.owned[64] = 12; }, 87, ":",
       [](SaveData& s) { s.owned[64] = 10; }},
      {"a negative count is '0'", [](SaveData& s) { s.owned[3] = -4; }, 26, "0",
       [](SaveData& s) { s.owned[3] = 0; }},
      {"progress 0 is \"01\", read back as 1", [](SaveData& s) { s.progress = 0; }, 20, "01",
       [](SaveData& s) { s.progress = 1; }},
      {"progress 9 is \"09\"", [](SaveData& s) { s.progress = 9; }, 20, "09", [](SaveData&) {}},
      {"progress 18 is \"18\"", [](SaveData& s) { s.progress = 18; }, 20, "18", [](SaveData&) {}},
      {"progress 25 is \"18\"", [](SaveData& s) { s.progress = 25; }, 20, "18",
       [](SaveData& s) { s.progress = 18; }},
      {"two-digit ids and empty rows", [](SaveData& s) { s.column = {64, 0, 33}; }, 0, "640033000000",
       [](SaveData&) {}},
      {"SkillId 65 in the column is written empty", [](SaveData& s) { s.column[9] = 65; }, 18, "00",
       [](SaveData& s) { s.column[9] = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveData save = NewGameSave();
    save.progress = 3;
    c.change(save);
    const std::string file = format(save);
    ASSERT_EQ(file.size(), 88u);
    EXPECT_EQ(file.substr(c.offset, c.written.size()), c.written);
    EXPECT_EQ(file[22], ':');
    SaveData expected = save;
    c.readBackAs(expected);
    const SaveData got = parse(file);
    EXPECT_EQ(got.progress, expected.progress);
    EXPECT_EQ(got.column, expected.column);
    EXPECT_EQ(got.owned, expected.owned);
  }
}

// Each case is a file and what CheckSave says of it: which files the game takes for a save (for its
// backup, and from the browser's upload) and where it finds the first character out of place.
TEST(SaveFile, ChecksTheShapeOfASave) {
  struct Case {
    const char* what;
    std::string file;
    SaveFault fault;
    int at;
  };
  const auto with = [](int offset, char c) {
    std::string file = kNewGameFile;
    file[offset] = c;
    return file;
  };
  const Case cases[] = {
      {"the new-game file", kNewGameFile, SaveFault::None, 0},
      {"any counts, ':' among them, any column ids and progress", "99650000000000000000" "99" ":" +
       std::string(64, ':') + "9", SaveFault::None, 0},
      {"a line end an editor added", kNewGameFile + "\r\n", SaveFault::None, 0},
      {"white space up to the 100 bytes the reader reads", kNewGameFile + std::string(12, ' '), SaveFault::None, 0},
      {"an empty file", "", SaveFault::Empty, 0},
      {"a note", "buy milk\n", SaveFault::TooShort, 9},
      {"a save cut short", kNewGameFile.substr(0, 87), SaveFault::TooShort, 87},
      {"more than the reader reads", kNewGameFile + std::string(13, ' '), SaveFault::TooLarge, 100},
      {"a letter in the column", with(5, 'x'), SaveFault::NotDigit, 5},
      {"':' in the progress", with(21, ':'), SaveFault::NotDigit, 21},
      {"no ':' at 22", with(22, '1'), SaveFault::NoMark, 22},
      {"a count that is no digit", with(87, '-'), SaveFault::NotCount, 87},
      {"a second save after the first", kNewGameFile + "0102", SaveFault::TextAfter, 88},
      {"a note as long as a save", std::string(88, 'a'), SaveFault::NotDigit, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SaveCheck check = CheckSave(std::span(reinterpret_cast<const unsigned char*>(c.file.data()), c.file.size()));
    EXPECT_EQ(check.fault, c.fault);
    EXPECT_EQ(check.at, c.at);
  }
}

// A fresh directory per test, removed afterwards.
class SaveDirectory : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zalmoa-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string path(const char* name) const { return dir + "/" + name; }

  static void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
  }
  static std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string dir;
};

TEST_F(SaveDirectory, WritesTheFilesAndReadsThemBack) {
  SaveFiles files = PrepareSaveFiles(dir);
  EXPECT_EQ(LoadSaveFile(files), NewGameSave()) << "no file yet";

  // A longer old file must not leave its tail behind the new 88 bytes.
  writeFile(path("hako.txt"), std::string(100, '7'));
  writeFile(path("hako.dat"), "stale");
  ASSERT_TRUE(WriteSaveFile(files, NewGameSave()));
  EXPECT_EQ(readFile(path("hako.txt")), kNewGameFile);
  EXPECT_TRUE(std::filesystem::exists(path("hako.dat")));
  EXPECT_EQ(readFile(path("hako.dat")), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2) << "a temporary file was left";

  SaveData changed = NewGameSave();
  changed.progress = 7;
  changed.column[0] = 61;
  changed.owned[61] = 3;
  ASSERT_TRUE(WriteSaveFile(files, changed));
  EXPECT_EQ(LoadSaveFile(files), changed);
}

// A hako.txt that is there but cannot be read is the player's progress all the same: it is never
// played as a new game that the next save would write over. Its backup is played when there is one.
TEST_F(SaveDirectory, AnUnreadableSaveIsKeptAndItsBackupPlayed) {
  std::filesystem::create_directory(path("hako.txt"));
  SaveFiles files = PrepareSaveFiles(dir);
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadSaveFile(files), NewGameSave());
  const std::string stderrText = testing::internal::GetCapturedStderr();
  EXPECT_NE(stderrText.find("cannot read"), std::string::npos) << stderrText;
  EXPECT_EQ(files.problem + "\n", stderrText.substr(std::string("zalmoa: ").size()));
  EXPECT_FALSE(WriteSaveFile(files, NewGameSave()));
  EXPECT_TRUE(std::filesystem::is_directory(path("hako.txt")));
  EXPECT_FALSE(std::filesystem::exists(path("hako.dat"))) << "a session that does not save touched the directory";

  SaveData backup = NewGameSave();
  backup.progress = 15;
  const auto bytes = FormatSave(backup);
  writeFile(path("hako.txt.bak"), std::string(bytes.begin(), bytes.end()));
  SaveFiles again = PrepareSaveFiles(dir);
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadSaveFile(again), backup);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("backup"), std::string::npos);
  EXPECT_FALSE(again.writable);
}

// Each save keeps the file it replaces as hako.txt.bak, as long as that file was a good save.
TEST_F(SaveDirectory, EachSaveKeepsThePreviousGoodFileAsBackup) {
  SaveFiles files = PrepareSaveFiles(dir);
  writeFile(path("hako.txt"), "garbage");
  ASSERT_TRUE(WriteSaveFile(files, NewGameSave()));
  EXPECT_FALSE(std::filesystem::exists(path("hako.txt.bak"))) << "a damaged file became the backup";
  SaveData second = NewGameSave();
  second.progress = 9;
  ASSERT_TRUE(WriteSaveFile(files, second));
  EXPECT_EQ(readFile(path("hako.txt.bak")), kNewGameFile);
  // A save cut off after its ':' is damaged too: the good backup stays.
  writeFile(path("hako.txt"), kNewGameFile.substr(0, 40));
  ASSERT_TRUE(WriteSaveFile(files, second));
  EXPECT_EQ(readFile(path("hako.txt.bak")), kNewGameFile) << "a cut-off file became the backup";
  SaveData third = second;
  third.progress = 10;
  ASSERT_TRUE(WriteSaveFile(files, third));
  const auto secondBytes = FormatSave(second);
  EXPECT_EQ(readFile(path("hako.txt.bak")), std::string(secondBytes.begin(), secondBytes.end()));
  EXPECT_EQ(LoadSaveFile(files), third);
}

// The player may link hako.txt to a file elsewhere on purpose: the save goes through the link to
// its target and the link stays. hako.dat is only ever emptied, so a link there is never followed.
TEST_F(SaveDirectory, LinksAreWrittenThroughOnlyForHakoTxt) {
  std::filesystem::create_directory(path("synced"));
  std::filesystem::create_symlink(path("synced/progress.txt"), path("hako.txt"));
  writeFile(path("precious"), "keep me");
  std::filesystem::create_symlink(path("precious"), path("hako.dat"));
  SaveFiles files = PrepareSaveFiles(dir);
  EXPECT_EQ(LoadSaveFile(files), NewGameSave()) << "a link to a file not there yet is a new game";
  SaveData save = NewGameSave();
  save.progress = 4;
  ASSERT_TRUE(WriteSaveFile(files, save));
  ASSERT_TRUE(WriteSaveFile(files, save));
  EXPECT_TRUE(std::filesystem::is_symlink(path("hako.txt")));
  const auto bytes = FormatSave(save);
  EXPECT_EQ(readFile(path("synced/progress.txt")), std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(readFile(path("precious")), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink(path("hako.dat")));
  EXPECT_EQ(LoadSaveFile(files), save);
}

// A FIFO in place of hako.txt would make a plain open wait for a writer for ever.
TEST_F(SaveDirectory, AFifoInPlaceOfTheSaveIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo(path("hako.txt").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(path("hako.txt.new").c_str(), 0600), 0);
  SaveFiles files = PrepareSaveFiles(dir);
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadSaveFile(files), NewGameSave());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("hako.txt"), std::string::npos);
  EXPECT_FALSE(files.writable);
  EXPECT_TRUE(std::filesystem::is_fifo(path("hako.txt")));

  // A FIFO left at the temporary file's name does not stop a save either.
  std::filesystem::remove(path("hako.txt"));
  SaveFiles fresh = PrepareSaveFiles(dir);
  EXPECT_EQ(LoadSaveFile(fresh), NewGameSave());
  EXPECT_TRUE(WriteSaveFile(fresh, NewGameSave()));
  EXPECT_EQ(readFile(path("hako.txt")), kNewGameFile);
}

// The temporary file's name taken by a directory makes the write fail even for root. The previous
// hako.txt must survive untouched, and the failure is reported on stderr once per run.
TEST_F(SaveDirectory, AFailedWriteKeepsThePreviousFile) {
  SaveFiles files = PrepareSaveFiles(dir);
  SaveData previous = NewGameSave();
  previous.progress = 5;
  ASSERT_TRUE(WriteSaveFile(files, previous));
  const std::string before = readFile(path("hako.txt"));

  std::filesystem::create_directory(files.tempPath);
  SaveData next = previous;
  next.progress = 6;
  testing::internal::CaptureStderr();
  const bool first = WriteSaveFile(files, next);
  const bool second = WriteSaveFile(files, next);
  const std::string stderrText = testing::internal::GetCapturedStderr();

  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(readFile(path("hako.txt")), before);
  EXPECT_EQ(LoadSaveFile(files), previous);
  EXPECT_TRUE(std::filesystem::is_directory(files.tempPath)) << "removed what was not ours";
  EXPECT_EQ(std::count(stderrText.begin(), stderrText.end(), '\n'), 1) << stderrText;
  EXPECT_NE(stderrText.find("hako.txt"), std::string::npos) << stderrText;
}

TEST_F(SaveDirectory, ASaveDirectoryThatIsAFileFails) {
  writeFile(path("plain"), "x");
  SaveFiles files = PrepareSaveFiles(path("plain"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteSaveFile(files, NewGameSave()));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(readFile(path("plain")), "x");
  EXPECT_EQ(LoadSaveFile(files), NewGameSave());
}

}  // namespace
}  // namespace zalmoa
