#include "game/level_screens/older/scripted_boards.h"

#include <gtest/gtest.h>

#include "game/level/older/auto_player.h"
#include "game/level/turn/first_action.h"
#include "game/level_screens/older/banners.h"
#include "game/level_screens/older/board_tutorial.h"
#include "game/play/boosters/boosters.h"
#include "game/play/streak/streak_bonus.h"
#include "support/test_level.h"

namespace pb {
namespace {

TEST(ScriptedBoards, SingleOutAGroupOfOneColourThatNoTapDismisses) {
  struct Group {
    int level;
    PieceCode colour;
    int size;
  };
  TestLevel game;
  for (const Group& group : {Group{1, PieceCode::Red, 4},
                             {2, PieceCode::Blue, 5},
                             {3, PieceCode::Green, 7},
                             {4, PieceCode::Yellow, 11}}) {
    SCOPED_TRACE(group.level);
    game.enterHandMade(group.level);
    game.step(60);
    game.tap({360, 1000});
    EXPECT_TRUE(game.has<newTutorials>());
    int size = 0;
    for (const blockPar& piece : game.world().all<blockPar>()) {
      size += piece.bypassTutorial && piece.CurrentColor == group.colour;
    }
    EXPECT_EQ(size, group.size);
    game.expectSoundBoard();
  }
}

TEST(ScriptedBoards, ALessonClosesAtATapAndOnlyThenStartsTheStreakBonus) {
  TestLevel game;
  game.controller().CurrentStreak = 1;
  game.enterHandMade(26);
  game.tap({360, 200});
  game.step(40);
  EXPECT_TRUE(game.has<newHand>());
  EXPECT_TRUE(game.piece({3, 4}).bypassTutorial);
  EXPECT_FALSE(game.has<StreakController>());

  game.tap({360, 200});
  EXPECT_FALSE((game.world().exists<newTutorials, scarfyDark, newHand>()));
  EXPECT_FALSE(game.piece({3, 4}).bypassTutorial);
  EXPECT_EQ(game.count<StreakController>(), 1);
  game.stepUntilTurn(TurnState::Wait);
}

TEST(ScriptedBoards, TheAutoPlayerClearsTheLessonAwayAndTapsItsBoosters) {
  TestLevel game;
  game.enterHandMade(5);
  game.step(10);
  game.world().create<autoBot>();
  EXPECT_FALSE((game.world().exists<newTutorials, scarfyDark, newHand>()));
  game.stepUntilTurn(TurnState::Exploding);
  EXPECT_TRUE(game.has<attemptReminder>());
}

TEST(GoalsHint, ComesAtTheNextTurnsEndTakesAColourAndGoesAtACheckAfterThreeMoves) {
  TestLevel game;
  game.enterHandMade(1);
  scr_byPassTutorialArt(game.world(), TutorialEnd::MoveOn);
  game.turn().endTurnIn(1);
  game.step(1 + 310);
  for (int move = 0; move < 3; ++move) scr_firstToutch(game.world(), PlayerAction::Move);
  EXPECT_NEAR(game.stepUntil([&] { return !game.has<tutorialGoalsShow>(); }), 140 + 11, 1);
  EXPECT_EQ(game.level().Colors, 2);
}

}  // namespace
}  // namespace pb
