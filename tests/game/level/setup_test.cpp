/*
 * These tests cover how a level is set up: the generator's random choice of goal, moves and
 * amount, the first board, and the goals at the top. The odds are measured by creating the
 * generator thousands of times and comparing shares. Other tests enter a level and step until the
 * generator has placed what it owes. Controller fields such as LevelTypeUse, LevelTypeQuickSave
 * and levelWinningStreak steer the draw, so they are set before the level is entered.
 */
#include <gtest/gtest.h>

#include "art/pieces.h"
#include "game/level/goals/goal_flier.h"
#include "game/level/pieces/donut.h"
#include "game/level/pieces/obstacles.h"
#include "game/level/setup/generator.h"
#include "game/map/offers/booster_video.h"
#include "support/test_level.h"

namespace pb {
namespace {

using Shares = std::map<int, double>;

// The amounts are shares of all draws, not of the draws of their own kind. The donut amounts
// therefore add up to the share of donut levels: 1/24 + 1/12 + 1/24 = 1/6.
struct Odds {
  Shares types;
  Shares moves;
  std::map<LevelKind, Shares> amounts;
};

Odds measureOdds(int levelReached, int streak) {
  constexpr int kDraws = 6000;
  TestLevel game;
  game.enterLevel(levelReached);
  game.controller().levelWinningStreak = streak;
  Odds odds;
  for (int i = 0; i < kDraws; ++i) {
    // Cleared before each draw, because the generator sets it when it draws a type and would then
    // reuse the stored one, giving 6000 equal results.
    game.controller().LevelTypeUse = false;
    const GoalSpieler& generator = game.world().create<GoalSpieler>();
    odds.types[static_cast<int>(generator.LevelType)] += 1.0 / kDraws;
    odds.moves[game.level().Moves] += 1.0 / kDraws;
    odds.amounts[generator.LevelType][generator.placementsLeft] += 1.0 / kDraws;
  }
  return odds;
}

// The measured map is taken by value because operator[] inserts a zero for a value that was not
// drawn. The sizes are compared first, before such inserts can hide a missing or an extra value.
void expectShares(Shares measured, const Shares& expected) {
  EXPECT_EQ(measured.size(), expected.size());
  // With 6000 draws a share of 0.5 has a standard error of about 0.0065, so 0.02 leaves room for
  // about three of them.
  for (const auto& [value, share] : expected) EXPECT_NEAR(measured[value], share, 0.02) << value;
}

// A std::map is sorted by key, so its ends are the lowest and highest values drawn. The map must
// not be empty.
std::pair<int, int> rangeOf(const Shares& shares) { return {shares.begin()->first, shares.rbegin()->first}; }

TEST(Generator, FollowsTheOddsOfTypeMovesAndAmount) {
  Odds early = measureOdds(14, 0);
  expectShares(early.types, {{0, 0.25}, {1, 0.5}, {2, 0.25}});
  // These are the odds of rounding an even draw between 13 and 16: each end value catches half an
  // interval, each inner one a whole interval.
  expectShares(early.moves, {{13, 1 / 6.0}, {14, 1 / 3.0}, {15, 1 / 3.0}, {16, 1 / 6.0}});
  EXPECT_EQ(rangeOf(early.amounts[LevelKind::Honey]), std::pair(70, 90));
  EXPECT_EQ(rangeOf(early.amounts[LevelKind::Chocolate]), std::pair(50, 70));
  EXPECT_EQ(rangeOf(early.amounts[LevelKind::Biscuit]), std::pair(50, 70));

  Odds late = measureOdds(15, 4);
  expectShares(late.types, {{0, 1 / 6.0}, {1, 1 / 3.0}, {2, 1 / 3.0}, {3, 1 / 6.0}});
  expectShares(late.moves, {{11, 5 / 6.0}, {12, 1 / 6.0}});
  // Both ends are 2.4 times the early ones: 70 becomes 168 and 90 becomes 216.
  EXPECT_EQ(rangeOf(late.amounts[LevelKind::Honey]), std::pair(168, 216));
  expectShares(late.amounts[LevelKind::Donut], {{14, 1 / 24.0}, {17, 1 / 12.0}, {19, 1 / 24.0}});
}

TEST(Generator, FixedLevelsIgnoreTheStreakAndAGeneratedOneKeepsItsTypeUntilAWin) {
  TestLevel game;
  game.controller().LevelTypeUse = false;
  game.controller().levelWinningStreak = 9;
  game.enterLevel(5);
  game.step(5);
  EXPECT_EQ(game.level().Moves, 28);
  EXPECT_EQ(game.level().Goal2, 65);
  EXPECT_TRUE(game.the<GoalSpieler>().Conducted);
  EXPECT_FALSE(game.controller().LevelTypeUse);

  game.enterLevel(6);
  const LevelKind drawn = game.the<GoalSpieler>().LevelType;
  // No level is won between these entries, so the type drawn at level 6 has to last. With fresh
  // draws at the early odds, seven matches in a row would come up about once in 250 runs.
  for (int level = 7; level < 14; ++level) {
    game.enterLevel(level);
    EXPECT_EQ(game.the<GoalSpieler>().LevelType, drawn);
  }
}

TEST(Generator, ALevelStartedWithNoStoredTypeHasNoGoalAndIsWonAtItsFirstCheck) {
  TestLevel game;
  game.enterLevel(30);
  EXPECT_EQ(game.the<GoalSpieler>().LevelType, LevelKind::None);
  EXPECT_EQ(game.stepUntilTurn(TurnState::Won), 10);
  EXPECT_EQ(game.level().Draw_Elements, 0);
}

TEST(Generator, PutsExactlyTheAmountOnTheBoardAndTheTopBarFollows) {
  for (const LevelKind kind : kObstacleGoals) {
    TestLevel game;
    game.controller().LevelTypeQuickSave = kind;
    game.enterLevel(20);
    const int amount = game.the<GoalSpieler>().placementsLeft;
    const int steps = game.stepUntil([&] { return game.the<GoalSpieler>().Conducted; });
    if (kind != LevelKind::Donut) {
      // After four steps of opening, one placement is made per step. Donuts are left out because
      // they go only into the top three rows and may have to wait for room.
      EXPECT_EQ(steps, 4 + amount);
    }

    // One kind is placed per level, so the terms of the other kinds add nothing. An obstacle
    // counts with its hp: a chocolate of three layers took three placements.
    int placed = game.turn().TotalHoney + game.turn().donutsLeft;
    for (const Obstacle& obstacle : game.world().all<Obstacle>()) placed += obstacle.hp;
    for (const Donut& donut : game.world().all<Donut>()) EXPECT_LE(donut.cell.row, 2);
    EXPECT_EQ(placed, amount);
    EXPECT_EQ(game.level().spr1, iconOf(kind));
    // For obstacles the top bar counts pieces, not layers, so the goal can be lower than the
    // amount placed.
    EXPECT_EQ(game.level().Goal1, game.has<Obstacle>() ? game.count<Obstacle>() : amount);
    EXPECT_EQ(game.controller().Quest1Lv, 0);
    EXPECT_EQ(game.controller().DonutsTutorials, kind != LevelKind::Donut);
    game.expectSoundBoard();
  }
}

TEST(Board, TheFirstBoardDrawsFiveColoursAndLeavesTheOuterRowAndColumnEmpty) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    TestLevel game(TestGame::Options{.seed = seed});
    game.enterLevel(TestLevel::kPlainLevel);
    game.step(3);
    std::set<CandyColour> drawn;
    for (const blockPar& piece : game.world().all<blockPar>())
      drawn.insert(static_cast<CandyColour>(piece.CurrentColor));
    EXPECT_EQ(game.count<blockPar>(), 64);
    EXPECT_EQ(drawn.size(), 5U);
    // The sixth colour of the palette is held back from the first board, whatever the seed.
    EXPECT_FALSE(drawn.contains(game.level().CandyColor[5]));
    EXPECT_EQ(game.level().Colors, 3);
    for (int i = 0; i < kGridSize; ++i) {
      // The grid has one more row and column than the board, so index kBoardSize is valid to ask
      // for but must hold neither tile nor piece.
      for (const Cell outer : {Cell{kBoardSize, i}, Cell{i, kBoardSize}}) {
        EXPECT_FALSE(game.level().tileAt(outer));
        EXPECT_FALSE(game.level().pieceAt(outer));
      }
    }
  }
}

TEST(Board, TheBoosterVideoOfferStandsFromTheSeventhLevelReached) {
  for (const int reached : {6, 7}) {
    TestLevel game;
    game.controller().lv_passed = reached;
    game.enterLevel(TestLevel::kPlainLevel);
    EXPECT_EQ(game.has<inGameBoosterAdButton>(), reached >= 7) << reached;
  }
}

TEST(Goals, OrangeComesBeforePinkAndTheFirstIconOwnsTheFirstCount) {
  Goals goals;
  goals.ColorGoal1 = CandyColour::Pink;
  goals.ColorGoal2 = CandyColour::Orange;
  goals.ColorGoal1Count = goals.ColorGoal2Count = 1;
  goals.scr_drawElements({});
  EXPECT_EQ(goals.spr2, SpriteId(spr_pinkBlock));
  // The icons follow a fixed colour order, but the counts stay where they were. Orange, entered as
  // the second goal, takes the first icon and so uses up ColorGoal1Count. At zero a further orange
  // is refused, and pink's count is untouched.
  EXPECT_TRUE(goals.countCandy(spr_orangeBlock));
  EXPECT_FALSE(goals.countCandy(spr_orangeBlock));
  EXPECT_EQ(goals.ColorGoal1Count, 0);
  EXPECT_EQ(goals.ColorGoal2Count, 1);
}

TEST(Goals, TheNumberChangesWhenTheFlyingIconLandsOnItsGoal) {
  TestLevel game(Rows{"1"});
  game.piece({0, 0}).hit(HitChannel::Strike);
  Vec2 lastSeen;
  // The count is read in each frame of the flight, and the last position is kept because the icon
  // no longer exists once the number has changed.
  while (game.has<goalCollect>()) {
    EXPECT_EQ(game.level().Goal2, 70);
    lastSeen = game.the<goalCollect>().position();
    game.step();
  }
  EXPECT_EQ(game.level().Goal2, 69);
  EXPECT_LT(distance(lastSeen, {636, 67}), 10);
}

}  // namespace
}  // namespace pb
