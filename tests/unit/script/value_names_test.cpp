// Every enumeration a script may name reads back by the names of its table, and the state paths
// hand those names to their fields.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_paths.h"
#include "app/game_state.h"
#include "script/state_fields.h"
#include "script/state_paths.h"
#include "background/background_names.h"
#include "battle/rules/duel_names.h"
#include "catalogue/skill_names.h"
#include "game/scene_names.h"

namespace zalmoa {
namespace {

template <class E>
class EnumNames : public ::testing::Test {};

using NamedEnums = ::testing::Types<BattlePhase, CommandKind, TargetButton, Scene, SceneMode, DropState, Element, Skill>;
TYPED_TEST_SUITE(EnumNames, NamedEnums);

// A row whose name reads back as another value, or a name or value given twice, shows here.
TYPED_TEST(EnumNames, EveryEnumeratorRoundTripsByName) {
  const ValueNames& names = kValueNames<TypeParam>;
  std::set<std::string_view> seenNames;
  std::set<int> seenValues;
  for (const auto& [name, value] : enumNames(TypeParam{})) {
    EXPECT_TRUE(seenNames.insert(name).second) << name << " named twice";
    EXPECT_TRUE(seenValues.insert(static_cast<int>(value)).second) << name << ": its value is named twice";
    EXPECT_EQ(names.valueOf(name), static_cast<int>(value)) << name;
    EXPECT_EQ(names.nameOf(static_cast<int>(value)), name);
  }
  EXPECT_EQ(names.valueOf("NoSuchName"), std::nullopt);
  EXPECT_EQ(names.nameOf(-12345), "");
}

// Skills and elements are numbered without gaps, so every number of them has its name.
TEST(EnumNames, EverySkillAndElementHasAName) {
  for (SkillId id = 0; id <= kSkillCount; ++id) EXPECT_NE(kValueNames<Skill>.nameOf(id), "") << id;
  for (int e = 0; e < kElementCount; ++e) EXPECT_NE(kValueNames<Element>.nameOf(e), "") << e;
  EXPECT_EQ(kValueNames<Skill>.nameOf(Inferno), "Inferno");
  EXPECT_EQ(kValueNames<Skill>.nameOf(MagesHeart), "MagesHeart");
}

TEST(StatePaths, FieldsKnowTheirNamesAndWhetherTheyAreScenery) {
  auto game = std::make_unique<GameState>();
  const std::vector<StateField> fields = CollectStateFields(*game);
  const auto field = [&](const char* path) -> const StateField& {
    const StateField* found = FindStateField(fields, path);
    EXPECT_NE(found, nullptr) << path;
    return found ? *found : fields.front();
  };
  EXPECT_EQ(field("battle.phase").nameOf(0), "PlayerCommand");
  EXPECT_EQ(field("scene").nameOf(7), "Result");
  EXPECT_EQ(field("player.row.4.skill").nameOf(29), "Inferno");
  EXPECT_EQ(field("result.rewardSlots.0").nameOf(28), "MagesHeart");
  EXPECT_EQ(field("bg.sceneMode").nameOf(3), "Scorched");
  EXPECT_EQ(field("battle.turn").names, nullptr);

  // The whole landscape is scenery; what decides a duel is not.
  for (const StateField& f : fields) {
    if (f.path.starts_with("bg.")) {
      EXPECT_TRUE(f.decoration) << f.path;
    }
  }
  for (const char* rule : {"scene", "progress", "battle.phase", "battle.turn", "player.life", "opponent.row.3.skill",
                           "owned.29", "clock.hour", "result.rewardSlots.0"})
    EXPECT_FALSE(field(rule).decoration) << rule;
}

}  // namespace
}  // namespace zalmoa
