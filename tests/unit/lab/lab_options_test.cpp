// The lab's command line: every slip must end in one clear line, never in a run of the wrong thing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lab/lab_column.h"
#include "lab/lab_options.h"

namespace zalmoa::lab {
namespace {

// Takes the arguments by value so each case can pass a braced list of string views. It returns an
// empty optional when the line is refused, with the reason left in error.
std::optional<LabOptions> Parse(std::vector<std::string_view> args, std::string& error) {
  return ParseLabOptions(args, error);
}

// Each slip must be refused with a reason that contains the expected phrase. Some cases are about
// order and pairing rather than single values: --budget belongs only to suggest, suggest must come
// right after lab, and --export-battle needs one stage and a battle number inside that stage's
// --battles.
TEST(LabOptions, RefusesBadInputWithAClearReason) {
  struct Case {
    std::vector<std::string_view> args;
    std::string_view says;
  };
  // A column item may be a number as well as a name. The cases here show that 65 is not a skill,
  // so the message quotes it and names the row.
  const Case cases[] = {
      {{"--column", "ShockWave,Thunder"}, "exactly ten skills, this one has 2"},
      {{"--column", "1,2,3,4,5,6,7,8,9,10,11"}, "has more"},
      {{"--column", "ShockWave,Thunderr,3,4,5,6,7,8,9,10"}, "unknown skill \"Thunderr\" in row 2"},
      {{"--column", "1,2,3,4,5,6,7,8,9,65"}, "unknown skill \"65\" in row 10"},
      {{"--stage", "0"}, "--stage takes a stage from 1 to 17"},
      {{"--stage", "18"}, "--stage takes a stage from 1 to 17"},
      {{"--battles", "0"}, "--battles takes a number from 1 to 1000000"},
      {{"--battles", "1000001"}, "--battles takes a number from 1 to 1000000"},
      {{"--battles", "ten"}, "not ten"},
      {{"--threads", "0"}, "--threads takes a number from 1"},
      {{"--seed", "-4"}, "--seed takes a whole number"},
      {{"--policy", "greedy"}, "--policy takes opponent or random, not greedy"},
      {{"--plot"}, "--plot needs a file name"},
      {{"--json", ""}, "--json needs a file name"},
      {{"--save-dir"}, "--save-dir needs a directory"},
      {{"--stage"}, "--stage needs a stage 1..17 or all"},
      {{"--evaluations", "0"}, "--evaluations takes a number of columns from 1"},
      {{"--export-battle", "0", "b.txt", "--stage", "1"}, "--export-battle needs a battle number from 1"},
      {{"--export-battle", "3", "b.txt"}, "--export-battle needs one stage"},
      {{"--stage", "1", "--battles", "5", "--export-battle", "6", "b.txt"}, "beyond the 5 battles"},
      {{"suggest"}, "suggest needs one stage"},
      {{"suggest", "--stage", "all"}, "suggest needs one stage"},
      {{"suggest", "--stage", "2", "--budget", "0"}, "--budget takes a number of seconds above 0"},
      {{"--budget", "10"}, "belong to suggest"},
      {{"--stage", "1", "suggest"}, "suggest comes right after lab"},
      {{"--frobnicate"}, "unknown option --frobnicate"},
  };
  // SCOPED_TRACE names the failing case by its phrase. The find('\n') check is what holds every
  // reason to a single line.
  for (const Case& c : cases) {
    std::string error;
    SCOPED_TRACE(c.says);
    EXPECT_FALSE(Parse(c.args, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
  }
}

// Items in --column are matched case-insensitively and trimmed of spaces. "-" and "0" both leave a
// row empty, and 4 and 6 to 10 read as Thunder, Sunshine, Moonlight, Meteor, PetalStorm and
// ThunderDragon.
TEST(LabOptions, ReadsAWholeRunAndASuggestion) {
  std::string error;
  const auto run = Parse({"--column", "shockwave, 4 ,-,Salvage,0,6,7,8,9,10", "--stage", "all", "--battles", "250", "--seed",
                          "99", "--threads", "2", "--policy", "random", "--json", "r.json", "--plot", "r.png"},
                         error);
  ASSERT_TRUE(run) << error;
  EXPECT_EQ(run->mode, LabMode::Run);
  const Column expected{ShockWave, Thunder, NoSkill, Salvage, NoSkill, Sunshine, Moonlight, Meteor, PetalStorm, ThunderDragon};
  EXPECT_EQ(*run->column, expected);
  // --stage all is stored as stage 0.
  EXPECT_EQ(run->stage, 0);
  EXPECT_EQ(run->battles, 250);
  EXPECT_EQ(run->seed, 99u);
  EXPECT_EQ(run->threads, 2);
  EXPECT_EQ(run->policy, LabPolicy::Random);
  EXPECT_EQ(run->jsonPath, "r.json");
  EXPECT_EQ(run->plotPath, "r.png");

  // Suggest mode without --battles falls back to kDefaultSuggestBattles, not the run default.
  const auto suggest = Parse({"suggest", "--stage", "5", "--evaluations", "30"}, error);
  ASSERT_TRUE(suggest) << error;
  EXPECT_EQ(suggest->mode, LabMode::Suggest);
  EXPECT_EQ(suggest->stage, 5);
  EXPECT_EQ(suggest->evaluations, 30);
  EXPECT_EQ(suggest->battles, kDefaultSuggestBattles);

  // -h turns the whole line into a help request, even after suggest and before an unknown option
  // that would otherwise be refused.
  const auto help = Parse({"suggest", "--threads", "2", "-h", "--frobnicate"}, error);
  ASSERT_TRUE(help) << error;
  EXPECT_EQ(help->mode, LabMode::Help);

  const auto exported = Parse({"--stage", "3", "--export-battle", "7", "b.txt"}, error);
  ASSERT_TRUE(exported) << error;
  EXPECT_EQ(exported->mode, LabMode::Export);
  EXPECT_EQ(exported->exportBattle, 7);
}

// A player types the names the box shows, in either language, in any case and spacing; no name may
// stand for a second skill (an English name that is another skill's identifier would).
TEST(LabColumn, TheBoxsNamesInEitherLanguageNameTheirSkill) {
  // Every skill's standard name, in both languages, must lead back to that skill and to no other.
  for (const Language language : {Language::English, Language::Japanese})
    for (SkillId skill = 1; skill <= kSkillCount; ++skill)
      EXPECT_EQ(skillNamed(nameOf(skill, NameStyle::Standard, language)), skill)
          << nameOf(skill, NameStyle::Standard, language);
  // The typed forms are accepted despite extra, missing or ideographic spaces and any letter case.
  // "Fireballs" is one letter too many and must match nothing; -1 in this table marks "no skill
  // expected".
  const std::pair<std::string_view, SkillId> typed[] = {
      {"fire ball", FireBullet},     {"FIREBALL", FireBullet},      {" Dark  Mushroom ", DarkMatango},
      {"rockslide", GoronGoron},     {"Ice Bolt", IceBullet},       {"oblivionelixir", ElixirOfOblivion},
      {"サンダー", Thunder},          {"サン\u3000ダー", Thunder},    {"Fireballs", -1},
  };
  for (const auto& [text, skill] : typed) {
    const std::optional<SkillId> found = skillNamed(text);
    if (skill < 0) EXPECT_FALSE(found) << text;
    else EXPECT_EQ(found, skill) << text;
  }
}

// identifierOf and skillNamed round-trip for 0 through kSkillCount. excessCopies returns an empty
// string when the save owns enough copies. Otherwise it names the skill, the count in the column
// and the count owned: two ShockWave against one owned gives the message below.
TEST(LabColumn, IdentifiersRoundTripAndCopiesAreCheckedAgainstTheSave) {
  for (SkillId skill = 0; skill <= kSkillCount; ++skill) EXPECT_EQ(skillNamed(identifierOf(skill)), skill);
  Column column{ShockWave, ShockWave, Thunder, NoSkill, NoSkill, NoSkill, NoSkill, NoSkill, NoSkill, NoSkill};
  OwnedCounts owned{};
  owned[ShockWave] = 2;
  owned[Thunder] = 1;
  EXPECT_EQ(excessCopies(column, owned), "");
  owned[ShockWave] = 1;
  EXPECT_EQ(excessCopies(column, owned), "the column holds 2 ShockWave but the save owns 1");
}

}  // namespace
}  // namespace zalmoa::lab
