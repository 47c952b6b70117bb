/*
 * Calls scr_cascadeCode() directly on small boards and checks what one pass does: which groups
 * pop, what honey, goals, obstacles and cages lose, and how passes that follow in the same turn
 * grow faster. Goals and honey change within the call, while hops and the layers lost beside a pop
 * are read two steps later.
 */
#include "game/level/board/cascade.h"

#include <gtest/gtest.h>

#include "game/effects/emitters/booster_birth.h"
#include "game/effects/screen_shake.h"
#include "game/level/goals/combo_counter.h"
#include "game/level/pieces/obstacles.h"
#include "sounds.h"
#include "support/test_level.h"

namespace pb {
namespace {

// Cells connect by their sides, so the chequered board stays. The hole in 00#00 parts two pairs,
// and neither donuts nor obstacles form groups. No group here exceeds six, as seven would leave a
// booster behind.
TEST(Cascade, PopsEveryConnectedGroupOfFourOrMore) {
  const std::pair<Rows, Rows> cases[]{
      {{"0001"}, {"0001"}},
      {{"0101", "1010"}, {"0101", "1010"}},
      {{"00001"}, {"....1"}},
      {{"000", "102"}, {"...", "1.2"}},
      {{"0011", "0011"}, {"....", "...."}},
      {{"120", "000"}, {"12.", "..."}},
      {{"000", "000"}, {"...", "..."}},
      {{"00#00"}, {"00#00"}},
      {{"dddd", "bbbb"}, {"dddd", "bbbb"}},
  };
  TestLevel game(Rows{});
  for (const auto& [before, after] : cases) {
    game.lay(before);
    // The pass must report a pop exactly when the picture is expected to change.
    EXPECT_EQ(scr_cascadeCode(game.world()), before != after);
    EXPECT_EQ(game.rows(), after);
  }
}

TEST(Cascade, APopTakesHoneyCountsItsGoalAndLiftsThePiecesAbove) {
  TestLevel game(Rows{"2", "3", "1111"});
  game.tile({0, 2}).addHoney(2);
  game.level().ColorGoal2Count = 3;
  scr_cascadeCode(game.world());
  EXPECT_EQ(game.turn().TotalHoney, 1);
  EXPECT_EQ(game.level().ColorGoal1Count, 70);
  // Four pieces pop against a goal of 3, and the count stops at zero. The tile under one of them
  // goes from two layers of honey to one.
  EXPECT_EQ(game.level().ColorGoal2Count, 0);
  EXPECT_EQ(game.turn().lickerCandies, 4);
  game.step(2);
  // Negative is upward. The piece next to the pop rises 12.75 and the one above it a quarter more.
  EXPECT_DOUBLE_EQ(game.piece({0, 1}).drawY, -12.75);
  EXPECT_DOUBLE_EQ(game.piece({0, 0}).drawY, -13);
}

TEST(Cascade, TheAnchorOfALargeGroupKeepsItsHoneyAndDrawsTheOthersIn) {
  // The honey lies under the anchor at {0, 0}, so a total still at 1 shows that its tile was
  // spared. The anchor counts for the goal all the same: seven candies take 70 to 63.
  for (const auto& [size, ghosts] : {std::pair{7, 1}, {8, 8}}) {
    TestLevel game(Rows{std::string(size, '0')});
    game.tile({0, 0}).addHoney();
    scr_cascadeCode(game.world());
    EXPECT_EQ(game.turn().TotalHoney, 1);
    EXPECT_EQ(game.level().ColorGoal1Count, 70 - size);
    EXPECT_EQ(game.count<boosterComb>(), ghosts);
  }
}

// The chocolate touches two popped cells, {1, 0} and {0, 1}, yet goes only from 3 to 2. The caged
// piece likewise loses one layer and stays on the board.
TEST(Cascade, PopsBesideAnObstacleOrACageTakeOneLayerBetweenThem) {
  TestLevel game(Rows{"c00", "000", "b01"});
  game.the<Chocolate>().hp = 3;
  game.piece({2, 0}).Caged = 2;
  scr_cascadeCode(game.world());
  game.step(2);
  EXPECT_EQ(game.rows(), (Rows{"c.0", "...", "..1"}));
  EXPECT_EQ(game.the<Chocolate>().hp, 2);
  EXPECT_EQ(game.piece({2, 0}).Caged, 1);
}

TEST(Cascade, EachPassOfATurnIsFasterAndSoundsHigher) {
  TestLevel game(Rows{});
  // The refill delay drops by 4 a pass down to 5, and the fall speed rises by 0.5 up to 4.
  const std::pair<int, double> paces[]{{13, 1.9}, {9, 2.4}, {5, 2.9}, {5, 3.4}, {5, 3.9}, {5, 4},
                                       {5, 4},    {5, 4},   {5, 4},   {5, 4},   {5, 4},   {5, 4}};
  for (const auto& [refillDelay, fallSpeed] : paces) {
    game.lay({"2222", "3333"});
    // The shake is cleared before each pass, so the value read after the loop belongs to the last
    // pass alone: 2 for each of its two groups and 5.5 more.
    game.the<harlemShake>().Shake = 0;
    scr_cascadeCode(game.world());
    EXPECT_EQ(game.turn().RespawnSpeed, refillDelay);
    EXPECT_DOUBLE_EQ(game.turn().candySpeed, fallSpeed);
  }
  EXPECT_EQ(game.the<harlemShake>().Shake, 2 + 2 + 5.5);
  EXPECT_EQ(game.timesPlayed(snd_mainRock), 12);
  EXPECT_EQ(game.timesPlayed(snd_casinoFall1), 1);
  EXPECT_EQ(game.timesPlayed(snd_casinoFall10), 2);
  EXPECT_EQ(game.the<comboCounter>().CurrentCombo, 13);
}

// The 5.5 that a pass adds to the shake goes with the sound. The refill delay reads 13, as after a
// first pass with sound on.
TEST(Cascade, WithSoundOffOnlyTheGroupsShake) {
  TestLevel game(Rows{"2222"});
  game.controller().Aud = false;
  scr_cascadeCode(game.world());
  EXPECT_EQ(game.the<harlemShake>().Shake, 2);
  EXPECT_EQ(game.turn().megaColumnSound, 0);
  EXPECT_EQ(game.turn().RespawnSpeed, 13);
}

}  // namespace
}  // namespace pb
