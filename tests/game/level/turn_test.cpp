/*
 * These tests follow a turn from a hit or a due resume through falling, cascade and refill back to
 * waiting, or on to a win or a loss. Most lay a small board, set the moves or goal counts by hand
 * and call settle, which returns the number of steps taken. The expected step counts are exact, so
 * a change to one delay in the turn shows up here. The later tests cover placements still owed,
 * random play, and what the first action of a visit charges.
 */
#include <gtest/gtest.h>

#include "game/level/hits/hit.h"
#include "game/level/hits/targets.h"
#include "game/level/setup/generator.h"
#include "game/level/turn/first_action.h"
#include "support/test_level.h"

namespace pb {
namespace {

// No two equal candies touch, so a settle finds nothing to pop and its length depends on the
// turn's own delays.
const Rows kStillBoard{"23", "32"};

TEST(Turn, ALevelOpensInTenStepsAndAPlainSettleTakesTwentySeven) {
  TestLevel game;
  game.enterLevel(TestLevel::kPlainLevel);
  EXPECT_EQ(game.turn().State, TurnState::IAPsGive);
  EXPECT_EQ(game.stepUntilTurn(TurnState::Wait), 10);
  EXPECT_EQ(game.count<blockPar>(), 64);
  game.expectSoundBoard();

  game.lay(kStillBoard);
  EXPECT_EQ(game.settle(), 27);
  // The donut rests on a candy and cannot leave, yet its presence makes the settle five steps
  // longer.
  game.lay({"d", "2"});
  EXPECT_EQ(game.settle(), 32);
}

TEST(Turn, TouchingGroupsWaitForAHitAndTheSettleAfterItPopsEveryOne) {
  const Rows board{"0000", "1221", "2112", "1111"};  // Four red, and six green at the bottom.
  TestLevel game(board);
  game.step(300);
  EXPECT_EQ(game.rows(), board);
  EXPECT_EQ(game.level().ColorGoal1Count, 70);

  hitCell(game.world(), {.column = 0, .row = 1}, HitChannel::Pop, CandyColour::Green);
  game.settle();
  // Upper bounds, because candies from the refill may pop as well. The 4 are the reds; below, the
  // 1 is the green hit directly and the 6 are the group at the bottom.
  EXPECT_LE(game.level().ColorGoal1Count, 70 - 4);
  EXPECT_LE(game.level().ColorGoal2Count, 70 - 1 - 6);
}

TEST(Turn, ItDoesNotEndWhileAResumeIsStillDue) {
  TestLevel game(kStillBoard);
  game.turn().resumeIn(1);
  game.step(25);
  // The settle is 25 steps into its 27 when a new resume is set. The turn must wait out those 30
  // steps and then run a full settle, rather than end two steps later.
  game.turn().resumeIn(30);
  EXPECT_EQ(game.stepUntilTurn(TurnState::Wait), 30 + 27);
}

TEST(Turn, ButterfliesParkTheSettle) {
  TestLevel game(kStillBoard);
  game.turn().ButterFliesAreOn = true;
  game.turn().resumeIn(1);
  game.step(100);
  EXPECT_EQ(game.turn().State, TurnState::Butterflies);
  game.turn().ButterFliesAreOn = false;
  // A parked settle does not pick up where it stopped: once the flag is cleared, the full 27 steps
  // run.
  EXPECT_EQ(game.settle(), 27);
}

TEST(Turn, LongTurnsBorrowColoursAndGiveThemBack) {
  TestLevel game(kStillBoard);
  // The pairs stand on both sides of the limits. The last colour index is 3 up to 4 cascades, 4
  // from 5 to 9, and 5 from 10 on.
  for (const auto& [cascades, lastColour] : {std::pair{4, 3}, {5, 4}, {9, 4}, {10, 5}, {30, 5}}) {
    game.turn().TimesThatIGotCascaded = cascades;
    game.turn().resumeIn(1);
    game.step();
    EXPECT_EQ(game.level().Colors, lastColour);
  }
  game.turn().scr_increaseFlow();
  game.stepUntilTurn(TurnState::Wait);
  // The end of the turn takes back both the borrowed colours and the faster flow, so the next turn
  // starts from the usual values.
  EXPECT_EQ(game.level().Colors, 3);
  EXPECT_EQ(game.turn().RespawnSpeed, 17);
  EXPECT_EQ(game.turn().candySpeed, 1.4);
}

TEST(Turn, EightyPiecesEarnPraise) {
  TestLevel game(kStillBoard);
  // One piece below the limit and one at it. The count goes back to zero in both cases, so pieces
  // do not carry over into the next turn.
  for (const int pieces : {79, 80}) {
    game.turn().lickerCandies = pieces;
    game.settle();
    EXPECT_EQ(game.turn().lickerisOff, pieces < 80);
    EXPECT_EQ(game.turn().lickerCandies, 0);
  }
}

TEST(Turn, EveryKindOfGoalStandsInTheWayOfTheWin) {
  TestLevel game(kStillBoard);
  game.level().ColorGoal1Count = 0;
  game.settle();
  game.level().ColorGoal2Count = 0;
  // Both colour goals are at zero from here on, so each board is held open by its one obstacle.
  // The donut lies on a candy so that it cannot leave by itself.
  for (const Rows& board : {Rows{"c"}, Rows{"b"}, Rows{"d", "2"}}) {
    game.lay(board);
    game.settle();
  }
  game.lay(kStillBoard);
  game.tile({0, 0}).addHoney();
  game.settle();
  EXPECT_TRUE(game.turn().isPlaying());

  game.tile({0, 0}).loseHoney();
  // With the goals met and no moves left, both endings would fit. The win has to take precedence,
  // or a level finished on its last move would be lost.
  game.level().Moves = 0;
  game.settle();
  EXPECT_EQ(game.turn().State, TurnState::Won);
  EXPECT_EQ(game.turn().MegaState, LevelOutcome::Won);
}

TEST(Turn, OnlyTheFirstLossGetsASecondLookAndBoughtMovesReopenTheLevel) {
  TestLevel game(kStillBoard);
  game.level().Moves = 0;
  game.settle();
  EXPECT_EQ(game.turn().State, TurnState::Lost);
  EXPECT_EQ(game.stepUntil([&] { return game.reported("Lost Screen", "Lost at lv4"); }), 45);

  game.level().regainMoves(4);
  // One move is there at once and the other four follow while the level reopens, giving 5 after 81
  // steps.
  EXPECT_EQ(game.level().Moves, 1);
  EXPECT_EQ(game.stepUntilTurn(TurnState::Wait), 81);
  EXPECT_EQ(game.level().Moves, 5);

  game.level().Moves = 0;
  game.settle();
  // The second loss is final as soon as the turn ends, without the 45 steps that the first one
  // waited.
  EXPECT_TRUE(game.turn().foundAState);
}

TEST(Turn, AGoalMetBeforeTheSecondLookStillWins) {
  TestLevel game(Rows{"0"});
  game.level().Moves = game.level().ColorGoal2Count = 0;
  game.level().ColorGoal1Count = 1;
  game.settle();
  // The hit lands after the loss was noted but before its second look, which must count the goals
  // again instead of trusting the earlier result.
  hitPiece(game.world(), {0, 0}, HitChannel::Strike);
  EXPECT_EQ(game.stepUntilTurn(TurnState::Won), 45);
}

// The test build's key that sets the moves to one may do so while the loss waits for its second look.
TEST(Turn, MovesThatCameBeforeTheSecondLookPlayOn) {
  TestLevel game(kStillBoard);
  game.level().Moves = 0;
  game.settle();
  ASSERT_EQ(game.turn().MegaState, LevelOutcome::Lost);
  game.level().Moves = 1;
  EXPECT_EQ(game.stepUntilTurn(TurnState::Wait), 45);
  EXPECT_EQ(game.turn().MegaState, LevelOutcome::Playing);

  // The second look has been used up although it ended in play, so this loss is final at once.
  game.level().Moves = 0;
  game.settle();
  EXPECT_TRUE(game.turn().foundAState);
}

/// Level 20 with donuts at a long streak: more are owed than the top rows can take at once.
void enterCrowdedDonutLevel(TestLevel& game) {
  // The type has to be stored before the level is entered, since the generator reads it on entry.
  game.controller().LevelTypeQuickSave = LevelKind::Donut;
  game.controller().DonutsTutorials = false;
  game.controller().levelWinningStreak = 20;
  game.enterLevel(20);
}

TEST(Turn, DonutsStillOwedWhenTheMovesRunOutLoseTheLevel) {
  TestLevel game;
  enterCrowdedDonutLevel(game);
  game.step(200);
  // Guards the test's premise: if everything had been placed by now, the loss below would say
  // nothing about donuts still owed.
  ASSERT_FALSE(game.the<GoalSpieler>().Conducted);
  game.level().Moves = 0;
  game.turn().endTurnIn(1);
  game.step(1 + 45);
  EXPECT_TRUE(game.reported("Lost Screen", "Lost at lv20"));
}

TEST(Turn, PlacementsStillOwedAreAGoalEvenWhenNothingElseIsLeft) {
  TestLevel game;
  enterCrowdedDonutLevel(game);
  game.stepUntilTurn(TurnState::Wait);
  // A board without a plain candy: the generator finds nowhere to put the donuts it still owes.
  game.lay({"R"});
  ASSERT_FALSE(game.the<GoalSpieler>().Conducted);
  // With no donut on the board, the placements still owed are the one thing that can keep this
  // level from being won.
  ASSERT_EQ(game.turn().donutsLeft, 0);

  game.settle();
  EXPECT_TRUE(game.turn().isWaiting());
  game.level().Moves = 0;
  game.settle();
  EXPECT_EQ(game.turn().MegaState, LevelOutcome::Lost);
  EXPECT_EQ(game.stepUntil([&] { return game.reported("Lost Screen", "Lost at lv20"); }), 45);
}

TEST(Turn, RandomBoardsUnderRandomHitsAlwaysSettleSound) {
  for (int seed = 0; seed < 24 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    TestLevel game(TestGame::Options{.seed = static_cast<std::uint64_t>(seed)});
    // The remainder picks one of four kinds and the quotient a streak from 0 to 5, so 24 seeds
    // cover each pairing once. Seed 13 gives kind 1 at streak 3.
    game.controller().LevelTypeQuickSave = static_cast<LevelKind>(seed % 4);
    game.controller().levelWinningStreak = seed / 4;
    game.controller().DonutsTutorials = false;
    game.enterLevel(6);
    game.stepUntilTurn(TurnState::Wait);

    Random dice(seed);
    for (int turn = 0; turn < 8 && game.turn().isPlaying(); ++turn) {
      // Hits and hand-backs fall at any moment of a settle, and of the generator's work.
      for (int shot = 0; shot < 8; ++shot) {
        const auto channel = dice.choose({HitChannel::Pop, HitChannel::Strike, HitChannel::Butterfly});
        hitSquare(game.world(), drawCell(dice, kLastBoardIndex), dice.whole(0, 1), channel, CandyColour::Red);
        // The delay and the steps are drawn separately, so the next hit may come before the resume
        // is due or in the middle of the settle it started.
        game.turn().resumeIn(dice.whole(1, 10));
        game.step(dice.whole(1, 20));
      }
      game.settle();
      game.expectSoundBoard();
    }
  }
}

TEST(FirstAction, ChargesTheBoostersAndCountsTheAttemptOnce) {
  TestLevel game(kStillBoard);
  Controller& player = game.controller();
  player.IAP1_Amount = player.IAP2_Amount = 2;
  player.Booster2_Activated = true;
  scr_firstToutch(game.world(), PlayerAction::PowerUp);
  EXPECT_EQ(game.level().Moves, 35);
  // The power-up left the moves alone, and this move costs one. The boosters and the attempt
  // belong to the first action alone, so the saved counts show them charged once.
  scr_firstToutch(game.world(), PlayerAction::Move);
  EXPECT_EQ(game.level().Moves, 34);
  game.step();

  Progress saved = game.onDisk();
  EXPECT_EQ(saved.IAP1_Amount, 2);
  EXPECT_EQ(saved.IAP2_Amount, 1);
  EXPECT_EQ(saved.lvPassingAttempts[4], 1);
  EXPECT_FALSE(player.Booster2_Activated);
}

TEST(FirstAction, OnlyTheVisitsBeforeTheFirstWinCountAsAttempts) {
  TestLevel game;
  const auto visit = [&] {
    game.enterLevel(4);
    scr_firstToutch(game.world(), PlayerAction::Move);
  };
  for (int i = 0; i < 3; ++i) visit();
  EXPECT_TRUE(scr_preLoseRestore(game.world()));
  visit();
  EXPECT_FALSE(scr_preLoseRestore(game.world()));
  // Four visits were made, but neither the winning third one nor the one after the win counts,
  // which leaves 2.
  EXPECT_EQ(game.controller().lvPassingAttempts[4], 2);

  game.enterLevel(5);
  EXPECT_TRUE(scr_preLoseRestore(game.world()));
  // The win has no visit of its own to take back here, and the count must stop at zero.
  EXPECT_EQ(game.controller().lvPassingAttempts[5], 0) << "won without an action";
}

}  // namespace
}  // namespace pb
