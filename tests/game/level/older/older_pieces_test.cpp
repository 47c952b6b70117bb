/*
 * Covers older rules and pieces that stand beside the live ones: wild candies, the casino box,
 * tapping to match, a second search for groups, two refills, the steps in difficulty, the star
 * slots and a player that taps by itself. Each test builds a tiny board, calls one script or
 * object directly and compares the picture or the counters. Scripts that start a turn are followed
 * until it waits again before the next board is laid.
 */
#include <gtest/gtest.h>

#include "game/effects/actor.h"
#include "game/level/board/cascade.h"
#include "game/level/older/auto_player.h"
#include "game/level/older/casino_pieces.h"
#include "game/level/older/match_code.h"
#include "game/level/older/refills.h"
#include "game/level/older/star_slots.h"
#include "game/level/pieces/booster.h"
#include "game/level_screens/gold/older/coin_fliers.h"
#include "sounds.h"
#include "support/test_level.h"

namespace pb {
namespace {

// The wild piece brings the three zeros to the four a group needs, but the goal falls by three
// only.
TEST(WildCandy, CompletesAGroupButCountsForNoGoal) {
  TestLevel game({"000w1"});
  EXPECT_TRUE(scr_cascadeCode(game.world()));
  EXPECT_EQ(game.rows(), Rows{"....1"});
  EXPECT_EQ(game.level().ColorGoal1Count, 70 - 3);
}

// Two hits one step apart cost the box one level and give one coin between them. The snowball that
// follows removes it, though not at once: after four steps the box still stands, after nine it is
// gone.
TEST(CasinoBox, LosesALevelAndACoinToEachBurstOfHits) {
  TestLevel game({"x"});
  CasinoBlock& box = game.the<CasinoBlock>();
  box.hit(HitChannel::Rocket);
  game.step();
  box.hit(HitChannel::Pop);
  game.step(2);
  EXPECT_EQ(box.hp, 1);
  EXPECT_EQ(game.count<GoldCollect>(), 1);

  box.hit(HitChannel::Snowball);
  game.step(4);
  EXPECT_EQ(game.rows(), Rows{"x"});
  game.step(5);
  EXPECT_EQ(game.rows(), Rows{"."});
  EXPECT_EQ(game.timesPlayed(snd_snowHit), 1);
}

TEST(Cages, EachCascadePassMayTakeOne) {
  TestLevel game({"0000", "0###", "0000"});
  game.piece({0, 1}).Caged = 2;
  game.piece({0, 2}).Caged = 1;
  scr_cascadeCode(game.world());
  EXPECT_EQ(game.piece({0, 1}).Caged, 1);
  // With its corner uncaged, the bottom row makes a group of four for the second pass, which takes
  // the other layer from the cage between the rows.
  game.piece({0, 2}).Caged = 0;
  scr_cascadeCode(game.world());
  EXPECT_EQ(game.piece({0, 1}).Caged, 0);
}

// Four popped candies leave nothing, and the obstacle beneath them goes too. With the wild piece
// the second group has five, and the tapped candy stays. In the third case the tapped candy is
// alone and pops all the same.
TEST(TapToMatch, PopsTheGroupAndLeavesTheTappedCandyOfALargeOne) {
  const std::pair<Rows, Rows> cases[]{
      {{"0000", "1c12"}, {"....", "1.12"}},
      {{"0000", "w212"}, {"0...", ".212"}},
      {{"0120", "1201"}, {".120", "1201"}},
  };
  TestLevel game(Rows{});
  for (const auto& [before, after] : cases) {
    game.lay(before);
    scr_mainMatchCode(game.world(), {0, 0});
    EXPECT_EQ(game.turn().State, TurnState::DestroyCandies);
    game.step(3);
    EXPECT_EQ(game.rows(), after);
    // The turn must come to rest before the next board is laid, or the refill of this one would
    // run into it.
    game.stepUntilTurn(TurnState::Wait);
  }
}

TEST(SecondGroupSearch, FlagsGroupsOfFourByTheirAnchorsPlace) {
  TestLevel game({"0111", "0w.2", "2.23"});
  game.piece({0, 1}).Caged = 1;
  // The result is false although a group is found, and true further down for a group of three. The
  // group itself, three ones and the wild piece, is noted by flag 10 and by a count of 4 on its
  // anchor at {1, 0}.
  EXPECT_FALSE(scr_cascadeCodeN(game.world()));
  EXPECT_EQ(game.turn().matchTally.cascadesThatFillReq, std::bitset<501>().set(10));
  EXPECT_EQ(game.piece({1, 0}).marks.CandiesForBoosterHold, 4);

  game.turn().readFlaggedGroupsIn(1);
  game.step(5);
  // Reading the flags pops nothing: all ten pieces are still there, and those with a gap below
  // have merely fallen.
  EXPECT_EQ(game.rows(), (Rows{"0..1", "0112", "2w23"}));
  game.stepUntilTurn(TurnState::Wait);
  game.lay({"000"});
  EXPECT_TRUE(scr_cascadeCodeN(game.world()));
}

// Above the 2 comes a 1, and past the hole a 0 with a 1 on top. In column 1 the cells under the
// resting 0 stay empty, since the new candies stop above it.
TEST(OlderRefills, EachNewCandyDiffersFromTheOneBelow) {
  TestLevel game({"..", ".0", "#.", "..", "2"});
  scr_tazzoRespawning(game.world());
  game.step(10);
  EXPECT_EQ(game.rows(), (Rows{"11", "00", "#.", "1.", "2"}));
  game.expectSoundBoard();
}

TEST(OlderRefills, AboutOneInFourteenIsWildFromLevelSevenAndRisingRowsFillFromBelow) {
  TestLevel game({"."});
  const auto wildsIn1400 = [&](int level) {
    game.controller().idd = level;
    int wilds = 0;
    for (int i = 0; i < 1400; ++i) {
      scr_SpawnArtCandiesOLD(game.world(), {0, 0});
      wilds += game.piece({0, 0}).isWild();
      // Each candy leaves at once so that the cell is free for the next one.
      game.piece({0, 0}).leaveBoard();
    }
    return wilds;
  };
  EXPECT_EQ(wildsIn1400(6), 0);
  // One in fourteen of 1400 is 100, with a standard deviation of nearly 10, so the tolerance spans
  // about three of them.
  EXPECT_NEAR(wildsIn1400(7), 100, 30);

  // From row 0 on all rows rise, so the candy starts 30 below its place instead of above it.
  game.turn().GravityRow = 0;
  scr_SpawnArtCandiesOLD(game.world(), {0, 0});
  EXPECT_EQ(game.piece({0, 0}).y, game.level().YStart + 30);
  game.step(10);
  game.expectSoundBoard();
}

TEST(DifficultyStep, AddsAColourOnceAtEachThreshold) {
  TestLevel game(Rows{});
  // Colours are added at 77 and at 14. The calls with 15 and 0 show that a threshold already
  // passed does not add another.
  for (const auto& [goalsLeft, colours] : {std::pair{78, 3}, {77, 4}, {15, 4}, {14, 5}, {0, 5}}) {
    game.turn().GoalsRightNow = goalsLeft;
    scr_DifficultyChange(game.world());
    EXPECT_EQ(game.level().Colors, colours) << goalsLeft;
  }
}

TEST(StarSlots, BurstOnceEachInTurn) {
  TestLevel game(Rows{});
  StarSlots stars;
  for (int step = 0; step < 16; ++step) stars.scr_GoalStep(game.level());
  EXPECT_EQ(game.timesPlayed(snd_winningMessagePop), 1);
  for (int step = 0; step < 200; ++step) stars.scr_GoalStep(game.level());
  std::vector<double> pitches;
  for (const auto& [sound, pitch] : game.platform.pitchedSounds) {
    if (sound == snd_winningMessagePop.name) pitches.push_back(pitch);
  }
  // Eleven bursts in all, 1.25 twice, and none repeated although the loop runs on long after the
  // last.
  EXPECT_EQ(pitches, (std::vector{1.05, 1.1, 1.15, 1.2, 1.25, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5}));
}

TEST(AutoPlayer, TapsOneFreeBoosterATurn) {
  TestLevel game({"B###B###B"});
  // The piece and the turn's count of caged boosters are set together so that they agree.
  game.piece({8, 0}).Caged = game.turn().CagedBoosters = 1;
  const int moves = game.level().Moves;
  game.world().create<autoBot>();
  EXPECT_GE(game.stepUntilTurn(TurnState::Exploding), 90);
  EXPECT_EQ(game.count<boosterParent>(), 2);
  game.stepUntilTurn(TurnState::Wait);
  EXPECT_GE(game.stepUntilTurn(TurnState::Exploding), 30);
  game.step(600);
  // Two moves for two free boosters: 600 further steps do not make the player tap the caged one.
  EXPECT_EQ(game.level().Moves, moves - 2);
  EXPECT_EQ(game.piece({8, 0}).Caged, 1);
}

}  // namespace
}  // namespace pb
