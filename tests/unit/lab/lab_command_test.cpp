// `zalmoa lab` as the player runs it: bad input ends in one line and exit 2 before any battle, and a
// run reads the save without ever changing it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "../headless_fixture.h"
#include "lab/lab_column.h"
#include "platform/instance_lock.h"
#include "progress/save_file.h"

namespace zalmoa::lab {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
  int exitCode;
  std::string out, err;
};

class LabCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveData save = NewGameSave();
    save.progress = 3;  // stages 1..3 open; stage 3 is the frontier, where a win would save
    const auto bytes = FormatSave(save);
    std::ofstream(saveDir + "/hako.txt", std::ios::binary).write(bytes.data(), bytes.size());
  }
  void TearDown() override { fs::remove_all(dir); }

  Outcome Lab(const std::string& args) {
    const std::string command = std::string(ZALMOA_ZALMOA_EXE) + " lab " + args + " >" + dir + "/out.txt 2>" + dir + "/err.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(dir + "/out.txt"), ReadAll(dir + "/err.txt")};
  }

  std::string dir = zalmoa::testing::MakeTempDir();
  std::string saveDir = [this] {
    fs::create_directory(dir + "/save");
    return dir + "/save";
  }();
};

TEST_F(LabCommand, BadInputEndsInOneLineAndExitTwo) {
  const std::string save = "--save-dir " + saveDir + " ";
  struct Case {
    std::string args;
    std::string says;
  };
  const Case cases[] = {
      {save + "--column ShockWave,ShockWave,3,4,5,6,7,8,9,10", "the column holds 2 ShockWave but the save owns 1"},
      {save + "--column ShockWave,Thundr,3,4,5,6,7,8,9,10", "unknown skill \"Thundr\" in row 2"},
      {save + "--stage 4", "stage 4 is not open in this save (stages 1 to 3 are open)"},
      {save + "--stage 18", "--stage takes a stage from 1 to 17"},
      {save + "--battles 0", "--battles takes a number from 1 to 1000000"},
      {save + "--battles 1000001", "--battles takes a number from 1 to 1000000"},
      {save + "--stage 1 --plot " + dir + "/no-such-folder/lab.png", "there is no folder"},
      {save + "--stage 1 --json " + dir, "is a directory"},
      {"suggest --stage 1 --column 1,2,3,4,5,6,7,8,9,10", "suggest searches the skills a save owns"},
      {"--save-dir " + dir + " --stage 1", "there is no save in " + dir},
      {"--column -,-,-,-,-,-,-,-,-,- --stage 1", "the column holds no skill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome o = Lab(c.args);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(o.err.starts_with("zalmoa lab: ")) << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line";
  }
}

TEST_F(LabCommand, AColumnWithoutASaveIsNotCountedAgainstCopies) {
  const Outcome o = Lab("--column ShockWave,ShockWave,ShockWave,4,5,6,7,8,9,10 --stage 17 --battles 1 --threads 1");
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_NE(o.out.find("extra         1"), std::string::npos) << o.out;  // without a save every stage is open
}

TEST_F(LabCommand, ARunReadsTheSaveAndNeverChangesIt) {
  const std::string before = ReadAll(saveDir + "/hako.txt");
  const Outcome o = Lab("--save-dir " + saveDir + " --stage all --battles 3 --threads 2 --json " + dir + "/lab.json --plot " +
                        dir + "/lab.png");
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(ReadAll(saveDir + "/hako.txt"), before);
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(saveDir)) files.insert(entry.path().filename().string());
  EXPECT_EQ(files, std::set<std::string>{"hako.txt"});  // no backup, no companion, no temporary file
  EXPECT_EQ(o.err, "");  // the progress bar is for a terminal only

  // The saved column against the three open stages, in the table and in the JSON.
  EXPECT_NE(o.out.find("column ShockWave,FireBullet,BubbleAttack,Thunder,"), std::string::npos) << o.out;
  for (const char* row : {"\n    1         3", "\n    2         3", "\n    3         3"}) EXPECT_NE(o.out.find(row), std::string::npos) << o.out;
  EXPECT_EQ(o.out.find("\n    4 "), std::string::npos);
  const std::string json = ReadAll(dir + "/lab.json");
  EXPECT_NE(json.find("{\"stage\": 3, \"battles\": 3,"), std::string::npos) << json;
  EXPECT_EQ(ReadAll(dir + "/lab.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// suggest --apply arranges the column found in the save as the box would (the old save kept as the
// backup), and never while the game holds the folder.
TEST_F(LabCommand, SuggestApplyArrangesTheSaveUnlessTheGameHoldsIt) {
  SaveData save = NewGameSave();
  save.progress = 3;
  for (SkillId skill = 1; skill <= kSkillCount; ++skill) save.owned[static_cast<std::size_t>(skill)] = 1;  // spares
  const auto bytes = FormatSave(save);
  std::ofstream(saveDir + "/hako.txt", std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
  const std::string args = "suggest --stage 3 --save-dir " + saveDir + " --apply --evaluations 12 --battles 80 --threads 2 --seed 3";

  {
    InstanceLock game;
    std::string why;
    ASSERT_TRUE(game.Acquire(saveDir, why)) << why;
    const Outcome held = Lab(args);
    EXPECT_EQ(held.exitCode, 1) << held.out << held.err;
    EXPECT_NE(held.err.find("the save is left as it was"), std::string::npos) << held.err;
    EXPECT_EQ(ReadAll(saveDir + "/hako.txt"), std::string(bytes.data(), bytes.size()));
  }

  const Outcome o = Lab(args);
  ASSERT_EQ(o.exitCode, 0) << o.out << o.err;
  ASSERT_NE(o.out.find("found"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("click each row and then the skill"), std::string::npos) << o.out;
  SaveFiles files = PrepareSaveFiles(saveDir);
  const SaveData after = LoadSaveFile(files);
  EXPECT_NE(after.column, save.column);
  EXPECT_NE(o.out.find(FormatColumn(after.column)), std::string::npos) << "the save holds the column printed as found";
  EXPECT_EQ(after.owned, save.owned);
  EXPECT_EQ(after.progress, save.progress);
  EXPECT_EQ(ReadAll(saveDir + "/hako.txt.bak"), std::string(bytes.data(), bytes.size()));
}

// Battle I of a run, exported, is the battle the run's table counted: with one battle the table's
// wins and turns are that battle's.
TEST_F(LabCommand, TheExportedBattleIsTheOneTheRunPlayed) {
  const std::string run = "--save-dir " + saveDir + " --stage 2 --seed 31 --threads 1 ";
  for (const long battles : {1L, 2L}) {
    const Outcome table = Lab(run + "--battles " + std::to_string(battles));
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const std::string file = dir + "/battle.txt";
    const Outcome exported = Lab(run + "--export-battle " + std::to_string(battles) + " " + file);
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // "battle 2 of stage 2: won after 9 turns; written to ..."
    const std::size_t after = exported.out.find(" after ");
    ASSERT_NE(after, std::string::npos) << exported.out;
    const bool won = exported.out.find(": won after") != std::string::npos;
    const int turns = std::stoi(exported.out.substr(after + 7));
    if (battles == 1) {
      char row[64];
      std::snprintf(row, sizeof row, "    2         1        %d ", won ? 1 : 0);
      EXPECT_NE(table.out.find(row), std::string::npos) << table.out;
      EXPECT_NE(table.out.find(" " + std::to_string(turns) + ".0  "), std::string::npos) << table.out;  // mean turns
    }
    const std::string replay = std::string(ZALMOA_ZALMOA_EXE) + " --headless --save-dir " + dir + " " + file + " >/dev/null";
    EXPECT_EQ(std::system(replay.c_str()), 0);
  }
}

}  // namespace
}  // namespace zalmoa::lab
