// A script may set any field to any value its range admits (the ends included) and the game must
// run on from there: no index past a table, no overflow. Each field is set alone, at each end of
// its range, in stage select, the skill box and a battle, and a few frames run. Run it with the
// sanitizers on: they turn any such fault into a failure.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/game_paths.h"
#include "battle_scene/battle.h"
#include "headless_fixture.h"
#include "script/state_fields.h"

namespace zalmoa::testing {
namespace {

TEST(StateSetSoak, EveryFieldAtEachEndOfItsRangeRunsOn) {
  HeadlessGame run(5);
  ASSERT_TRUE(run.Start());
  GameState& game = *run.game;
  const std::vector<StateField> fields = CollectStateFields(game);
  for (const Scene scene : {Scene::StageSelect, Scene::SkillBox, Scene::Battle}) {
    if (scene == Scene::Battle) {
      StartBattle(game, *run.platform, 3, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    }
    game.scene = scene;
    std::vector<int> start;
    for (const StateField& field : fields) start.push_back(field.read());
    for (const StateField& field : fields) {
      const FieldRange range = RangeOf(field.path);
      for (const int value : {range.min, range.max}) {
        SCOPED_TRACE(field.path + " = " + std::to_string(value));
        field.write(value);
        ASSERT_TRUE(run.Run(3));
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i].write(start[i]);
      }
    }
  }
}

// The runner refuses what the game could never hold rather than running into it.
TEST(StateSetSoak, RangesRefuseWhatNoTableHolds) {
  const struct {
    const char* path;
    int value;
    bool admitted;
  } cases[] = {
      {"player.row.3.skill", 100, false}, {"player.row.3.skill", 65, true}, {"owned.7", -1, false},
      {"battle.turn", 2147483647, false},  {"battle.turn", 1000000, true},   {"scene", 6, true},
      {"scene", 0, false},                 {"battle.pendingElement", 9, false},
  };
  for (const auto& c : cases) EXPECT_EQ(RangeOf(c.path).holds(c.value), c.admitted) << c.path << " " << c.value;
}

}  // namespace
}  // namespace zalmoa::testing
