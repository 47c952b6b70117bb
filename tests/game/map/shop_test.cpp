/*
 * Drives a simulated game through the places on the map where goods are bought: the shop, the
 * starter pack, the cherry boxes and the mini sale's prices. A test makes objects or enters a
 * room, taps buttons, steps the game on, and then reads the controller's progress. Where a
 * purchase has to last, the values come from a relaunched game or from the saved state, not from
 * memory. The later map tests share a fixture that has entered the map and waited until the screen
 * takes input. Opening a dialog earlier would start from a busy screen.
 */
#include <gtest/gtest.h>

#include "game/map/older/map_furniture.h"
#include "game/map/screen/screen.h"
#include "game/map/screen/shop_button.h"
#include "game/map/shop/cherry_boxes.h"
#include "game/map/shop/gold_shop.h"
#include "game/map/shop/mini_sale.h"
#include "game/map/shop/offer_grants.h"
#include "game/map/shop/shop_cards.h"
#include "game/map/shop/starter_pack.h"
#include "game/state/rewards.h"
#include "sounds.h"
#include "support/test_game.h"

namespace pb {
namespace {

// Adds up the stock of the six rewards numbered 0 to 5. The progress is copied, so the sum belongs
// to the moment of the call, and both the running controller and a state read from disk can be
// passed.
int itemsInStock(Progress progress) {
  int total = 0;
  for (int id = 0; id < 6; ++id) total += stockOf(progress, rewardFromZero(id));
  return total;
}

// One row for each offer: what must be there after a purchase and a relaunch. Grants are compared
// as absolute amounts, which works because the game starts with no money.
TEST(Offers, EachGrantsExactlyItsGoodsForGood) {
  struct Goods {
    // An offer with items gives the same number of all six, so one figure describes them. Offer 4
    // gives 4 of each, which makes 6 * 4 = 24 in stock.
    int offer, ofEachItem, diamonds;
    std::string_view gold, event = "";
  };
  // Ids 0 and 16 lie just outside the offers that give something. They must leave every amount as
  // it was, yet they still play the buying sound and write the save.
  for (const Goods goods : std::initializer_list<Goods>{{1, 1, 20, "2 Million", "IAP: Casual Sale 1"},
                                                        {2, 1, 50, "5 Million", "IAP: Casual Sale 2"},
                                                        {3, 2, 100, "10 Million", "IAP: Casual Sale 3"},
                                                        {4, 4, 250, "25 Million", "IAP: Casual Sale 4"},
                                                        {5, 10, 500, "50 Million", "IAP: Casual Sale 5"},
                                                        {6, 0, 10, "1 Million", "IAP: 1 Diamond"},
                                                        {7, 0, 35, "4 Million", "IAP: 4 Diamond"},
                                                        {8, 0, 80, "8 Million", "IAP: 8 Diamond"},
                                                        {9, 0, 180, "18 Million", "IAP: 17 Diamond"},
                                                        {10, 0, 380, "38 Million", "IAP: 38 Diamond"},
                                                        {11, 1, 20, "0", "IAP: StarterPack"},
                                                        {12, 0, 0, "0"},
                                                        {13, 0, 25, "0"},
                                                        {14, 0, 28, "0"},
                                                        {15, 0, 34, "0"},
                                                        {0, 0, 0, "0"},
                                                        {16, 0, 0, "0"}}) {
    SCOPED_TRACE(goods.offer);
    TestGame game({.saved = {{"Money", "0"}, {"PiggyBankDiamonds", "25"}}});
    // Taken after the start, so that writes made while the game was starting cannot pass for the
    // write of the purchase.
    const int writes = game.platform.writes;
    game.the<MoneyMaker>().grant(static_cast<BuyId>(goods.offer));
    game.step();
    EXPECT_EQ(game.timesPlayed(snd_Buying), 1);
    EXPECT_GT(game.platform.writes, writes);
    if (!goods.event.empty()) {
      EXPECT_TRUE(game.reported(goods.event, "lv_Passed" + std::to_string(game.controller().lv_passed)));
    }
    // From here on the values are those a new launch finds, so a grant that was never saved would
    // fail.
    game.relaunch();
    const Progress& kept = game.controller();
    EXPECT_EQ(kept.InGameIAP3_Amount, goods.ofEachItem);
    EXPECT_EQ(itemsInStock(kept), 6 * goods.ofEachItem);
    EXPECT_EQ(kept.Diamonds, goods.diamonds);
    EXPECT_EQ(kept.Money.text(), goods.gold);
    // Offers 13 to 15 empty the piggy bank, whose 25 diamonds are in the save. Offer 13 pays out
    // just those 25, while 14 and 15 pay 28 and 34.
    EXPECT_EQ(kept.PiggyBankDiamonds, goods.offer >= 13 && goods.offer <= 15 ? 0 : 25);
    EXPECT_EQ(kept.StarterPackOn, goods.offer == 11 ? StarterPackStage::Over : StarterPackStage::NotOffered);
    // Offer 12 gives nothing at once but raises the gold bar's reward by 4 %, from 47 to 48.88.
    // The other offers must leave it at 47.
    EXPECT_DOUBLE_EQ(kept.GoldBarRewardMoney.mantissa, goods.offer == 12 ? 47 * 1.04 : 47);
  }
}

// The screen has to stay Busy through a purchase, because buying leaves the shop open. Only the
// closing button sets it back to Wait.
TEST(TheShop, GivesTheMapAndTheTowerBackWhenItClosesAndNotBefore) {
  for (const RoomId room : {Room::Level_Choose, Room::TowerRoom}) {
    SCOPED_TRACE(static_cast<int>(room));
    TestGame game;
    game.controller().casinoTowerTutorial = game.controller().TowerFreeGoldTutorial = false;
    game.enter(room);
    // The tower needs its menu made by hand before the shop button can be tapped; the map does
    // not.
    if (room == Room::TowerRoom) game.world().create<bottomMenu>();
    game.stepUntil([&] { return screenWaits(game.world()); }, 300);
    const int diamonds = game.controller().Diamonds;

    game.tap<shopButton>();
    EXPECT_TRUE(game.reported("Shop Visit", "at lv_Passed" + std::to_string(game.controller().lv_passed)));
    game.step(10);
    game.tap<casualSale>();
    EXPECT_EQ(game.controller().Diamonds, diamonds + 20);
    EXPECT_TRUE(game.has<GoldShop>());
    EXPECT_EQ(game.the<Screen>().State, ScreenState::Busy);
    game.tap<X_ButtonGoldBuy>();
    EXPECT_EQ(game.the<Screen>().State, ScreenState::Wait);
  }
}

struct OnTheMap : testing::Test {
  OnTheMap() {
    game.enter(Room::Level_Choose);
    waitForMap();
  }
  void waitForMap() {
    game.stepUntil([&] { return screenWaits(game.world()); }, 100);
  }
  // Moves straight up or down in a single move. A negative distance carries the finger, and with
  // it the list, towards smaller y.
  void drag(Vec2 from, double by) {
    game.press(from);
    game.move(from + Vec2{0, by});
    game.release(from + Vec2{0, by});
  }

  TestGame game;
};

TEST_F(OnTheMap, TheShopScrollsOnlyItsFullListAndADragTakesNoOffer) {
  game.world().create<GoldShop>();
  game.step(10);
  const casualSale& first = game.the<casualSale>();
  drag({200, 700}, -200);
  // The short list has nothing to scroll, so the first offer keeps its place until the other
  // offers are shown.
  EXPECT_EQ(first.y, 455);

  game.tap<moreOffers>();
  game.step(10);
  EXPECT_EQ(game.count<ShopMover>(), 10);
  // Starts on a buy button. A press that turns into a drag must not count as a tap on the offer
  // beneath it.
  drag({kBuyButtonX, 812}, -200);
  EXPECT_EQ(game.controller().Diamonds, 0);
  // A touch on a gliding list only stops it.
  game.tap({kBuyButtonX, first.y});
  EXPECT_EQ(game.controller().Diamonds, 0);
  drag({200, 700}, -200);
  // Long enough for the glide to run out. The finger moved only 200, but the list coasts to its
  // end, 1383 above where it began.
  game.step(2000);
  EXPECT_EQ(first.y, 455 - 1383);

  // Places are given as in the unscrolled list, less the scroll: 2565 - 1383 = 1182 on the screen.
  game.tap({kBuyButtonX, 2565 - 1383});
  EXPECT_EQ(game.controller().Diamonds, 380);
  // Ends up at 1526 - 1383 = 143, where the header covers it, so the tap must not reach the
  // bundle.
  game.tap({kBuyButtonX, 1526 - 1383});  // A bundle under the header.
  EXPECT_EQ(game.controller().Diamonds, 380);

  EXPECT_FALSE(screenWaits(game.world()));
  game.tap<X_ButtonGoldBuy>();
  EXPECT_TRUE(screenWaits(game.world()));
  // The second pair of parentheses keeps the macro from splitting its argument at the commas
  // between the types.
  EXPECT_FALSE((game.world().exists<GoldShop, ShopMover, GoldShopDark>()));
}

TEST_F(OnTheMap, TheStarterPackCanBeReopenedUntilItIsTaken) {
  game.controller().StarterPackOn = StarterPackStage::Running;
  game.world().create<starterPackAccess>();
  game.tap<starterPackAccess>();
  game.step(20);
  // Closing the pop-up without buying must leave the access button in place, or the next tap would
  // find nothing.
  game.tap<X_ButtonPop>();
  game.step(20);
  game.tap<starterPackAccess>();
  game.step(20);
  game.tap<superSaleButton>();
  waitForMap();
  EXPECT_EQ(game.onDisk().StarterPackOn, StarterPackStage::Over);
  EXPECT_FALSE(game.has<starterPackAccess>());
  EXPECT_TRUE(game.reported("IAP: StarterPack:Explanation", "Lvs to expire :10"));
}

TEST_F(OnTheMap, ACherryBoxCostsItsPriceAndCannotBeWalkedOutOnWhileItOpens) {
  // Each entry holds the y of a box, its price in cherries and the number of items it gives.
  for (const auto& [boxY, price, items] : {std::array{499, 25, 1}, {784, 50, 2}}) {
    const int before = itemsInStock(game.controller());
    // One cherry short, so that the first tap on the details must open nothing. The one added
    // later makes the exact price, which is why the purchase leaves 0.
    game.controller().Cherries = price - 1;
    game.tap<cherryButton>();
    game.step(15);
    const Vec2 box{360, static_cast<double>(boxY)};
    game.tap(box);
    game.step(15);
    game.tap<CherryBoxDetails>();
    EXPECT_FALSE(game.has<CherryBoxOpening>());
    ++game.controller().Cherries;
    game.tap<CherryBoxDetails>();

    game.step(20);
    // While the box opens, neither the closing button nor another tap on a box may have an effect.
    game.tap<X_ButtonPop>();
    game.tap(box);
    EXPECT_TRUE(game.the<CherryTem>().isOpen());
    EXPECT_FALSE(game.has<CherryTemDetails>());

    game.stepUntil([&] { return game.has<cherryRewardButton>(); }, 100);
    // The price and the items are already on disk when the reward button appears, before it is
    // tapped, so leaving the game at this point loses nothing.
    EXPECT_EQ(game.onDisk().Cherries, 0);
    EXPECT_EQ(itemsInStock(game.onDisk()), before + items);
    game.step(5);
    game.tap<cherryRewardButton>();
    game.tap<X_ButtonPop>();
    waitForMap();
  }
}

// The Frostfire figures fit a price of 10 each: 6 of them less 20 % make 48, and one less 35 %
// makes 6.5, which goes up to 7. Rounding halves to the even number would give 6.
TEST(MiniSale, PricesRoundHalvesUp) {
  EXPECT_EQ(miniSalePrice(Reward::Cherries, 15, 25), 8);
  EXPECT_EQ(miniSalePrice(Reward::Cherries, 20, 25), 11);
  EXPECT_EQ(miniSalePrice(Reward::ChocoRocket, 5, 30), 11);
  EXPECT_EQ(miniSalePrice(Reward::FrostfireBolt, 1, 35), 7);
  EXPECT_EQ(miniSalePrice(Reward::FrostfireBolt, 6, 20), 48);
}

}  // namespace
}  // namespace pb
