// The window's notices that point a new or beaten player to the help and the lab.
#include <gtest/gtest.h>

#include "battle/rules/rules.h"
#include "catalogue/game_texts.h"
#include "headless_fixture.h"

namespace zalmoa::testing {
namespace {

// A new game's notice is the help prompt in the game's own language, compared with the phrase
// table rather than with fixed text.
TEST(LearnNotices, ANewGameNamesTheHelpsKey) {
  HeadlessGame run;
  ASSERT_TRUE(run.Start());
  EXPECT_EQ(run.platform->notice(), phraseOf(Phrase::HelpPrompt, run.game->look.language));
}

TEST(LearnNotices, ALostBattlePointsToTheHelpAndTheLabButAWonOneDoesNot) {
  for (const bool lost : {true, false}) {
    SCOPED_TRACE(lost ? "lost" : "won");
    HeadlessGame run;
    ASSERT_TRUE(run.Start());
    // Emptying the notice first keeps the start-up help prompt from being mistaken for what the
    // battle's end shows.
    run.platform->ShowNotice("", 0);
    GameState& game = *run.game;
    game.scene = Scene::Battle;
    game.duel.battle.stage = game.duel.battle.stageFought = 3;
    (lost ? game.duel.player : game.duel.opponent).life = 0;
    // With one side's life already at zero, entering the command phase leaves the frames to decide
    // the battle.
    EnterPhase(game.duel.battle, BattlePhase::PlayerCommand);
    // Stops as soon as the scene leaves the battle, running at most kDefeatEndsAt + 5 frames.
    for (int i = 0; i < kDefeatEndsAt + 5 && game.scene == Scene::Battle; ++i) ASSERT_TRUE(run.Run(1));
    ASSERT_EQ(game.scene, lost ? Scene::StageSelect : Scene::Result);
    const std::string_view notice = run.platform->notice();
    if (!lost) {
      EXPECT_EQ(notice, "");
      continue;
    }
    const Language language = game.look.language;
    // The defeat notice is two phrases joined by a newline.
    EXPECT_EQ(notice, std::string(phraseOf(Phrase::DefeatNotice1, language)) + "\n" +
                          std::string(phraseOf(Phrase::DefeatNotice2, language)));
  }
}

}  // namespace
}  // namespace zalmoa::testing
