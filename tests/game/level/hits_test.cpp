/*
 * Sends hits at single pieces, squares and lines and checks what each channel removes, takes in
 * honey and counts for the goal, then how the pieces around are pushed. Pushes are read through
 * leanings(), which turns each piece's drawing offset into a mark and so needs at least one step
 * after the hit. The last test covers the picker that hands out targets.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/effects/screen_shake.h"
#include "game/level/hits/hit.h"
#include "game/level/hits/targets.h"
#include "game/level/hits/wobble.h"
#include "support/test_level.h"

namespace pb {
namespace {

constexpr CandyColour kCloud = CandyColour::Blue;

/// Which way each piece's picture has moved.
Rows leanings(TestLevel& game) {
  Rows text = game.rows();
  for (const blockPar& piece : game.world().all<blockPar>()) {
    const char upOrDown = piece.drawY < 0 ? '^' : piece.drawY > 0 ? 'v' : '.';
    // A sideways shift is shown in preference to one up or down, so a piece moved both ways
    // appears as < or >.
    text[piece.cell.row][piece.cell.column] = piece.drawX < 0 ? '<' : piece.drawX > 0 ? '>' : upOrDown;
  }
  return text;
}

TEST(Hits, EachChannelTakesItsShareOfHoneyAndCountsTheGoal) {
  struct Case {
    HitChannel channel;
    int cages;
    int honeyTaken;
    int counted;
  };
  // The piece goes in all six cases, caged or not; only honey and goal differ. An uncaged Pop
  // takes honey from 5 to 3 and the goal from 10 to 9, while a Pop on a caged piece changes
  // neither.
  TestLevel game(Rows{});
  for (const Case& test : std::initializer_list<Case>{
           {HitChannel::Strike, 0, 1, 1},
           {HitChannel::Frostfire, 0, 1, 1},
           {HitChannel::Pop, 0, 2, 1},
           {HitChannel::Rocket, 1, 0, 1},
           {HitChannel::Pop, 1, 0, 0},
           {HitChannel::Butterfly, 1, 1, 1},
       }) {
    game.lay({"0"});
    game.level().ColorGoal1Count = 10;
    // Five layers are more than any channel takes, so the amount taken is never cut short.
    game.tile({0, 0}).addHoney(5);
    game.piece({0, 0}).Caged = test.cages;
    EXPECT_TRUE(hitCell(game.world(), {0, 0}, test.channel, kCloud));
    EXPECT_EQ(game.rows(), Rows{"."});
    EXPECT_EQ(game.turn().TotalHoney, 5 - test.honeyTaken);
    EXPECT_EQ(game.level().ColorGoal1Count, 10 - test.counted);
  }
}

TEST(Hits, ASquareSparesDonutsAndCloudsOnlyTheBoard) {
  TestLevel game(Rows{"d.2", "2#2"});
  game.tile({1, 0}).addHoney();
  // The square reaches four cells of the board. The donut stays, the empty cell still loses its
  // honey and the 2 goes. Three clouds appear, as the hole gets none.
  hitSquare(game.world(), {0, 0}, 1, HitChannel::Strike, kCloud);
  EXPECT_EQ(game.rows(), (Rows{"d.2", ".#2"}));
  EXPECT_EQ(game.turn().TotalHoney, 0);
  EXPECT_EQ(game.world().particles().count(fxOf(game.world()).blueColorCloudP), 3);
}

TEST(Hits, ARocketSweepsBothWaysAndHitsItsOwnCellTwice) {
  TestLevel game(Rows{"2222", "2222", "2.22", "2222"});
  game.tile({1, 2}).addHoney(3);
  // At distance 0 both directions meet in the starting cell, which therefore loses two of its
  // three layers of honey. Distance 1 clears the cells on either side, and the rows above and
  // below lean away from the line.
  for (int distance = 0; distance <= 1; ++distance)
    sweepLine(game.world(), {1, 2}, Axis::Row, distance, kCloud);
  EXPECT_EQ(game.rows(), (Rows{"2222", "2222", "...2", "2222"}));
  EXPECT_EQ(game.turn().TotalHoney, 1);
  EXPECT_DOUBLE_EQ(game.the<harlemShake>().Shake, 1.7);
  game.step();
  EXPECT_EQ(leanings(game), (Rows{"^^^.", "....", "....", "vvv."}));
}

TEST(Hits, OnceTheLevelIsDecidedAPopLeavesTheCandy) {
  // Of the two pieces, the touched one stays once the outcome is set, while PlainPop still removes
  // its own.
  TestLevel game(Rows{"00"});
  game.turn().MegaState = LevelOutcome::Lost;
  game.piece({0, 0}).touchedByTrain();
  game.piece({1, 0}).hit(HitChannel::PlainPop);
  EXPECT_EQ(game.rows(), Rows{"0."});
}

TEST(Hits, ASnowballActsOnlyWhenItLands) {
  TestLevel game(Rows{"222", "202", "22b"});
  // The first Snowball hit on a piece changes nothing on the board. The second, further down,
  // removes the piece and pushes its neighbours away.
  for (const Cell cell : {Cell{1, 1}, {2, 2}}) game.piece(cell).hit(HitChannel::Snowball);
  game.step(2);
  EXPECT_EQ(game.rows(), (Rows{"222", "202", "22b"}));

  game.piece({1, 1}).hit(HitChannel::Snowball);
  game.step();
  EXPECT_EQ(leanings(game), (Rows{".^.", "<.>", ".v."}));
  game.piece({2, 2}).hit(HitChannel::Snowball);
  game.step(2);
  EXPECT_EQ(game.rows(), (Rows{"222", "2.2", "22."}));
  // Only the 0 counts for the goal; the obstacle removed after it does not.
  EXPECT_EQ(game.level().ColorGoal1Count, 69);
}

// The three by three cells around column 2, row 3 stay still and the ring around them leans
// outward. Three pieces in row 0, one row beyond the ring, move as well.
TEST(Wobble, TheRingSparesTheSquareInsideItAndIsOverInFiveSteps) {
  TestLevel game(Rows(7, "222222"));
  wobbleRing(game.world(), {2, 3});
  game.step();
  EXPECT_EQ(leanings(game), (Rows{
                                ".^^^..",
                                "<^^^>.",
                                "<...>.",
                                "<...>.",
                                "<...>.",
                                "<vvv>.",
                                "......",
                            }));
  // A second call while the first still runs does not prolong it: four more steps bring the pieces
  // to rest, five in all.
  wobbleRing(game.world(), {2, 3});
  game.step(4);
  EXPECT_EQ(leanings(game), Rows(7, "......"));
}

TEST(Wobble, HopsGrowUntilThePieceNextLands) {
  TestLevel game(Rows{"2"});
  blockPar& candy = game.piece({0, 0});
  // Each hop is a quarter higher than the last. Two steps bring the piece to the height compared,
  // and five more let the hop pass before the next one.
  for (const double height : {12.75, 13.0, 13.25}) {
    candy.hop(1);
    game.step(2);
    EXPECT_EQ(candy.drawY, -height);
    game.step(5);
  }
}

TEST(Targets, NoDonutAndNoCellTwiceUntilTheVolleyEnds) {
  TestLevel game(Rows{"0d.", "c#b"});
  TargetPicker picker;
  // A multiset keeps duplicates, so a cell picked twice would show in the comparison. The donut,
  // the empty cell and the hole must be missing from it.
  std::multiset<std::pair<int, int>> picked;
  while (const auto cell = picker.pick(game.world())) picked.emplace(cell->column, cell->row);
  EXPECT_EQ(picked, (std::multiset<std::pair<int, int>>{{0, 0}, {0, 1}, {2, 1}}));
  picker.clear();
  EXPECT_TRUE(picker.anyLeft(game.world()));
}

}  // namespace
}  // namespace pb
