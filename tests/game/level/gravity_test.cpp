/*
 * Lays boards as pictures, lets pieces fall, rise or refill, and compares the picture once they
 * have landed. A piece on the move stands in no cell, so each test has to step the game between a
 * motion and the check of its result. The last two tests leave motion aside: one measures the odds
 * of the refill colours, the other the counting used by the laying scripts.
 */
#include "game/level/board/gravity.h"

#include <gtest/gtest.h>

#include "game/level/board/laying.h"
#include "support/test_level.h"

namespace pb {
namespace {

/// Every new candy is orange, which no board here starts with.
void refillWithOrange(TestLevel& game) {
  // With all entries alike, the random draw can give only one colour, and the refilled board can
  // be written down exactly.
  game.level().CandyColor.fill(CandyColour::Orange);
  scr_normalRespawning(game.world());
  game.step(3);
}

// In column 3 the 1 falls through both holes to the bottom row and the 0 stops above them. In
// column 1 the c stays put, so the 0 rests on it while the 2 below falls on its own. The caged
// piece in column 5 holds its place in the same way, but b and d fall like candies.
TEST(Gravity, PacksEachColumnPastHolesAndDownToBlockers) {
  TestLevel game(Rows{
      "00b0.0",
      "1.d1..",
      ".c.#.1",
      ".2.#..",
      "2.3..2",
  });
  game.piece({5, 2}).Caged = 1;
  scr_normalGravityMotion(game.world());
  EXPECT_EQ(game.level().pieceAt({0, 3}), nullptr) << "a falling piece stands in no cell";
  game.step(3);
  EXPECT_EQ(game.rows(), (Rows{
                             "......",
                             ".0.0.0",
                             "0cb#.1",
                             "1.d#..",
                             "2231.2",
                         }));

  // New candies come from above, so the cells under the c in column 1 and under the caged piece in
  // column 5 stay empty.
  refillWithOrange(game);
  EXPECT_EQ(game.rows(), (Rows{
                             "555555",
                             "505050",
                             "0cb#51",
                             "1.d#5.",
                             "223152",
                         }));
  game.expectSoundBoard();
}

TEST(Gravity, RisingRowsPackUpwardAndFillFromBelow) {
  TestLevel game(Rows{"0", ".", ".", ".", "1", ".", "2", "."});
  // Rows from 3 on rise: the 1 and the 2 pack up to rows 3 and 4, while the 0 falls to row 2, the
  // last of the falling rows.
  game.turn().GravityRow = 3;
  scr_normalGravityMotion(game.world());
  scr_reverseGravityMotion(game.world());
  game.step(3);
  refillWithOrange(game);
  EXPECT_EQ(game.rows(), (Rows{"5", "5", "0", "1", "2", "5", "5", "5"}));
  game.expectSoundBoard();
}

TEST(Gravity, APassWhilePiecesAreStillFallingGivesNoCellOutTwice) {
  // The upper piece falls four cells in one stride; the lower one needs two strides for its three.
  TestLevel game(Rows{"0", ".", "1", ".", ".", "."});
  scr_normalGravityMotion(game.world());
  game.step(2);
  // This pass comes while the lower piece is still on its way to row 5. If it took that cell for
  // free, both pieces would end up there.
  scr_normalGravityMotion(game.world());
  game.step(4);
  EXPECT_EQ(game.rows(), (Rows{".", ".", ".", ".", "0", "1"}));
  game.expectSoundBoard();
}

TEST(Gravity, ANewCandyLandsInThreeStepsAndBouncesForTwelve) {
  TestLevel game(Rows{"."});
  scr_normalRespawning(game.world());
  const blockPar& candy = game.piece({0, 0});
  // The candy starts 300 above its resting place at 253 and is still 90 short after two steps.
  EXPECT_EQ(candy.y, 253 - 300);
  game.step(2);
  EXPECT_DOUBLE_EQ(candy.y, 253 - 90);
  game.step();
  EXPECT_EQ(candy.y, 253);
  EXPECT_EQ(candy.State, PieceState::Wait);
  game.step();
  EXPECT_DOUBLE_EQ(candy.drawY, 6.2);
  // One step of the bounce has been run already, which makes twelve with these eleven.
  EXPECT_EQ(game.stepUntil([&] { return !candy.inTimeLine(); }), 11);
  EXPECT_EQ(candy.drawY, 0);
  EXPECT_EQ(candy.drawYBonus, 0);
}

TEST(Gravity, RefillsFavourTheTwoGoalColours) {
  TestLevel game(Rows{"."});
  std::map<CandyColour, double> share;
  // Four colours are drawn with weights 1, 2, 2 and 1, the last two never. For a share of a third,
  // 12,000 draws have a standard deviation of about 0.0043, so the tolerance of 0.015 is some
  // three and a half of them.
  for (int i = 0; i < 12'000; ++i) share[game.level().drawColour(game.world().random())] += 1 / 12'000.0;
  const std::array expected{1 / 6.0, 1 / 3.0, 1 / 3.0, 1 / 6.0, 0.0, 0.0};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(share[game.level().CandyColor[i]], expected[i], 0.015);
  EXPECT_EQ(game.level().ColorGoal1, game.level().CandyColor[1]);
  EXPECT_EQ(game.level().ColorGoal2, game.level().CandyColor[2]);
}

TEST(Laying, CountsColumnsAndRowsFromOne) {
  TestLevel game(Rows{});
  game.level().CandyColor.fill(CandyColour::Red);
  // Three columns from the second and two rows from the first make six pieces. The next call
  // removes the last two of the second row, and the solo block adds one in the third, which leaves
  // five.
  scr_simpleColumnRow(game.world(), 2, 1, 3, 2);
  scr_DestroyColumnRow(game.world(), 3, 2, 2, 1);
  scr_soloBlock(game.world(), 1, 3);
  EXPECT_EQ(game.rows(), (Rows{"#000", "#0", "0"}));
  EXPECT_EQ(game.count<blockPar>(), 5);
}

}  // namespace
}  // namespace pb
