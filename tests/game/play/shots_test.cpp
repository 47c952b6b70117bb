/*
 * Checks the shots that a spin sends at the board, first as volleys and then one kind at a time.
 * The shots are dealt as if the reels had stopped, and the volley tests step the game while they
 * listen for the sound each shot makes, which gives the order, the grouping and the pace. The
 * tests of single shots create them directly and measure when the cell is hit, how much honey
 * goes, and how boosters and the count of triggered ones respond. Trains get tests of their own,
 * since they cross a whole row.
 */
#include "game/level/pieces/booster.h"
#include "game/play/play_support.h"
#include "game/play/shots/butterfly.h"
#include "game/play/shots/fireball.h"
#include "game/play/shots/firework.h"
#include "game/play/shots/lightning.h"
#include "game/play/shots/train.h"
#include "game/play/slot/shot_managers.h"
#include "sounds.h"

namespace pb {
namespace {

/// Plays the shots out. Gives each volley as a text, with the first letter of each shot's symbol.
std::vector<std::string> volleysOf(EndlessLevel& game, std::initializer_list<ReelFace> faces) {
  game.dealShots(faces);
  std::vector<std::string> volleys{""};
  while (game.has<playManager>()) {
    // Emptied before each step, so that the sounds counted below belong to that step alone.
    game.platform.sounds.clear();
    const TurnState before = game.turn().State;
    game.step();
    // Entering this state ends a volley and opens a new text. The last change is followed by no
    // shots, so the result ends with an empty text.
    if (game.turn().State == TurnState::CheckPlayManager && before != game.turn().State)
      volleys.emplace_back();
    volleys.back().append(game.timesPlayed(snd_butterFlyEnter), 'B');
    volleys.back().append(game.timesPlayed(snd_frostFireAppear), 'F');
    volleys.back().append(game.timesPlayed(snd_trainHorn), 'T');
    // Makes a spin that hangs fail with a message instead of looping for ever.
    if (game.world().stepCount() > 20'000) throw std::runtime_error("the spin does not end");
  }
  return volleys;
}

TEST(Volleys, HoldFifteenShotsInTheOrderOfKindsAndEndWithASecondSettle) {
  EndlessLevel game;
  // Dealt trains first, but sent butterflies, fire, trains. Of the 22 shots the first volley takes
  // 12 + 3 = 15 and the second the other 5 + 2.
  EXPECT_EQ(volleysOf(game, {{ReelSymbol::Train, 2}, {ReelSymbol::Fire, 8}, {ReelSymbol::Butter, 12}}),
            (std::vector<std::string>{"BBBBBBBBBBBBFFF", "FFFFFTT", ""}));
  const int settle = game.turn().RespawnSpeed + 10;
  EXPECT_EQ(game.stepUntilTurn(TurnState::Wait), 15 + settle);
}

TEST(Volleys, EndWhenNoTargetIsLeftAndGoOnAfterTheRefill) {
  EndlessLevel game({"012"});
  // Three candies take three butterflies. After the refill come the fourth and two fireballs, and
  // the last fireball waits for one more refill.
  EXPECT_EQ(volleysOf(game, {{ReelSymbol::Butter, 4}, {ReelSymbol::Fire, 3}}),
            (std::vector<std::string>{"BBB", "BFF", "F", ""}));
}

TEST(Volleys, DropTheShotsThatASettleFindsNoTargetForButStillSendTheTrains) {
  EndlessLevel game(Rows{"#"});
  // The board has no cell to aim at, so the aimed shots are given up. Trains need no target and
  // still run.
  EXPECT_EQ(volleysOf(game, {{ReelSymbol::Thunder, 5}, {ReelSymbol::Train, 2}, {ReelSymbol::FireWork, 10}}),
            (std::vector<std::string>{"", "TT", "", ""}));
  game.stepUntilTurn(TurnState::Wait);
}

TEST(Volleys, PaceTheShotsOfEachKind) {
  struct Pace {
    ReelSymbol kind;
    const Sound& made;
    int first;  ///< Steps from the spin's tally to the first try.
    int grid;   ///< Every try comes a whole number of these after it.
    int least;  ///< Between two shots.
  };
  // Butterflies go in passes, all the hits of a pass at once; trains never miss.
  const Pace paces[]{{ReelSymbol::Butter, snd_butterFlyEnter, 6, 22, 22},
                     {ReelSymbol::Thunder, snd_Discharge, 9, 1, 5},
                     {ReelSymbol::Fire, snd_frostFireAppear, 9, 5, 5},
                     {ReelSymbol::Train, snd_trainHorn, 9, 20, 20},
                     {ReelSymbol::FireWork, snd_miniCrack, 9, 5, 5}};
  for (const Pace& pace : paces) {
    SCOPED_TRACE(textOf(pace.kind));
    EndlessLevel game;
    game.dealShots({{pace.kind, 4}});
    std::vector<int> steps;
    int shots = 0;
    // Only the first volley is timed: the loop ends when the turn leaves Play. Steps count from 1
    // to match the table.
    for (int step = 1; game.has<playManager>() && game.turn().State == TurnState::Play; ++step) {
      game.platform.sounds.clear();
      game.step();
      const int made = game.timesPlayed(pace.made);
      if (made > 0) steps.push_back(step);
      shots += made;
    }
    EXPECT_EQ(shots, 4);
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(pace.kind == ReelSymbol::Thunder || (steps[0] - pace.first) % pace.grid == 0) << steps[0];
    EXPECT_GE(steps[0], pace.first);
    if (pace.kind == ReelSymbol::Butter || pace.kind == ReelSymbol::Train) {
      EXPECT_EQ(steps[0], pace.first);
    }
    for (std::size_t shot = 1; shot < steps.size(); ++shot) {
      const int gap = steps[shot] - steps[shot - 1];
      EXPECT_GE(gap, pace.least);
      // A try that misses leaves a longer gap, but still a multiple of the grid: fireballs may be
      // 5 or 10 steps apart, never 7.
      EXPECT_EQ(gap % pace.grid, 0) << gap;
      if (pace.kind == ReelSymbol::Train) {
        EXPECT_EQ(gap, pace.least);
      }
    }
  }
}

template <class Shot>
void expectShot(int hitsAfter, int goneAfter, int honeyLeftOnAnEmptyCell) {
  SCOPED_TRACE(kObjectType<Shot>.name);
  // Only column 7 is in play, with a candy, an empty cell and a rocket from top to bottom.
  EndlessLevel game({"#######0", "#######.", "#######R"});
  for (const int row : {0, 1}) game.tile({7, row}).addHoney(2);
  game.world().create<Shot>({}, Cell{7, 0});
  const int hit = game.stepUntil([&] { return !game.level().pieceAt({7, 0}); });
  const int gone = game.stepUntilGone<Shot>();
  // Zero stands for a shot whose time of arrival is not fixed, so it is not checked.
  if (hitsAfter > 0) {
    EXPECT_EQ(hit, hitsAfter);
  }
  EXPECT_GE(gone, goneAfter);
  EXPECT_EQ(game.tile({7, 0}).HoneyStore, 1);

  // One shot at the empty cell and two at the rocket. The second hit on the rocket must not count
  // it again.
  for (const int row : {1, 2, 2}) game.world().create<Shot>({}, Cell{7, row});
  game.stepUntilGone<Shot>();
  EXPECT_EQ(game.tile({7, 1}).HoneyStore, honeyLeftOnAnEmptyCell);
  EXPECT_TRUE(game.the<boosterParent>().isArmed());
  EXPECT_EQ(game.turn().TriggeredBoosters, 1);
}

TEST(Shots, HitTheirCellInTheirOwnTimeAndArmABooster) {
  expectShot<playElectricStrike>(6, 0, 1);
  expectShot<playFireBall>(9 + 4, 0, 1);
  expectShot<playFirework>(9, 78, 1);
  expectShot<slotFly>(0, 14, 2);  // Its climb depends on where it sets out.
}

TEST(Trains, ClearTheirRowButForDonutsAndTakeAnArmedBoosterOffTheCount) {
  for (const Heading heading : {Heading::Right, Heading::Left}) {
    EndlessLevel game({"01230123", "2RdBc012", "01230123"});
    // Raises the count to 1 before the train comes. Removing the booster has to lower it again, or
    // the turn would keep waiting for it.
    game.the<boosterParent>().armByHit();
    game.world().create<Train>({}, 1, heading);
    EXPECT_LT(game.stepUntilGone<Train>(), 40);
    EXPECT_EQ(game.rows(), (Rows{"01230123", "..d.....", "01230123"}));
    EXPECT_EQ(game.turn().TriggeredBoosters, 0);
    EXPECT_EQ(game.timesPlayed(snd_thunderStruck), 0);
  }
}

TEST(Trains, FreeOnlyTheRowsOfTheManagerThatSentThem) {
  EndlessLevel game;
  // Trains of an earlier volley, still crossing when the next one starts.
  for (int row = 0; row < kBoardSize; ++row) game.world().create<Train>({}, row);
  game.dealShots({{ReelSymbol::Train, 5}});
  // More trains than rows means that the manager has sent its first while the earlier ones are
  // still crossing.
  game.stepUntil([&] { return game.count<Train>() > kBoardSize; });

  game.stepUntil([&] { return game.count<Train>() <= 2; });
  const auto& rows = game.the<playTrainManager>().trainRow;
  EXPECT_GE(game.count<Train>(), 1);
  // A row is marked as taken for each train still running. Had an earlier train freed a row as it
  // left, fewer rows would be marked than there are trains.
  EXPECT_EQ(std::ranges::count(rows, true), game.count<Train>());
}

}  // namespace
}  // namespace pb
