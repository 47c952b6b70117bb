#include "game/map/older/clicker_menu.h"

#include "game/map/map_fixture.h"
#include "game/map/older/clicker_rows.h"
#include "game/map/shop/cherry_boxes.h"
#include "game/map/shop/gold_shop.h"
#include "game/state/older/older_economy.h"

namespace pb {
namespace {

struct Clicker : OnTheMap {
  void open() {
    arriveAt(4);
    game.world().create<clickerMenu>();
    game.step(5);
  }

  OlderEconomy& economy() { return olderEconomyOf(game.world()); }
  void tapRow(int row) { game.tap({550, 440.0 + 170 * row}); }
};

TEST_F(Clicker, TheFirstUpgradeIsFreeAndTheNextCostsWhatItShowed) {
  open();
  tapRow(1);
  EXPECT_EQ(economy().Dillions, (DigitGroups{{0, 100}}));
  EXPECT_FALSE(game.has<goldSecTutorialArrow>());
  EXPECT_TRUE(game.reported("First CPS Upgrade", "at lv4"));

  tapRow(1);
  EXPECT_EQ(economy().Dillions, (DigitGroups{{0, 85}}));
  EXPECT_EQ(economy().autoPrice1[0], (DigitGroups{{0, 20}}));
  EXPECT_EQ(economy().GoldPerSecond, (DigitGroups{{20'000}}));
  EXPECT_EQ(economy().powerClickLevel[1], 2);
  EXPECT_TRUE(game.reported("Gold/Sec Increased 10000", "at lv_Passed 4"));
}

TEST_F(Clicker, APaymentBorrowsAndPriceAndIncomeCarry) {
  open();
  economy().Dillions = {{0, 899}};
  economy().autoPrice1[3] = {{0, 900}};
  economy().GoldPerSecond = {{800'000, 999}};
  tapRow(4);
  EXPECT_EQ(economy().powerClickLevel[4], 0);

  economy().Dillions = {{0, 5, 0, 1}};
  tapRow(4);
  EXPECT_EQ(economy().Dillions, (DigitGroups{{0, 105, 999}}));
  EXPECT_EQ(economy().autoPrice1[3], (DigitGroups{{0, 170, 1}}));
  EXPECT_EQ(economy().GoldPerSecond, (DigitGroups{{100'000, 0, 1}}));

  tapRow(4);  // Only the Billion is asked for.
  EXPECT_EQ(economy().Dillions, (DigitGroups{{0, 105, 998}}));
}

TEST_F(Clicker, ThePowerClickIsBoughtWithItsExactPriceAndSaved) {
  economy().Dillions = {{0, 10}};
  open();
  EXPECT_TRUE(game.has<clickersTutorialArrow>());
  EXPECT_FALSE(game.has<goldPowerIAP>());
  game.tap<goldPower>();
  game.tap<goldPower>();
  EXPECT_EQ(economy().Dillions, DigitGroups{});
  EXPECT_DOUBLE_EQ(game.onDisk().GoldBarRewardMoney.mantissa, 47 * 1.04);
  EXPECT_FALSE(game.has<clickersTutorialArrow>());
  EXPECT_TRUE(game.reported("First Power Click", "at lv4"));
}

TEST_F(Clicker, IosAlsoOffersThePowerClickAndTheCloseClearsEverything) {
  player().OS = DrawMode::IPHONE;
  open();
  game.tap<goldPowerIAP>();
  EXPECT_TRUE(game.reported("Increased PowerClick with IAP pt.2", "Current PowerClick Lv:1"));
  EXPECT_EQ(economy().Dillions, (DigitGroups{{0, 100}}));

  game.tap<X_ButtonClicker>();
  EXPECT_FALSE((game.world().exists<ClickerMover, ClickerArrow, ClickerDark, clickerMenu>()));
  EXPECT_EQ(stepsUntilFree(), 12);
}

TEST_F(Clicker, TheDiamondCounterOpensTheShopOnlyOverAWaitingMap) {
  arriveAt(4);
  game.world().destroyAll<cherryButton>();  // The cherry counter has taken its place since.
  Diamond& counter = game.world().create<Diamond>();
  game.world().create<clickerMenu>();
  game.tap(counter);
  EXPECT_FALSE(game.has<GoldShop>());
  game.tap<X_ButtonClicker>();
  stepsUntilFree();
  game.tap(counter);
  EXPECT_TRUE(game.has<GoldShop>());
  EXPECT_EQ(state(), ScreenState::Busy);
}

}  // namespace
}  // namespace pb
