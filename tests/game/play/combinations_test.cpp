/*
 * Tests what happens when a tapped booster has another beside it, and the mega boosters that a
 * right press places in the desktop build. A tap picks a partner and takes both off the board; a
 * connection object then runs its course before the blast itself starts, and most step counts
 * begin at that point. BoosterLevel wraps these stages, and its closing check waits for the
 * player's turn and makes sure that no effect, count or gap is left over. Exact step numbers guard
 * the timing, while the rows of text and the honey left show what was reached.
 */
#include "game/effects/screen_shake.h"
#include "game/play/boosters/boosters.h"
#include "game/play/boosters/older/bomb_combinations.h"
#include "game/play/boosters/older/cake_combination.h"
#include "game/play/boosters/older/mega_blasts.h"
#include "game/play/boosters/older/mega_boosters.h"
#include "game/play/boosters/older/rocket_combination.h"
#include "game/play/boosters/snowball.h"
#include "game/play/play_support.h"
#include "sounds.h"

namespace pb {
namespace {

// Far enough from the edges to have four neighbours and to hold a square of seven cells: columns
// and rows 0 to 6.
constexpr Cell kTapped{3, 3};

/// The still board with boosters in it: the tapped one, and then those left of, right of, above and below it.
Rows boardWith(std::string_view boosters) {
  Rows rows = kStillBoard;
  const Cell cells[]{kTapped, kTapped.left(), kTapped.right(), kTapped.above(), kTapped.below()};
  for (std::size_t i = 0; i < boosters.size(); ++i) {
    // A dash keeps the candy that is there. "BB-B" puts bombs on the tapped cell, left of it and
    // above it, and leaves the right one alone.
    if (boosters[i] != '-') rows[cells[i].row][cells[i].column] = boosters[i];
  }
  return rows;
}

class BoosterLevel : public EndlessLevel {
 public:
  using EndlessLevel::EndlessLevel;

  // The cast is to a reference, so a cell that holds another kind of piece throws std::bad_cast
  // and ends the test at the wrong assumption.
  template <class Booster = BoardBooster>
  Booster& booster(Cell cell) {
    return dynamic_cast<Booster&>(piece(cell));
  }

  /// Steps on to the combination's start.
  void combineAt(Cell cell) {
    // The connection exists as soon as the tap returns. Waiting for it to go is what makes later
    // step counts start at the blast.
    booster(cell).tap();
    stepUntilGone<boosterConnection>();
  }

  void placeMega(char kindKey, Cell cell) {
    // The key chooses the kind and the right press places it. After the three steps the mega
    // booster is on the board and armed, which the tests below rely on.
    key(kindKey);
    world().input({.kind = InputEvent::Kind::RightPress, .position = level().centreOf(cell)});
    step(3);
  }

  void expectBoardHandedBack() {
    // The checks hold only once the turn is back with the player; before that, snowballs, gaps and
    // armed boosters are normal.
    stepUntilTurn(TurnState::Wait);
    EXPECT_FALSE((world().exists<CakeBlast, snowBall, LineBlast, boosterConnection>()));
    EXPECT_FALSE(turn().discoParty || turn().isSettling());
    EXPECT_EQ(turn().TriggeredBoosters, 0);
    EXPECT_EQ(gaps(), 0);
    expectSoundBoard();
  }
};

/// The desktop build, in which a right press places a mega booster.
const TestGame::Options kTestBuild{.profile = Profile::Desktop};

TEST(Combinations, AllNinePairingsCostAMoveAndHandTheBoardBack) {
  // The first letter is the tapped booster, the second its left neighbour. The order does not
  // change the result: RB and BR give the same type, as does every pairing with a K.
  const std::pair<std::string_view, std::string_view> pairings[]{
      {"RR", "RocketRocket"}, {"RB", "bombRocket"},  {"RK", "cakePresent"},
      {"BR", "bombRocket"},   {"BB", "megaBomb"},    {"BK", "cakePresent"},
      {"KR", "cakePresent"},  {"KB", "cakePresent"}, {"KK", "cakePresent"}};
  for (const auto& [boosters, expected] : pairings) {
    SCOPED_TRACE(boosters);
    Rows rows = boardWith(boosters);
    // Two cells to the right of the tapped one, so it is not a neighbour and cannot become the
    // partner.
    rows[3][5] = 'B';  // For the blast to set off.
    BoosterLevel game(rows);
    const int moves = game.level().Moves;
    game.booster(kTapped).tap();
    int made = 0;
    // Compares type names because the expected type differs from row to row. Exactly one may be
    // made, and by the tap itself, since no step has passed.
    for (const Instance& instance : game.world().everyone()) made += instance.type().name == expected;
    EXPECT_EQ(made, 1);
    // Both boosters leave the board with the tap.
    EXPECT_EQ(game.gaps(), 2);
    game.expectBoardHandedBack();
    EXPECT_EQ(game.level().Moves, moves - 1);
  }
}

TEST(Combinations, TakeTheStrongestNeighbourAndUseUpTheLesserOnes) {
  // Boosters, chosen partner, and how many boosters stay. Cakes beat bombs and bombs beat rockets;
  // on a tie the first of left, right, above and below wins. In "RBKK" the cake on the right is
  // taken and the bomb is used up, but the equal cake above stays. Spare rockets are used up even
  // when the partner is a rocket.
  const std::tuple<std::string_view, Cell, int> cases[]{{"RRR", kTapped.left(), 0},
                                                        {"BB-B", kTapped.left(), 1},
                                                        {"BR--B", kTapped.below(), 0},
                                                        {"RBKK", kTapped.right(), 1}};
  for (const auto& [boosters, partner, boostersLeft] : cases) {
    SCOPED_TRACE(boosters);
    BoosterLevel game(boardWith(boosters));
    game.booster(kTapped).tap();
    EXPECT_EQ(game.the<boosterConnection>().position(), game.level().centreOf(partner));
    EXPECT_EQ(game.count<boosterParent>(), boostersLeft);
  }
}

TEST(Combinations, PassOverArmedAndCagedNeighbours) {
  BoosterLevel game(boardWith("BRK"));
  // An armed rocket and a caged cake are both unfit as partners, so the bomb goes off alone and
  // the two stay on the board.
  game.booster(kTapped.left()).arm();
  game.booster(kTapped.right()).Caged = 1;
  game.booster(kTapped).tap();
  EXPECT_TRUE(game.has<HoneyBomb>());
  EXPECT_EQ(game.count<boosterParent>(), 2);
}

TEST(Combinations, TwoRocketsClearTheRowAndThenTheColumn) {
  BoosterLevel game({"0123", "2RR1", "0123"});
  game.tile({1, 1}).addHoney(5);
  game.combineAt({1, 1});
  // At step 25 the row is gone and the column still whole, which shows that the two are cleared
  // one after the other.
  game.step(25);
  EXPECT_EQ(game.rows(), (Rows{"0123", "....", "0123"}));
  EXPECT_EQ(game.stepUntilTurn(TurnState::MovingCandies), 39 - 25);
  // Four cells of the row and the two others of column 1.
  EXPECT_EQ(game.gaps(), 6);
  EXPECT_EQ(game.tile({1, 1}).HoneyStore, 1);
  game.stepUntil([&] { return !game.world().exists<tazzoRocketFW, rocketFireWork>(); });
  EXPECT_EQ(game.timesPlayed(snd_FWMuscle), 4 * 3);
  for (const auto& [sound, pitch] : game.platform.pitchedSounds) {
    if (sound == snd_FWMuscle.name) {
      EXPECT_DOUBLE_EQ(pitch, 1.1);
    }
  }
}

TEST(Combinations, ABombAndARocketClearABandAlongTheRocket) {
  const std::pair<Axis, Rows> bands[]{{Axis::Row, {".....", ".....", ".....", "23012"}},
                                      {Axis::Column, {"...30", "...12", "...30", "...12"}}};
  for (const auto& [axis, left] : bands) {
    BoosterLevel game({"01230", "2BR12", "01230", "23012"});
    for (const Cell cell : {Cell{1, 1}, Cell{0, 0}}) game.tile(cell).addHoney(3);
    // The rocket's direction decides the band, but the tapped bomb is its middle: with
    // Axis::Column, columns 0 to 2 go, although the rocket stands in column 2.
    game.booster<boosterRocket>({2, 1}).rot = axis;
    game.combineAt({1, 1});
    EXPECT_EQ(game.stepUntil([&] { return game.the<harlemShake>().Shake > 10; }), 22);
    EXPECT_EQ(game.stepUntilGone<bombRocket>(), 38 - 22);
    EXPECT_EQ(game.rows(), left);
    // The tapped cell loses two of its three layers, the corner only one.
    EXPECT_EQ(game.tile({1, 1}).HoneyStore, 1);
    EXPECT_EQ(game.tile({0, 0}).HoneyStore, 2);
  }
}

TEST(Combinations, TwoBombsClearSevenCellsSquareAndArmAThird) {
  BoosterLevel game(boardWith("BB-B"));
  game.combineAt(kTapped);
  game.stepUntilGone<megaBomb>();
  // The square has 49 cells, and the third bomb keeps its own: it is armed by the blast, not
  // removed.
  EXPECT_EQ(game.gaps(), 7 * 7 - 1);
  EXPECT_TRUE(game.booster(kTapped.above()).isArmed());
  game.expectBoardHandedBack();
}

// Every other blast adds to the shake; this one sets it.
TEST(Combinations, TwoBombsSetTheShakeRatherThanAddToIt) {
  BoosterLevel game(boardWith("BB"));
  game.combineAt(kTapped);
  const ParticleId ring = fxOf(game.world()).mainRingExplosionP;
  auto& shake = game.the<harlemShake>();
  while (game.world().particles().count(ring) == 0) {
    // Without this the loop would never end if the blast went by without its ring.
    ASSERT_TRUE(game.has<megaBomb>());
    // Kept at 30 up to the blast, so that adding to it would end far above 13.5 and only setting
    // it can pass.
    shake.Shake = 30;
    game.step();
  }
  EXPECT_GT(shake.Shake, 13);
  EXPECT_LE(shake.Shake, 13.5);
}

TEST(CakeCombinations, SetOffTheirBoostersInGrowingBatches) {
  // Running totals of the boosters armed so far. For rockets 3, 6, 10 means batches of 3, 3 and 4.
  const std::pair<char, std::vector<int>> ladders[]{{'R', {3, 6, 10, 14, 19, 24}},
                                                    {'B', {3, 7, 11, 16, 22, 27}}};
  for (const auto& [other, batches] : ladders) {
    // Four rows of eight are 32 cells. Two hold the pair, which leaves 30 pink candies to turn
    // into boosters.
    Rows rows(4, "44444444");
    rows[0].replace(0, 2, {other, 'K'});
    BoosterLevel game(rows);
    game.the<boosterDisco>().Color = CandyColour::Pink;
    game.combineAt({0, 0});
    game.stepUntil([&] { return game.count<boosterParent>() == 30; });
    // Ids run along the rows: columns 2 to 7 of row 0 get 1 to 6, so the first cell of row 1 gets
    // 7.
    EXPECT_EQ(game.booster({2, 0}).DetonationID, 1);
    EXPECT_EQ(game.booster({0, 1}).DetonationID, 7);
    EXPECT_EQ(game.booster({0, 1}).boosterID, other == 'R' ? BoosterKind::Rocket : BoosterKind::Bomb);

    for (const int reached : batches) {
      // Each batch is taken away before it fires, so that no blast arms the next.
      game.stepUntil([&] {
        // Asked again at each step, so that the countdown cannot run out and let the turn go on
        // between two batches.
        game.turn().resumeIn(100);
        return game.turn().TriggeredBoosters > 0;
      });
      for (BoardBooster& booster : game.world().all<BoardBooster>()) {
        if (booster.isArmed()) booster.leaveBoard();
      }
      // Counts down from 30 as batches are armed: 27 after the first three.
      EXPECT_EQ(game.the<cakePresent>().BoostersIGave, 30 - reached);
    }
    game.expectBoardHandedBack();
  }
}

TEST(CakeCombinations, EndAtOnceWithNoCandyOfTheColour) {
  BoosterLevel game({"KR0"});
  game.the<boosterDisco>().Color = CandyColour::Pink;
  game.combineAt({0, 0});
  EXPECT_EQ(game.stepUntilTurn(TurnState::MovingCandies), 5 + 2 + 15 + 40);
}

TEST(CakeCombinations, TwoCakesTakeAllButDonutsAndSetNothingOff) {
  BoosterLevel game({"KK0Bd", "12301"});
  for (const Cell cell : {Cell{0, 0}, Cell{2, 0}}) game.tile(cell).addHoney(1);
  // Armed beforehand, so that its count has to be taken back when a snowball removes it. No bomb
  // sound may follow.
  game.the<boosterBomb>().arm();
  game.combineAt({0, 0});
  EXPECT_EQ(game.stepUntilThereIs<snowBall>(), 15);
  game.stepUntilGone<snowBall>();
  EXPECT_EQ(game.rows(), (Rows{"....d", "....."}));
  EXPECT_EQ(game.turn().TotalHoney, 1);
  EXPECT_EQ(game.turn().TriggeredBoosters, 0);
  EXPECT_EQ(game.timesPlayed(snd_Bomb), 0);
}

TEST(MegaBoosters, FireAtAPressAsAMoveOrElseInTheNextFiringTurn) {
  // Key, steps from the press until the candies move, and gaps by then: one line of 8 for Q, the
  // whole board of 64 for the others.
  const std::tuple<char, int, int> megas[]{{'Q', 50, 8}, {'W', 20, 64}, {'E', 15 + 65, 64}};
  for (const auto& [key, stepsToResume, gapsByThen] : megas) {
    for (const bool pressed : {true, false}) {
      SCOPED_TRACE(std::string{key} + (pressed ? " pressed" : " left alone"));
      BoosterLevel game(kStillBoard, kTestBuild);
      const int moves = game.level().Moves;
      game.placeMega(key, kTapped);
      EXPECT_EQ(game.turn().TriggeredBoosters, 1);
      // A handle rather than a reference, because the booster goes away and the test then asks
      // whether it is gone.
      const Handle<BoardBooster> mega = game.booster(kTapped);
      if (pressed) {
        game.press(mega->position());
        EXPECT_EQ(game.stepUntilTurn(TurnState::MovingCandies), stepsToResume);
        EXPECT_EQ(game.gaps(), gapsByThen);
      } else {
        game.settle();
      }
      EXPECT_FALSE(mega);
      game.expectBoardHandedBack();
      // The flag counts as 0 or 1: a press costs a move, going off by itself costs none.
      EXPECT_EQ(game.level().Moves, moves - pressed);
    }
  }
}

TEST(MegaBoosters, CombineAsTheirKindAndTheCakeAsARedOne) {
  BoosterLevel game(boardWith("-R"), kTestBuild);
  game.placeMega('E', kTapped);
  // Being armed rules a booster out as a partner, but a mega booster is armed from the start and
  // must still combine when it is the one tapped.
  ASSERT_TRUE(game.booster(kTapped).isArmed());
  game.booster(kTapped).tap();
  game.step(2);
  EXPECT_EQ(game.the<boosterConnection>().sprite, cakePictureOf(CandyColour::Red));
  game.stepUntilThereIs<snowBall>();
  EXPECT_EQ(game.the<snowBall>().crush->kind, BoosterKind::Rocket);
  EXPECT_EQ(game.the<snowBall>().crush->cell, (Cell{0, 0}));  // The first red candy.
  game.expectBoardHandedBack();
}

TEST(MegaBoosters, TakeAnArmedPowerUpLikeAnyBooster) {
  BoosterLevel game(kStillBoard, kTestBuild);
  game.controller().InGameIAP1_Amount = 1;
  game.placeMega('W', kTapped);
  game.usePowerUp(Reward::ElectricStrike, kTapped);
  EXPECT_EQ(game.turn().State, TurnState::Hammering);
  EXPECT_TRUE(game.has<boosterMegaBomb>());
}

TEST(MegaRocket, SendsASpawnToEveryLineBesideItsOwn) {
  const std::tuple<Cell, Axis, int> cases[]{
      {{3, 0}, Axis::Row, 7}, {{3, 3}, Axis::Row, 8}, {{7, 0}, Axis::Column, 8}};
  for (const auto& [cell, axis, spawns] : cases) {
    BoosterLevel game;
    game.world().create<MegaChocoRocket>(game.level().centreOf(cell), cell, axis);
    game.stepUntilGone<MegaChocoRocket>();
    EXPECT_EQ(game.count<MegaChocoRocketSpawn>(), spawns);
    // The big rocket's own line gives 8 gaps, so a ninth shows that the first spawn has reached
    // its line.
    EXPECT_EQ(game.stepUntil([&] { return game.gaps() > 8; }), 2 + 8 + 30 + 2);
    game.stepUntil([&] { return game.gaps() == 64; });
  }
}

}  // namespace
}  // namespace pb
