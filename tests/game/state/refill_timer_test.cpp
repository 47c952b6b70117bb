/*
 * Checks the countdown that gives gold to a player who has too little, and the one that gives back
 * a life. Time passes in two ways: by steps of the running game, and by moving the platform's
 * clock, which a relaunch then compares with the time it saved. The fixture stops right after the
 * first tick, so later step counts begin on a tick.
 */
#include "game/state/refill_timer.h"

#include <gtest/gtest.h>

#include "game/state/older/lives_timer.h"
#include "support/test_game.h"

namespace pb {
namespace {

constexpr int kQuietTick = 20 * 60;

/// A player with 100 gold, just after the timer's first tick.
struct ShortOfGold : testing::Test {
  ShortOfGold() {
    game.enterEmpty(Room::TowerRoom);
    game.step(19);
  }
  int secondsLeft() { return game.the<GoldCounter>().RM * 60 + game.the<GoldCounter>().RS; }

  TestGame game{{.saved = {{"Money", "100"}}}};
};

TEST_F(ShortOfGold, TheRefillComesAtTheFiftyNinthTickAndIsSaved) {
  // One step short of the 59th tick, to show that the refill comes exactly on it.
  game.step(59 * kQuietTick - 1);
  EXPECT_EQ(game.controller().Money.mantissa, 100);
  game.step();
  // A refill is one million, added to the 100 already there.
  EXPECT_EQ(game.onDisk().Money, millions(1.0001));
  EXPECT_FALSE(game.the<GoldCounter>().NotEnoughGold);
}

TEST_F(ShortOfGold, ALaunchTwoHoursLaterPaysOneRefillAndTheNextLaunchNone) {
  game.platform.clock += 2 * 3600;
  game.relaunch();
  EXPECT_EQ(game.onDisk().Money, millions(1.0001));
  // The clock has not moved since the last launch, so the two hours cannot be paid for twice.
  game.relaunch();
  EXPECT_EQ(game.controller().Money, millions(1.0001));
}

TEST_F(ShortOfGold, AShortAbsenceIsSpentAndAClockSetBackSpendsNothing) {
  game.platform.clock += 30;
  game.relaunch();
  EXPECT_EQ(secondsLeft(), 19 * 60 + 29);
  // The clock now lies before the saved time, and a negative absence must not lengthen or shorten
  // the countdown.
  game.platform.clock -= 5000;
  game.step(20);
  EXPECT_EQ(secondsLeft(), 19 * 60 + 29);
}

TEST(RefillTimer, StandsStillWhileThereIsGoldEnough) {
  TestGame game({.saved = {{"Money", "5000"}}});
  game.enterEmpty(Room::TowerRoom);
  // An hour away would run the countdown out if 5,000, the lowest bet, did not hold it still.
  game.platform.clock += 3600;
  game.step(kQuietTick);
  EXPECT_EQ(game.controller().Money.mantissa, 5000);
}

TEST(LivesTimer, GivesALifeBackAtTheEndOfItsCountdown) {
  TestGame game;
  game.enterEmpty(Room::TowerRoom);
  LControllerOLD& timer = game.world().create<LControllerOLD>();
  timer.Lifes = 3;
  game.platform.clock += 3600;
  game.step(20 + 60);
  EXPECT_EQ(game.platform.files["PB.ini"]["Lifes"]["V4"], "4");
}

}  // namespace
}  // namespace pb
