/*
 * Plays the older kind of turn to its end and checks what follows: reshuffling a board without
 * pairs, and after a win the bonus that turns leftover moves into boosters and fires them. Most
 * tests lay a board, call win() or winWithoutBanner(), then step until a state or message appears.
 * The last test uses a level of its own to check the donuts still owed.
 */
#include "game/level/older/closing_bonus.h"

#include <gtest/gtest.h>

#include "game/level/pieces/booster.h"
#include "game/level/pieces/donut.h"
#include "game/level_screens/older/banners.h"
#include "game/level_screens/win/result_box.h"
#include "game/level_screens/win/success_banner.h"
#include "support/test_level.h"

namespace pb {
namespace {

/// Level 33 has no lesson, and honey for its only goal.
struct OlderTurns : testing::Test {
  OlderTurns() { game.enterHandMade(33, FestivalOLD::Turns::Older); }

  // The goal of 99 keeps the level open whatever pops, until win() clears it.
  void lay(const Rows& rows) {
    game.lay(rows);
    game.level().ColorGoal1Count = 99;
  }
  // Total, goal and tiles are all emptied, so no honey is left that a booster of the bonus could
  // still take. The turn is ended last, because its end in the following step is what finds the
  // level won.
  void win(int movesLeft) {
    game.level().ColorGoal1Count = game.turn().TotalHoney = 0;
    for (cardSlotArt& tile : game.world().all<cardSlotArt>()) tile.HoneyStore = 0;
    game.level().Moves = movesLeft;
    game.turn().endTurnIn(1);
    game.step();
  }
  /// The banner would clear the board before the bonus has got far.
  void winWithoutBanner(int movesLeft) {
    // The banner exists only once the win has been noticed, so win() has to run first.
    win(movesLeft);
    game.the<successTem>().destroy();
  }

  TestLevel game;
};

TEST_F(OlderTurns, AGroupOutlastsAPlainSettle) {
  // Four in a row do not pop by themselves in this kind of turn.
  lay({"0000", "1212"});
  game.settle();
  EXPECT_EQ(game.rows(), (Rows{"0000", "1212"}));
}

TEST_F(OlderTurns, ABoardWithoutAPairIsReshuffledForFree) {
  lay({"0123", "1230", "2301"});
  const int moves = game.level().Moves;
  // The handle turns empty when its piece is destroyed, which shows that the old candies were
  // replaced and not just moved.
  const Handle<blockPar> before = game.piece({0, 0});
  game.stepUntil([&] {
    // The turn is ended each time it waits, since nobody taps here and the game would otherwise
    // stay in that state.
    if (game.turn().isWaiting()) game.turn().endTurnIn(1);
    return game.has<reshufflingMessage>();
  });
  EXPECT_FALSE(before);
  EXPECT_EQ(game.turn().State, TurnState::Reshuffle);
  game.stepUntilTurn(TurnState::Wait);
  game.stepUntil([&] { return !game.has<reshufflingMessage>(); }, 200);
  EXPECT_EQ(game.level().Moves, moves);
  game.expectSoundBoard();
}

// Apart, or beside none but caged ones.
TEST_F(OlderTurns, CandiesThatCannotPairAreNotReshuffledForEver) {
  // On the first board no two candies share a side; on the second the only neighbours are caged
  // below. Dealing new colours could not make a pair on either.
  for (const auto& [rows, caged] : {std::pair{Rows{"0c1", "c2c"}, false}, {Rows{"01c", "ccc"}, true}}) {
    game.enterHandMade(33, FestivalOLD::Turns::Older);
    lay(rows);
    if (caged) game.piece({0, 0}).Caged = game.piece({1, 0}).Caged = 1;
    game.settle();
    EXPECT_EQ(game.rows(), rows);
    EXPECT_FALSE(game.has<reshufflingMessage>());
  }
}

TEST_F(OlderTurns, TheBonusTurnsTenMovesIntoBoostersAndFiresThemAll) {
  winWithoutBanner(14);
  EXPECT_TRUE(game.reported("Won: Moves Left", "at LV:33 Moves:14"));
  EXPECT_GE(game.stepUntil([&] { return game.has<boosterParent>(); }), 90 + 2 + 50);
  game.stepUntil([&] { return game.level().Moves == 0; });
  // Of the 14 moves ten become boosters; the other four are used up without one.
  EXPECT_EQ(game.count<boosterParent>(), 10);
  game.step(30 + 3);
  EXPECT_EQ(game.count<boosterParent>(), 0);

  game.stepUntilTurn(TurnState::EndTheLevel);
  EXPECT_EQ(game.stepUntil([&] { return game.has<winningMessage>(); }), 65);
  EXPECT_EQ(game.turn().MegaState, LevelOutcome::Ended);
  EXPECT_EQ(game.turn().TriggeredBoosters, 0);
}

// The free booster at {0, 0} goes first and reaches none of the others. The caged one at {0, 3}
// comes next and the one in column 5 last, so the order is column by column, and two layers of
// cage do not hold a booster back.
TEST_F(OlderTurns, BoostersFoundGoOffInGridOrderCagedOrNot) {
  lay({"B####B", "#", "#", "B####0"});
  game.piece({0, 3}).Caged = 2;
  winWithoutBanner(0);
  game.step(90 + 2 + 3);
  EXPECT_EQ(game.rows(), (Rows{".####B", "", "", "B####0"}));
  game.step(40);
  EXPECT_EQ(game.the<boosterParent>().cell.column, 5);
  game.stepUntil([&] { return game.has<winningMessage>(); });
}

TEST_F(OlderTurns, MovesBecomeBoostersInTheLastColumnToo) {
  lay({"012301231", "123012301", "230123012"});
  // Cages everywhere else leave the three candies of the last column as the only ones that can
  // change.
  for (blockPar& piece : game.world().all<blockPar>()) piece.Caged = piece.cell.column < kLastGridIndex;
  winWithoutBanner(2);
  game.stepUntil([&] { return game.level().Moves == 0; });
  EXPECT_EQ(game.count<boosterParent>(), 2);
  game.stepUntil([&] { return game.has<winningMessage>(); });
}

TEST_F(OlderTurns, BesideTheBannerTheBonusEndsOnAnEmptyBoardAndTheWinCountsOnce) {
  win(14);
  game.stepUntilTurn(TurnState::FinishedLevel);
  game.step(100);
  EXPECT_EQ(game.level().Moves, 0);
  // Banner and bonus run side by side here, yet there may be one result box and one win added to
  // the streak.
  EXPECT_EQ(game.count<Level_Result_Box>(), 1);
  EXPECT_EQ(game.controller().levelWinningStreak, 1);
}

TEST_F(OlderTurns, TheBonusIsSkippedOnlyWhereThatIsAllowed) {
  lay({"R00"});
  winWithoutBanner(5);
  game.tap({360, 640});
  // The first tap came before skipping was allowed and must have had no effect.
  EXPECT_FALSE(game.turn().IDidSkip);
  game.level().canSkip = true;
  game.tap({360, 640});
  EXPECT_TRUE(game.reported("Skipped", "Skip, LV:33"));

  game.stepUntil([&] { return game.turn().MegaState == LevelOutcome::Skipped; }, 90);
  // The booster goes without hitting its neighbours, since a skipped bonus clears it instead of
  // firing it.
  EXPECT_EQ(game.rows(), Rows{".00"});
  EXPECT_EQ(game.level().Moves, 0);
  EXPECT_TRUE(game.has<winningMessage>());
}

TEST(HandMadeLevel, OwedDonutsComeWithTheRefillAndNoMoreThanThose) {
  TestLevel game;
  game.enterHandMade(93);
  game.level().Moves = 1;
  // The candies of the top row leave so that the refill has free cells there for the owed donuts.
  for (int column = 0; column < kGridSize; ++column) {
    if (game.piece({column, 0}).isCandy()) game.piece({column, 0}).leaveBoard();
  }
  scr_normalRespawning(game.world());
  game.step(5);
  EXPECT_EQ(game.count<Donut>(), 8);
  game.expectSoundBoard();
}

}  // namespace
}  // namespace pb
