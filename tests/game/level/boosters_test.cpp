/*
 * Checks how boosters reach the board, from large groups or brought into the level, and how many
 * steps a turn spends on firing them. The timing tests start from a board of one booster, strike
 * it and count the steps between turn states, so a changed delay in the turn shows up here as a
 * changed sum.
 */
#include <gtest/gtest.h>

#include "game/level/board/cascade.h"
#include "game/level/hits/hit.h"
#include "game/level/pieces/booster.h"
#include "support/test_level.h"

namespace pb {
namespace {

// Seven or eight candies leave an R, nine or ten a B, eleven a K. In the first case the leftmost
// column has a 0 in row 1 only, so the R appears there and not in the top row.
TEST(BoardBoosters, ALargeGroupLeavesOneAtTheTopOfItsLeftmostColumn) {
  const std::pair<Rows, Rows> cases[]{
      {{"1000", "0000"}, {"1...", "R..."}},           {{"0000", "0000"}, {"R...", "...."}},
      {{"000", "000", "000"}, {"B..", "...", "..."}}, {{"00000", "00000"}, {"B....", "....."}},
      {{"000000", "000001"}, {"K.....", ".....1"}},
  };
  for (const auto& [before, after] : cases) {
    TestLevel game(before);
    scr_cascadeCode(game.world());
    EXPECT_EQ(game.rows(), after);
    game.step(2);
    EXPECT_EQ(game.turn().TriggeredBoosters, 1);
  }
}

TEST(BoardBoosters, ThoseBroughtAlongAppearInOrderAndWaitForAHit) {
  TestLevel game;
  game.controller().Booster2_Activated = game.controller().Booster3_Activated = true;
  game.controller().prePlayBoosterCarry = Reward::ChocoRocket;
  game.enterLevel(TestLevel::kPlainLevel);
  EXPECT_GE(game.stepUntil([&] { return game.has<boosterParent>(); }), 30);
  EXPECT_GE(game.stepUntilTurn(TurnState::Wait), 10 + 10 + 5);

  std::vector<BoosterKind> kinds;
  for (const boosterParent& booster : game.world().all<boosterParent>()) kinds.push_back(booster.boosterID);
  EXPECT_EQ(kinds, (std::vector{BoosterKind::Bomb, BoosterKind::Cake, BoosterKind::Rocket}));
  EXPECT_EQ(game.turn().TriggeredBoosters, 0);
  // The carried reward is used up on entering, so it cannot be handed out a second time.
  EXPECT_FALSE(game.controller().prePlayBoosterCarry);
  game.expectSoundBoard();
}

TEST(BoardBoosters, AFiringTurnComesBetweenTheRefillAndTheNextGravity) {
  TestLevel game(Rows{"R"});
  hitPiece(game.world(), {0, 0}, HitChannel::Strike);
  game.turn().resumeIn(1);
  // The first 1 is the delay given to resumeIn(); the other 17 steps are the turn's own.
  EXPECT_EQ(game.stepUntilTurn(TurnState::TriggeredBoosters), 1 + 17);
  EXPECT_EQ(game.stepUntilTurn(TurnState::MovingCandies), 15 + 22);
  EXPECT_FALSE(game.has<boosterParent>());
  EXPECT_EQ(game.stepUntilTurn(TurnState::Wait), 27);
}

TEST(BoardBoosters, AFiringTurnWithNothingLeftToFireResumesSooner) {
  TestLevel game(Rows{"B"});
  hitPiece(game.world(), {0, 0}, HitChannel::Strike);
  game.turn().resumeIn(1);
  game.stepUntilTurn(TurnState::TriggeredBoosters);
  // Touching the sole booster before it fires leaves the turn nothing to wait for: it moves on
  // after 25 steps, where the test above needs 37.
  game.piece({0, 0}).touchedByTrain();
  EXPECT_EQ(game.stepUntilTurn(TurnState::MovingCandies), 15 + 10);
}

}  // namespace
}  // namespace pb
