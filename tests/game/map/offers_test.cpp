/*
 * Checks the shop, the gold and booster videos and the sale from inside a level, and a few of the
 * shop's cases on the map. Most tests start from LevelWithOffers, open an offer by a tap or by
 * creating it, and then look at three things: the stock or gold in the save, the windows that are
 * left, and who holds the board. The turn state carries that last point. A window that closes may
 * return the board to Wait only if no other panel, and no ended level, still claims it.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/level/pieces/booster.h"
#include "game/level_screens/gold/gold_counter.h"
#include "game/level_screens/lose/lose_panel.h"
#include "game/level_screens/lose/retry_panel.h"
#include "game/level_screens/win/result_box.h"
#include "game/map/level_button/level_button.h"
#include "game/map/level_popup/booster_toggles.h"
#include "game/map/level_popup/level_popup.h"
#include "game/map/offers/booster_video.h"
#include "game/map/offers/level_videos.h"
#include "game/map/offers/not_enough_gold.h"
#include "game/map/offers/pack_offers.h"
#include "game/map/screen/map_screen.h"
#include "game/map/shop/gold_shop.h"
#include "game/map/shop/mini_sale.h"
#include "game/map/shop/shop_cards.h"
#include "game/play/power_ups/buttons.h"
#include "game/play/slot/slot_machine.h"
#include "game/state/fade.h"
#include "game/state/rewards.h"
#include "support/test_level.h"

namespace pb {
namespace {

// Long enough for a window to finish opening or closing. A tap made earlier may meet a button that
// does not act yet.
constexpr int kWindowSteps = 30;

/// A level that waits for the player, late enough in the game for every offer.
struct LevelWithOffers : TestLevel {
  // Gold, level and seed are per test: little gold brings up the gold offers, and the seed decides
  // which prize a booster video gives. The progress is set before enterLevel(), so the level
  // starts with it.
  explicit LevelWithOffers(double gold = 750'000, std::uint64_t seed = 1) : TestLevel(Options{.seed = seed}) {
    controller().Money = {gold};
    controller().lv_passed = 14;
    enterLevel(kPlainLevel);
    step(50);
  }

  /// Taps, and lets whatever that opens or closes come to rest.
  template <class T>
  void use() {
    tap<T>();
    step(kWindowSteps);
  }
  /// Twice over, as a second report of the same video must pay nothing more.
  template <class Offer>
  void watch() {
    // The closing step gives the game a chance to act on the reports before the caller looks at
    // the result.
    tap<Offer>();
    platform.watchVideo();
    platform.watchVideo();
    step();
  }
};

TEST(PackOffers, EveryPriceIsRefusedOneShortAndTakenWhenExact) {
  // Indexed by reward id, then by row, where the rows sell 3, 9 and 18 pieces. Id 1, row 1 is
  // therefore 9 pieces for 49 diamonds, tried first with 48 and then with 49.
  constexpr std::array<std::array<int, 3>, 6> kPrices{
      {{9, 24, 44}, {19, 49, 88}, {9, 24, 44}, {9, 24, 44}, {29, 73, 128}, {19, 49, 88}}};
  LevelWithOffers game;
  for (int id = 0; id < 6; ++id) {
    for (int row = 0; row < 3; ++row) {
      SCOPED_TRACE(id * 10 + row);
      const Reward goods = rewardFromZero(id);
      // Diamonds and stock are set afresh on each call, so neither the refused attempt nor an
      // earlier row can affect the next result.
      const auto buyWith = [&](int diamonds) {
        game.controller().Diamonds = diamonds;
        stockOf(game.controller(), goods) = 0;
        // Goods 0 to 2 get their shop created directly, while 3 to 5 are reached through their own
        // button in the level.
        if (id < 3) game.world().create<tazzoTem>({}, goods);
        if (id >= 3) game.tap(*buttonOf(game.world(), goods));
        game.step(kWindowSteps);
        // The rows lie 129 apart, which puts the taps at heights 445, 574 and 703.
        game.tap({455, 445 + 129.0 * row});
        game.step(kWindowSteps);
      };

      buyWith(kPrices[id][row] - 1);
      EXPECT_EQ(stockOf(game.controller(), goods), 0);
      EXPECT_EQ(game.turn().State, TurnState::Shop);
      // A refusal leaves the shop open and the board in Shop, so it has to be closed before the
      // next attempt opens another. A purchase closes it by itself, as the waiting board below
      // shows.
      game.use<X_ButtonGoldBuy>();

      buyWith(kPrices[id][row]);
      Progress saved = game.onDisk();
      EXPECT_EQ(stockOf(saved, goods), (std::array{3, 9, 18}[row]));
      EXPECT_EQ(saved.Diamonds, 0);
      EXPECT_TRUE(game.turn().isWaiting());
    }
  }
  EXPECT_TRUE(game.reported("BOUGHT 9 FrostFire", "atlvs4"));
  EXPECT_TRUE(game.reported("NotEnoughMoneyFor: 3 ChocoRocket", "atlvs4"));
}

TEST(PackOffers, OverTheLevelPopUpTheShopLeavesTheMapHeldAndAPurchaseTicksTheToggle) {
  TestGame game;
  game.enter(Room::Level_Choose);
  // Unlike LevelWithOffers::use(), this one waits before the tap, so the checks that follow a call
  // see the state right after it.
  const auto use = [&]<class T>() {
    game.step(kWindowSteps);
    game.tap<T>();
  };
  use.operator()<tazzoPlay>();
  use.operator()<IAP1>();
  use.operator()<BuyIAP1>();
  use.operator()<casualGold>();
  use.operator()<X_ButtonGoldBuy>();
  // The shop is gone but the level pop-up is still there, so the map stays Busy until X_ButtonPlay
  // closes that too.
  EXPECT_EQ(game.the<Tazzo>().State, ScreenState::Busy);
  use.operator()<IAP1>();
  use.operator()<BuyIAP1>();
  EXPECT_TRUE(game.the<IAP1>().selected);
  use.operator()<X_ButtonPlay>();
  EXPECT_EQ(game.the<Tazzo>().State, ScreenState::Wait);
}

TEST(PackOffers, AShopThatComesAndGoesWhileTheLevelPopUpShrinksAwayGivesTheMapBack) {
  TestGame game;
  game.enter(Room::Level_Choose);
  game.tap<tazzoPlay>();
  game.step(kWindowSteps);
  game.tap<X_ButtonPlay>();
  // No steps pass after the tap on X_ButtonPlay, so the shop arrives while the pop-up is still
  // shrinking. The map must still be free once the shop has closed as well.
  game.world().create<GoldShop>();
  game.tap<X_ButtonGoldBuy>();
  EXPECT_EQ(game.the<Tazzo>().State, ScreenState::Wait);
}

TEST(PackOffers, OverTheRetryPanelTheShopLeavesTheBoardToThePanelAndAPurchaseTicksItsToggle) {
  LevelWithOffers game;
  // With nothing in stock IAP1 leads to the shop, and 8 diamonds are one short of the 9 that three
  // rockets cost.
  game.controller().IAP1_Amount = 0;
  game.controller().Diamonds = 8;
  game.world().create<LevelRetry>();
  game.step(kWindowSteps);
  const auto buyThreeRockets = [&] {
    game.use<IAP1>();
    game.tap({455, 445});
    game.step(kWindowSteps);
  };
  buyThreeRockets();
  EXPECT_FALSE(game.the<LevelRetry>().takesPresses());
  game.use<X_ButtonGoldBuy>();
  EXPECT_EQ(game.turn().State, TurnState::Shop);
  // Closing the shop gives the presses back to the panel, yet the turn stays in Shop, because the
  // panel itself still holds the board.
  EXPECT_TRUE(game.the<LevelRetry>().takesPresses());

  game.controller().Diamonds = 9;
  buyThreeRockets();
  EXPECT_FALSE(game.has<GoldShop>());
  EXPECT_TRUE(game.the<IAP1>().selected);
  EXPECT_EQ(game.onDisk().IAP1_Amount, 3);
  EXPECT_EQ(game.turn().State, TurnState::Shop);
}

TEST(NotEnoughGold, HoldsTheBoardAndItsVideoPaysOnceAndOnlyWhenWatched) {
  LevelWithOffers game(4999);
  game.use<slotPlay>();
  // The second press comes while the pop-up is open and must not stack another one on it.
  game.use<slotPlay>();
  EXPECT_EQ(game.count<LifesTem>(), 1);

  game.use<LifeAd>();
  // The first tap has already started a video, so the count stays at 1 and no gold arrives before
  // the video is reported as watched.
  game.platform.adsReady = false;
  game.use<LifeAd>();
  EXPECT_EQ(game.platform.videosShown, 1);
  EXPECT_EQ(game.controller().Money, MoneyAmount{4999});

  game.platform.watchVideo();
  game.platform.watchVideo();
  game.step();
  // 4999 plus the million from the video is 1'004'999. A second payment would show as 2.004999
  // million.
  EXPECT_EQ(game.onDisk().Money, millions(1.004999));
  EXPECT_TRUE(game.turn().isWaiting());
}

TEST(NotEnoughGold, LeavesTheBoardToWhoeverHasTakenItSince) {
  LevelWithOffers game(0);
  game.use<slotPlay>();
  // Stands for a level that ends while the pop-up is open. Its close must not write Wait over the
  // newer state.
  game.turn().State = TurnState::Won;
  game.use<X_ButtonPop>();
  EXPECT_EQ(game.turn().State, TurnState::Won);
}

TEST(NotEnoughGold, ClosesWhenTheRefillComesAndShowsTheGold) {
  LevelWithOffers game(0);
  game.use<slotPlay>();
  // An hour on the clock is enough for the refill, which takes the gold from 0 to a million.
  game.platform.clock += 3600;
  game.step(90);
  EXPECT_FALSE(game.has<LifesTem>());
  EXPECT_TRUE(game.turn().isWaiting());
  EXPECT_EQ(game.the<goldCollectDraw>().rewardText, "1 Million");
}

TEST(NotEnoughGold, LeadsToTheShopWhoseGoldShowsAtOnce) {
  LevelWithOffers game(0);
  game.use<slotPlay>();
  game.use<BuyLifesButton>();
  game.use<casualSale>();
  EXPECT_EQ(game.the<goldCollectDraw>().rewardText, "2 Million");
  EXPECT_EQ(game.turn().State, TurnState::Shop);
  game.use<X_ButtonGoldBuy>();
  EXPECT_TRUE(game.turn().isWaiting());
}

TEST(LevelVideos, TheContinueGivesFiveMovesAndTheShopNeverFreesALostBoard) {
  LevelWithOffers game;
  game.level().Moves = 0;
  game.turn().endTurnIn(1);
  game.stepUntil([&] { return game.has<continuePlayAd>(); }, 200);
  // The level is already lost with no moves left, so if closing the shop returned the board to
  // Wait, play would go on without any.
  game.world().create<GoldShop>();
  game.use<X_ButtonGoldBuy>();
  EXPECT_FALSE(game.turn().isWaiting());

  game.watch<continuePlayAd>();
  EXPECT_FALSE(game.has<Level_Result_BoxLose>());
  game.stepUntilTurn(TurnState::Wait);
  EXPECT_EQ(game.level().Moves, 5);
}

TEST(LevelVideos, TheRetryBringsOneBoosterAndTakesNoMoreGoldThanThereIs) {
  // The retry takes 5000: 8000 becomes 3000, and 1200 stops at 0 instead of going negative. As
  // watch() reports the video twice, a second charge would turn the 3000 into 0.
  for (const auto& [before, after] : {std::pair{8000, 3000}, {1200, 0}}) {
    LevelWithOffers game(before);
    game.world().create<LevelRetry>();
    game.step(kWindowSteps);
    game.watch<retryPlayAd>();
    EXPECT_EQ(game.onDisk().Money.mantissa, after);
    game.stepUntilTurn(TurnState::Wait);
    EXPECT_EQ(game.count<boosterParent>(), 1);
  }
}

TEST(LevelVideos, TheBoosterVideoPaysOnePrizeAVisitAndSavesAPowerUpAtOnce) {
  std::set<Reward> prizes;
  // Each seed gets a new game and one prize, until all six have turned up. The limit of 100 keeps
  // a prize that never comes from looping forever.
  for (int seed = 1; prizes.size() < 6; ++seed) {
    ASSERT_LT(seed, 100);
    LevelWithOffers game(0, seed);
    game.use<inGameBoosterAdButton>();
    EXPECT_EQ(game.turn().State, TurnState::Ad);
    game.watch<InGameBoosterAd>();
    const Reward prize = game.the<InGameBoosterReward>().boosterID;
    prizes.insert(prize);
    // Relies on the order of Reward, where the power-ups start at ElectricStrike. Those go into
    // the stock, so it becomes 1; the other prizes leave the stock at 0 and put a booster on the
    // board.
    const bool isPowerUp = prize >= Reward::ElectricStrike;
    Progress saved = game.onDisk();
    EXPECT_EQ(stockOf(saved, prize), isPowerUp);

    game.step(100);
    EXPECT_EQ(stockOf(game.controller(), prize), isPowerUp);
    EXPECT_EQ(game.count<boosterParent>(), !isPowerUp);
    EXPECT_FALSE(game.has<inGameBoosterAdButton>());
  }
}

TEST(LevelVideos, ASkippedVideoPaysNothingAndTheOfferStays) {
  LevelWithOffers game;
  game.world().create<LevelRetry>();
  game.step(kWindowSteps);
  game.tap<retryPlayAd>();
  // The video is shown but never reported as watched, which is how a skipped one looks to the
  // game.
  game.step(60);
  EXPECT_EQ(game.platform.videosShown, 1);
  EXPECT_EQ(game.controller().Money, MoneyAmount{750'000});
  EXPECT_FALSE(game.has<Transicion>());
  EXPECT_TRUE(game.the<retryPlayAd>().visible);
}

TEST(LevelVideos, AnOfferStandsOnlyIfAVideoWasReadyAndTheTestBuildPaysWithoutOne) {
  LevelWithOffers game(0);
  // Whether there is a video is settled when the pop-up opens, so turning adsReady on afterwards
  // does not add LifeAd to it.
  game.platform.adsReady = false;
  game.use<slotPlay>();
  game.platform.adsReady = true;
  game.step(60);
  EXPECT_TRUE(game.has<BuyLifesButton>());
  EXPECT_FALSE(game.has<LifeAd>());
  game.use<X_ButtonPop>();

  game.controller().videoTesting = true;
  // With videoTesting on, the offer stands although no video is ready, and a tap pays the million
  // with videosShown still at 0.
  game.platform.adsReady = false;
  game.use<slotPlay>();
  game.use<LifeAd>();
  EXPECT_EQ(game.platform.videosShown, 0);
  EXPECT_EQ(game.onDisk().Money, millions(1));
}

TEST(TheShop, LeavesTheBoardTakenUnderTheScreenThatEndsTheLevel) {
  // The host cannot be deduced from the argument, which is why the calls below spell out
  // operator(). Each host gets a level of its own, so the state left by one does not reach the
  // next.
  const auto shopOver = []<class Host>(LevelWithOffers& game) {
    game.world().create<Host>();
    game.step(kWindowSteps);
    game.world().create<GoldShop>();
    game.step(5);
    game.use<X_ButtonGoldBuy>();
    EXPECT_EQ(game.turn().State, TurnState::Shop);
  };
  LevelWithOffers afterLoss;
  shopOver.operator()<Level_Result_BoxLose>(afterLoss);
  LevelWithOffers afterWin;
  shopOver.operator()<Level_Result_Box>(afterWin);
  LevelWithOffers onRetry;
  shopOver.operator()<LevelRetry>(onRetry);
}

TEST(MiniSale, SellsEachItemOnceForExactlyItsPrice) {
  LevelWithOffers game;
  game.controller().idd = 6;
  game.world().create<Level_Result_Box>();
  game.stepUntil([&] { return game.count<miniSaleButton>() == 3; }, 1000);
  // Price and amount are read from the item on sale, so the test holds whatever the sale offers.
  const int price = game.the<miniSaleTem>().RewardPrice;
  const int cherries = game.the<miniSaleTem>().RewardAmount;

  game.controller().Diamonds = price - 1;
  game.use<miniSaleButton>();
  game.use<X_ButtonGoldBuy>();
  game.step(300);
  // Counted after the wait, so cherries that arrive in the meantime are not taken for bought ones.
  const int before = game.controller().Cherries;
  game.controller().Diamonds = price;
  game.use<miniSaleButton>();
  EXPECT_EQ(game.onDisk().Diamonds, 0);
  EXPECT_EQ(game.onDisk().Cherries, before + cherries);
  EXPECT_EQ(game.count<miniSaleTem>(), 2);
}

}  // namespace
}  // namespace pb
