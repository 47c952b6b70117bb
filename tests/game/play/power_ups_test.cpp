/*
 * Follows the three power-ups from their buttons to their effect on the board. A tap on a button
 * arms it, a press on a piece uses it, and a second tap disarms it. The tests check that only a
 * use takes one from the stock, that the button comes to rest afterwards, and that the turn goes
 * back to the player. The Frostfire Bolt is also taken through its tutorial, where disarming ends
 * the turn in a different way.
 */
#include "game/map/offers/pack_offers.h"
#include "game/play/play_support.h"
#include "game/play/power_ups/golden_swarm.h"
#include "game/play/power_ups/strikes.h"
#include "game/play/shots/butterfly.h"
#include "game/play/slot/slot_machine.h"

namespace pb {
namespace {

const TestGame::Options kTwoOfEach{
    .saved = {{"InGameIAP1_Amount", "2"}, {"InGameIAP2_Amount", "2"}, {"InGameIAP3_Amount", "2"}}};

TEST(PowerUpButtons, ArmOneAtATimeAndIgnoreAHastySecondTap) {
  EndlessLevel game(kStillBoard, kTwoOfEach);
  // With this flag off the button must ignore the tap, and the turn stays with the player.
  game.turn().lickerisOff = false;
  game.tap<InGameIAP2>();
  EXPECT_TRUE(game.turn().isWaiting());
  game.turn().lickerisOff = true;

  // The first tap arms. The second comes too soon to disarm, and the other button is refused while
  // this one is armed, so the state is still that of the first tap.
  game.tap<InGameIAP2>();
  game.tap<InGameIAP2>();
  game.tap<InGameIAP1>();
  EXPECT_EQ(game.turn().State, TurnState::HammerTime2);
  EXPECT_FALSE(game.the<InGameIAP1>().aboutToRock);
  game.tap<InGameIAP2>();
  EXPECT_TRUE(game.turn().isWaiting());
  // Arming and disarming alone cost nothing.
  EXPECT_EQ(game.controller().InGameIAP2_Amount, 2);

  // With an empty stock the tap opens a dialog instead of arming the button.
  game.controller().InGameIAP1_Amount = 0;
  game.tap<InGameIAP1>();
  EXPECT_FALSE(game.the<InGameIAP1>().aboutToRock);
  EXPECT_TRUE(game.has<playTazzoTem>());
}

/// Puts the Frostfire Bolt's button in its tutorial, and taps it.
void followTutorial(EndlessLevel& game) {
  // The progress flag, the turn state and the button's own flag have to agree before the tap,
  // because no real tutorial sets them here.
  game.controller().IAP_Tutorial2 = true;
  game.turn().State = TurnState::IAPTutorial;
  game.the<InGameIAP2>().TutorialOn = true;
  game.tap<InGameIAP2>();
  game.step(5);
}

TEST(PowerUpButtons, DisarmingAfterTheTutorialLeavesWaitToTheTurnEnd) {
  EndlessLevel game(kStillBoard, kTwoOfEach);
  followTutorial(game);
  EXPECT_FALSE(game.onDisk().IAP_Tutorial2);
  game.tap<InGameIAP2>();
  EXPECT_TRUE(game.reported("FrostFire Not Used on Tutorial", "at lv:4"));
  // The turn is still ending, so neither the lever nor a press on a candy may begin a move.
  game.tap<slotPlay>();
  game.tap(game.level().centreOf({3, 3}));
  EXPECT_FALSE(game.level().firstToutch);
  EXPECT_EQ(game.stepUntilTurn(TurnState::Wait), 10 - 4);
}

TEST(PowerUps, TheFrostfireBoltClearsFiveCellsSquareAfterItsRunUp) {
  EndlessLevel game(kStillBoard, kTwoOfEach);
  followTutorial(game);
  game.tap(game.level().centreOf({3, 0}));
  EXPECT_TRUE(game.reported("Frostfire (USED) on Tutorial", "at lv:4"));
  EXPECT_TRUE(game.reported("FrostFire Used", "at lv4"));
  game.step(90);
  EXPECT_EQ(game.gaps(), 0);
  game.stepUntilGone<iceFireBall>();
  // Aimed at the top row, so two of the five rows fall off the board and 5 * 3 cells are left.
  EXPECT_EQ(game.gaps(), 5 * 3);
  EXPECT_FALSE(game.has<fireSnowFlake>());
  EXPECT_EQ(game.controller().InGameIAP2_Amount, 1);
  EXPECT_EQ(game.stepUntilTurn(TurnState::MovingCandies), 30);
}

TEST(PowerUps, TheElectricStrikeCostsOneFromTheStockAndNoMove) {
  EndlessLevel game({"R12", "230", "012"}, kTwoOfEach);
  const int moves = game.level().Moves;
  game.usePowerUp(Reward::ElectricStrike, {0, 0});
  EXPECT_EQ(game.stepUntilGone<ElectricStrike>(), 6 - 1);
  // The rocket under the strike is armed and stays, while its three neighbours are cleared.
  EXPECT_EQ(game.rows(), (Rows{"R.2", "..0", "012"}));
  EXPECT_EQ(game.turn().TriggeredBoosters, 1);
  EXPECT_EQ(game.stepUntilTurn(TurnState::MovingCandies), 10);
  game.stepUntilTurn(TurnState::Wait);
  EXPECT_EQ(game.controller().InGameIAP1_Amount, 1);
  EXPECT_EQ(game.level().Moves, moves);
  EXPECT_TRUE(game.level().firstToutch);
  EXPECT_FALSE(game.the<InGameIAP1>().aboutToRock);
}

/// How many butterflies ate in each wave.
std::vector<int> wavesOf(EndlessLevel& game) {
  game.usePowerUp(Reward::GoldenButterflies, {0, 0});
  std::vector<int> waves;
  int flying = 0;
  game.stepUntil([&] {
    // Keeps the count of the step before. A drop means that the wave has eaten, and the count
    // before it is its size: 3 and then 0 records a 3. A wave that left over several steps would
    // be recorded several times.
    const int before = std::exchange(flying, game.count<goldenFly>());
    if (flying < before) waves.push_back(before);
    return game.turn().isWaiting();
  });
  EXPECT_FALSE(game.has<goldenFlyManager>());
  EXPECT_FALSE(game.the<InGameIAP3>().aboutToRock);
  EXPECT_EQ(game.controller().InGameIAP3_Amount, 1);
  return waves;
}

TEST(PowerUps, GoldenButterfliesComeInThreeWaves) {
  EndlessLevel game(kStillBoard, kTwoOfEach);
  const std::vector<int> waves = wavesOf(game);
  EXPECT_EQ(waves.size(), 3u);
  for (const int butterflies : waves) EXPECT_TRUE(butterflies >= 15 && butterflies <= 20) << butterflies;
  EXPECT_EQ(game.platform.pitches["snd_electicShoot"], 1);
}

TEST(PowerUps, AWaveIsNoLargerThanTheBoardHasRoomFor) {
  // Three candies are room for three butterflies, and the board is filled again between waves.
  EndlessLevel game({"012"}, kTwoOfEach);
  EXPECT_EQ(wavesOf(game), (std::vector{3, 3, 3}));
}

}  // namespace
}  // namespace pb
