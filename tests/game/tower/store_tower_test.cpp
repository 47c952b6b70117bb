/*
 * Tests the older tower, where stores are bought per floor and raise the price, the income and, at
 * milestones, the floor's dots and tier. The fixture builds its controller in an empty room and
 * sets money and floors directly in the older economy. Amounts are digit groups, lowest first: the
 * first group runs up to 999,999 and the following ones up to 999. Tutorials can hold the
 * controls, so that test moves through them in order.
 */
#include "game/tower/older/store_tower.h"

#include "game/map/map_fixture.h"
#include "game/state/older/older_economy.h"
#include "game/tower/older/store_button.h"
#include "game/tower/older/store_tutorials.h"

namespace pb {
namespace {

struct StoreTower : OnTheMap {
  void visit() {
    reach(4);
    game.enterEmpty(Room::TowerRoom);
    game.world().create<TowerControllold>();
    game.world().create<backButton>();
  }

  OlderEconomy& economy() { return olderEconomyOf(game.world()); }

  void buy(int floor, int times = 1) {
    // Goes by idd rather than by position. A floor without a button is passed over without
    // failing, so callers check storesOwn or the money.
    for (towerButtonOL& button : game.world().all<towerButtonOL>()) {
      for (int tap = 0; button.idd == floor && tap < times; ++tap) game.tap(button);
    }
  }
};

TEST_F(StoreTower, EachStoreMakesTheNextDearerAndTheIncomeLarger) {
  visit();
  // One short of the price of 50,000.
  economy().Dillions = {{49'999}};
  buy(2);
  EXPECT_EQ(economy().floor(2).storesOwn, 0);

  economy().Dillions = {{0, 0, 1}};
  buy(2, 2);
  // The price rises by 7.5%: 50,000, then 53,750, then 57,781 with the fraction dropped. Paying
  // 103,750 out of a 1 in the third group borrows down twice, leaving 999 in the second and
  // 896,250 in the first.
  EXPECT_EQ(economy().Dillions, (DigitGroups{{1'000'000 - 50'000 - 53'750, 999}}));
  EXPECT_EQ(economy().floor(2).towerPrice, (DigitGroups{{57'781}}));
  EXPECT_EQ(economy().floor(2).GPS, (DigitGroups{{200 * 1.24}}));
  EXPECT_DOUBLE_EQ(game.onDisk().GoldBarRewardMoney.mantissa, 47 * 1.04 * 1.04);
  EXPECT_TRUE(game.reported("Store Bought Floor ID:2", "Store Bought at lvpassed:4"));
}

TEST_F(StoreTower, AnIncomeThatLiesBelowThePricesStepGrowsToo) {
  visit();
  economy().Dillions = {{0, 0, 1}};
  buy(3, 2);
  // The price now reaches into the second group, at 1,150,000, while the income of 4000 * 1.24 =
  // 4960 still fits in the first.
  EXPECT_EQ(economy().floor(3).towerPrice, (DigitGroups{{150'000, 1}}));
  EXPECT_EQ(economy().floor(3).GPS, (DigitGroups{{4000 * 1.24}}));
}

TEST_F(StoreTower, TheTutorialsHoldTheTowerUpToTheFirstMilestone) {
  visit();
  game.world().create<TowerExtTutorialSet>();
  // Buying another floor, leaving and scrolling must all fail while the first lesson runs.
  buy(2);
  game.tap<backButton>();
  drag({5, 200}, {0, 100});
  EXPECT_EQ(economy().floor(2).storesOwn, 0);
  EXPECT_EQ(game.the<TowerControllold>().massY(), -1197);

  buy(1);
  EXPECT_TRUE(game.reported("Bought my first Floor ever", "first Flor at lvPassed:4"));
  game.step(120);
  buy(1, 8);
  game.step(30);
  EXPECT_TRUE(game.has<casinoTutorial2>());
  EXPECT_TRUE(game.has<remainingBuys>());

  // The tenth purchase after 1 + 8. It completes the milestone, so storesOwn starts over at 1 and
  // the next goal is 25.
  buy(1);
  const StoreFloor& floor = economy().floor(1);
  EXPECT_EQ((std::array{floor.storesOwn, floor.maxStores, floor.CurrentDots}), (std::array{1, 25, 1}));
  EXPECT_DOUBLE_EQ(floor.GpsBarSpeed, 0.5 * 3 * 1.005);
  EXPECT_TRUE(game.reported("My first Milestone", "first milestone complete at lvpassed:4"));
  EXPECT_FALSE(game.reported("maxed my Stores", "Floor ID:1 Dots After Upgrade1"));

  game.tap({5, 200});
  game.step(100);
  EXPECT_TRUE(game.has<casinoTutorial3>());
  game.tap({5, 200});
  stepsUntilGone<StoreLesson>();
  game.tap<backButton>();
  EXPECT_EQ(game.world().room(), Room::Level_Choose);
}

TEST_F(StoreTower, ASixthDotRaisesTheTierAndTheLastTierAndMilestoneStay) {
  visit();
  StoreFloor& floor = economy().floor(1);
  // Each round stands one purchase before a milestone with five dots. The sixth dot resets the
  // dots and lifts the tier; in the third round the tier is already 2 and stays there.
  for (const int tier : {1, 2, 2}) {
    floor.CurrentDots = 5;
    floor.maxStores = 1000;
    floor.storesOwn = 999;
    game.draw();
    buy(1);
    EXPECT_EQ((std::array{floor.CurrentDots, floor.valueLevel, floor.maxStores}),
              (std::array{0, tier, 1000}));
  }
  EXPECT_TRUE(game.reported("maxed my Stores", "Floor ID:1 Dots After Upgrade6"));
  EXPECT_TRUE(game.reported("maxed my Dot/Value Upgrade", "Floor ID:1 Value After Upgrade2"));
}

TEST_F(StoreTower, APriceThatReachesTheLimitEndsTheBuying) {
  visit();
  // Far more than the price, so the second purchase is refused because of the limit and not for
  // lack of money. The price of 999 lies just below group minM, and its next rise carries into it.
  economy().Dillions[Controller::minM] = 50;
  economy().floor(1).towerPrice = {};
  economy().floor(1).towerPrice[Controller::minM - 1] = 999;
  buy(1, 2);
  EXPECT_EQ(economy().floor(1).storesOwn, 1);
  EXPECT_EQ(game.world().create<TowerGoldDraw>().text, "MAXED!");
}

TEST_F(StoreTower, TheMapButtonActsUnderItsTutorialAndReportsTheFirstVisitOnce) {
  // Set once, before the loop, so the second pass finds the first visit already done.
  economy().FinishedTowerTutorial = FirstTowerVisit::Due;
  for (const auto& [event, label] : {std::array{"Went to tower/First Time", "Tower Tu LV pass:4"},
                                     {"Tower Visit", "Tower Visit LVpassed4"}}) {
    arriveAt(4);
    game.world().create<towerGoButton>();
    game.world().create<towerTutorial>();
    game.step(10);
    EXPECT_TRUE(game.the<towerGoButton>().storeIsAffordable);
    game.tap<towerGoButton>();
    EXPECT_EQ(game.world().room(), Room::TowerRoom);
    EXPECT_TRUE(game.reported(event, label));
  }
}

}  // namespace
}  // namespace pb
