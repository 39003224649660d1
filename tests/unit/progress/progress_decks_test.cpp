// The opponents' decks: which table a stage is dealt from, and that the tables hold the right rows.
#include "progress/stage_decks.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "battle_scene/battle.h"
#include "headless_fixture.h"

namespace zalmoa::testing {
namespace {

// Each case queues the rule draws of one deal and names the deck the game's deck tables give for it,
// copied from the tables by hand, so a row out of place or a wrong digit in the code shows here.
struct DealCase {
  const char* what;
  int progress, stage;
  std::initializer_list<int> draws;
  Deck expected;
};

const DealCase kDeals[] = {
    {"no frontier at progress 0: the drawn StageDecks 0", 0, 1, {0}, {58, 2, 62, 5, 6, 26, 9, 49, 26, 10}},
    {"progress 1 makes stage 1 the frontier", 1, 1, {0}, {1, 2, 3, 5, 6, 7, 9, 8, 26, 1}},
    {"the frontier ignores a drawn 3", 5, 5, {3}, {1, 8, 33, 7, 42, 59, 14, 21, 5, 2}},
    {"the frontier ignores a drawn 1", 9, 9, {1}, {63, 2, 56, 23, 59, 21, 20, 17, 7, 46}},
    {"below the frontier the drawn table 3", 5, 4, {3}, {41, 3, 45, 9, 14, 1, 5, 33, 19, 59}},
    {"below the frontier the drawn table 1", 16, 2, {1}, {7, 2, 14, 26, 5, 6, 59, 8, 17, 24}},
    {"a drawn 2 below the frontier", 18, 13, {2}, {11, 3, 2, 29, 18, 13, 26, 59, 51, 33}},
    {"the last stage of table 0", 18, 16, {0}, {32, 7, 59, 46, 4, 11, 15, 18, 62, 21}},
    {"the last stage of table 1", 18, 16, {1}, {32, 7, 59, 46, 62, 11, 15, 18, 57, 21}},
    {"the last stage of table 3", 18, 16, {3}, {39, 7, 59, 46, 4, 11, 15, 18, 62, 21}},
    {"stage 16 on the frontier", 16, 16, {0}, {62, 7, 59, 52, 61, 11, 51, 18, 57, 49}},
    {"the extra stage past the frontier: first ExtraDecks row", 18, 17, {3, 0}, {1, 26, 33, 28, 4, 7, 33, 33, 45, 33}},
    {"the extra stage on the frontier still uses ExtraDecks", 17, 17, {2, 3}, {17, 18, 19, 20, 21, 22, 23, 12, 49, 63}},
    {"the last ExtraDecks row", 17, 17, {0, 7}, {1, 40, 26, 22, 18, 60, 20, 21, 49, 26}},
};

TEST(DealDeck, TakesTheTableTheRulesName) {
  HeadlessGame run;
  HeadlessPlatform& platform = *run.platform;
  GameRuleEnv env(platform, run.game->fx);
  for (const DealCase& c : kDeals) {
    SCOPED_TRACE(c.what);
    for (const int v : c.draws) ASSERT_TRUE(platform.QueueRandom(v));
    ASSERT_TRUE(platform.QueueRandom(0));  // left for whatever comes after the deal
    EXPECT_EQ(DealDeck(c.stage, c.progress, env), c.expected);
    // Exactly the draws of the case were taken: the extra stage draws its table first, too.
    EXPECT_EQ(platform.queuedRandomCount(), 1);
    EXPECT_TRUE(platform.randomError().empty()) << platform.randomError();
    while (platform.queuedRandomCount() > 0) platform.Random(0);
  }
}

}  // namespace
}  // namespace zalmoa::testing
