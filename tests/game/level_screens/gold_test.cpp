/*
 * These tests watch gold move through a level: the counter at the top, the star meter, the coins
 * that fly to it, and the older reward screens. Most of the gold on show is not yet the player's
 * money, so the tests compare the counter's text, GoldShow and the controller's Money separately.
 * Chimes are counted to prove that each coin arrived.
 */
#include <gtest/gtest.h>

#include "game/level/goals/combo_counter.h"
#include "game/level_screens/gold/gold_counter.h"
#include "game/level_screens/praise/older/praise_extras.h"
#include "game/level_screens/win/older/result_extras.h"
#include "game/play/slot/slot_machine.h"
#include "game/play/streak/bonus_lightning.h"
#include "sounds.h"
#include "support/level_screens.h"

namespace pb {
namespace {

TEST(GoldCounterInLevel, FollowsTheBetAndTheWinnings) {
  OpenLevel game;
  const auto& counter = game.the<goldCollectDraw>();
  EXPECT_EQ(counter.rewardText, "750,000");
  game.tap<slotPlay>();
  // The bet comes off at once: 750,000 less 5,000. Winnings then count up in GoldShow and are
  // added to the text as they grow.
  EXPECT_EQ(counter.rewardText, "745,000");
  game.stepUntil([&] { return counter.GoldShow.mantissa > 0; });
  EXPECT_EQ(counter.rewardText, MoneyAmount{745'000 + counter.GoldShow.mantissa}.text());
}

TEST(StarMeter, AFullOneCallsDownLightningAndTheTurnGoesOn) {
  OpenLevel game;
  auto& counter = game.the<goldCollectDraw>();
  counter.Lv1 = goldCollectDraw::Lv1Max;
  // The meter is discharged from this state, and the test checks that the turn gets from here back
  // to Wait by itself.
  game.turn().State = TurnState::StarExplode;
  counter.dischargeStarMeter();
  game.stepUntil([&] { return game.has<starLightingController>(); }, 220);
  EXPECT_EQ(counter.Lv1, 0);
  game.stepUntilTurn(TurnState::Wait);
  EXPECT_FALSE(game.has<starEffectLoad>());
}

template <class Coin>
void expectToArrive(const Sound& chime) {
  OpenLevel game;
  // Three starting points far apart, so a flight that works from one side only would leave a coin
  // behind or miss a chime.
  for (const Vec2 start : {Vec2{90, 140}, {630, 800}, {360, 1090}}) game.world().create<Coin>(start);
  game.step(500);
  EXPECT_FALSE((game.world().exists<Coin, GoldCollect>()));
  EXPECT_EQ(game.timesPlayed(chime), 3);
  EXPECT_EQ(game.controller().Money, MoneyAmount{750'000});
  // The oldest coin leaves its takings with the combo, where nothing spends them.
  const double takings = game.template the<comboCounter>().ExtraGold;
  if constexpr (std::is_same_v<Coin, GoldCollectOLD>) {
    // Each old coin adds between 4 and 9 times 55, so three bring 660 to 1485. The other coins
    // must add exactly nothing.
    EXPECT_GE(takings, 3 * 4 * 55);
    EXPECT_LE(takings, 3 * 9 * 55);
  } else {
    EXPECT_EQ(takings, 0);
  }
}

TEST(CoinFliers, ArriveFromAnywhereAndPayNothing) {
  expectToArrive<GoldFollow>(snd_goalCollect);
  expectToArrive<GoldCollect>(snd_goldCollect);
  expectToArrive<GoldCollectOLD>(snd_goldCollect);
  expectToArrive<lickerGold>(snd_goldCollect);
}

TEST(OlderScreens, PayTheLevelsGoldAndClearUpAfterThemselves) {
  OpenLevel game;
  game.the<goldCollectDraw>().GoldShow = {1000};
  // Set to false first, as the check below would otherwise pass without the old banner ever
  // switching it back.
  game.turn().lickerisOff = false;
  game.world().create<tazzoRewardsOLD>();
  game.world().create<StarBigOld>({}, 2);
  game.world().create<LickerOLD>();
  game.world().create<casinoGold>({400, 700});
  game.world().create<lickerGoldThrow>({700, 600});
  game.step(120);
  EXPECT_EQ(game.onDisk().Money, MoneyAmount{751'000});
  EXPECT_EQ(game.timesPlayed(snd_starBash2), 1);
  EXPECT_TRUE(game.turn().lickerisOff);
  EXPECT_FALSE((game.world().exists<LickerOLD, casinoGold, lickerGoldThrow>()));
}

}  // namespace
}  // namespace pb
