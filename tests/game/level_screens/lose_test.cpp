/*
 * These tests start from an open level, force a loss and check the panel that follows: its effect
 * on the streak, its report, the offer to go on, and the retry panel. The offer's price and goods
 * depend on ContinueButtonBoosters, the player's diamonds and the candies left on the board. A
 * purchase leads back to a waiting board with five moves, so a test can lose again in the same
 * visit. Retry and the cross leave the level through a room change.
 */
#include <gtest/gtest.h>

#include "game/level/pieces/booster.h"
#include "game/level/pieces/donut.h"
#include "game/level/turn/first_action.h"
#include "game/level_screens/lose/continue_offer.h"
#include "game/level_screens/lose/retry_panel.h"
#include "game/map/level_popup/booster_toggles.h"
#include "game/map/offers/level_videos.h"
#include "game/map/offers/pack_offers.h"
#include "game/map/shop/gold_shop.h"
#include "game/state/fade.h"
#include "support/level_screens.h"

namespace pb {
namespace {

TEST(LosePanel, WeakensTheStreakOnceAVisitAndNeverBelowZero) {
  for (const int streak : {1, 10}) {
    OpenLevel game;
    game.controller().levelWinningStreak = streak;
    // Nine diamonds pay for the first offer exactly, which allows a second loss within the same
    // visit.
    game.controller().Diamonds = 9;
    game.lose();
    const int weakened = game.controller().levelWinningStreak;
    // A streak of 10 drops to 7, give or take one, while a streak of 1 must become exactly 0.
    EXPECT_NEAR(weakened, streak == 1 ? 0 : 7, streak == 1 ? 0 : 1);
    game.tap<BuyExtraMoves>();
    game.stepUntilTurn(TurnState::Wait);
    game.lose();
    EXPECT_EQ(game.controller().levelWinningStreak, weakened);
  }
}

TEST(LosePanel, ShowsAndReportsWhatWasLeft) {
  for (const int earlierAttempts : {0, 1}) {
    OpenLevel game;
    game.controller().lvPassingAttempts[4] = earlierAttempts;
    scr_firstToutch(game.world(), PlayerAction::Move);
    game.level().spr1 = pictureOf(CandyColour::Blue);
    game.level().spr2 = pictureOf(CandyColour::Yellow);
    game.level().ColorGoal1Count = 0;
    game.level().ColorGoal2Count = 12;
    game.level().refreshGoals();
    game.lose();
    const auto& row = game.the<Level_Result_BoxLose>().drawElements;
    // Without earlier attempts the row holds a medal and two goals, otherwise the goals alone. The
    // second goal comes last in both cases, so back() finds its 12.
    EXPECT_EQ(row.size(), earlierAttempts == 0 ? 3 : 2) << "the medal shows for a first attempt";
    EXPECT_EQ(row.back().amount, 12);
    EXPECT_TRUE(game.reported("Lost: Goals Left", "at LV:4 spr1:BLUE Goal1:0 spr2:YELLOW Goal2:12"));
  }
}

TEST(LosePanel, NamesAnObstacleGoalAndLeavesHoneyAndAMissingGoalUnnamed) {
  for (const auto& [obstacle, name] : {std::pair{LevelKind::Honey, ""},
                                       {LevelKind::Biscuit, "COOKIE"},
                                       {LevelKind::Chocolate, "CHOCO"},
                                       {LevelKind::Donut, "DONUT"}}) {
    OpenLevel game;
    game.level().spr1 = iconOf(obstacle);
    game.level().spr2 = {};
    game.lose();
    const LevelBase& level = game.level();
    // A goal without a name leaves nothing between its colon and the next space, so the text of
    // the report keeps its shape for honey and for the empty second goal.
    EXPECT_TRUE(game.reported("Lost: Goals Left", "at LV:4 spr1:" + std::string{name} +
                                                      " Goal1:" + std::to_string(level.Goal1) +
                                                      " spr2: Goal2:" + std::to_string(level.Goal2)))
        << name;
  }
}

TEST(LosePanel, OffersTheVideoOnlyIfOneIsReadyAndTakesItAwayWithItself) {
  for (const bool ready : {false, true}) {
    OpenLevel game;
    game.platform.adsReady = ready;
    game.lose();
    EXPECT_EQ(game.has<continuePlayAd>(), ready);
    // The buy button moves aside to make room for the video button, and stands at 360 when it is
    // alone.
    EXPECT_EQ(game.the<BuyExtraMoves>().x, ready ? 195 : 360);

    game.tap<BuyExtraMoves>();
    EXPECT_TRUE(game.has<GoldShop>()) << "the player has no diamonds";
    game.the<Level_Result_BoxLose>().close();
    // Closing the panel must also take away the shop that was opened over it, not just its own
    // buttons.
    EXPECT_FALSE((game.world().exists<GoldShop, continuePlayAd, BuyExtraMoves, loseMessageDark>()));
  }
}

// The tier sets the price and brings one booster fewer than its number: tier 3 turns 0123 into
// RB23. Too few candies lower it, as each booster needs one: tier 4 on c01 has two candies, so it
// sells as tier 3 for 29. A purse below the full price gets a sale: 8 diamonds against 9 pay 6.
// The next offer is one tier above the one sold, up to 4.
TEST(ContinueOffer, PriceAndGoodsFollowTheTierThePurseAndTheCandiesLeft) {
  struct Case {
    int tier, diamonds;
    std::string board;
    int price;
    bool sale;
    std::string boardAfter;
    int tierAfter;
  };
  for (const Case& c : {Case{1, 9, "0123", 9, false, "0123", 2},
                        {1, 8, "0123", 6, true, "0123", 2},
                        {2, 18, "0123", 13, true, "R123", 3},
                        {3, 20, "0123", 19, true, "RB23", 4},
                        {4, 38, "0123", 27, true, "RBK3", 4},
                        {4, 99, "0123", 39, false, "RBK3", 4},
                        {4, 99, "c01", 29, false, "RB1", 4},
                        {4, 99, "cc", 9, false, "cc", 2}}) {
    SCOPED_TRACE(testing::Message() << "tier " << c.tier << " with " << c.diamonds << " on " << c.board);
    OpenLevel game;
    game.lay({c.board});
    game.level().ContinueButtonBoosters = c.tier;
    game.controller().Diamonds = c.diamonds;
    game.lose();
    EXPECT_EQ(game.the<BuyExtraMoves>().SaleId, c.sale);
    game.tap<BuyExtraMoves>();
    // The same 81 steps whether no booster or three are handed out, so the gifts must be in place
    // before the board opens again.
    EXPECT_EQ(game.stepUntilTurn(TurnState::Wait), 81);
    EXPECT_EQ(game.level().Moves, 5);
    EXPECT_EQ(game.controller().Diamonds, c.diamonds - c.price);
    EXPECT_EQ(game.rows(), Rows{c.boardAfter});
    EXPECT_EQ(game.level().ContinueButtonBoosters, c.tierAfter);
    EXPECT_EQ(game.turn().TriggeredBoosters, game.count<boosterParent>());
    EXPECT_TRUE(game.reported("BOUGHT moves with Diamonds", "Lv Start:4"));
  }
}

TEST(ContinueOffer, BoughtBoostersPassDonutsBy) {
  const Rows scanned{"ddd", "012", "345"};
  // Forty donuts and 18 candies: a booster placed on a piece picked blindly would usually replace
  // a donut.
  const Rows drawnAtRandom{"dddddddd", "dddddddd", "dddddddd", "dddddddd",
                           "dddddddd", "01230123", "23012301", "01......"};
  for (const Rows& board : {scanned, drawnAtRandom}) {
    OpenLevel game;
    game.lay(board);
    const int donuts = game.count<Donut>();
    game.world().create<BonusBoosterArt>({}, 3);
    const int steps = game.stepUntil([&] { return !game.has<BonusBoosterArt>(); });
    EXPECT_EQ(game.count<boosterParent>(), 3);
    EXPECT_EQ(game.count<Donut>(), donuts);
    // Where the boosters land, and after how many steps, is fixed for the small board alone. On
    // the large one the counts above have to do.
    if (board != scanned) continue;
    EXPECT_EQ(steps, 64) << "one booster every 30 steps";
    EXPECT_EQ(game.rows(), (Rows{"ddd", "RK2", "B45"})) << "down each column, from the left";
  }
}

TEST(RetryPanel, RestartsOnceWithTheTickedBoosters) {
  OpenLevel game;
  Controller& player = game.controller();
  player.IAP1_Amount = player.IAP3_Amount = 1;
  game.world().create<LevelRetry>();
  game.tapWhenShown<IAP3>();
  game.tap<retryButton>();
  // The second tap and the cross come while the first transition is running, and neither may start
  // another one.
  game.tap<retryButton>();
  game.tap<X_ButtonRetry>();
  EXPECT_EQ(game.count<Transicion>(), 1);
  EXPECT_TRUE(player.Booster3_Activated);
  // The player owns this booster too, but did not tick it. Owning one must not be enough to take
  // it along.
  EXPECT_FALSE(player.Booster1_Activated);
  EXPECT_TRUE(game.reported("Retry with Disco", "at lv4"));
  EXPECT_TRUE(game.reported("Retry Level", "at lv4"));
  game.step(12);
  EXPECT_EQ(game.world().room(), Room::Play);
  EXPECT_FALSE(game.has<LevelRetry>());
}

TEST(RetryPanel, NoExitAnswersUnderABoosterOfferAndTheCrossLeavesForTheMap) {
  OpenLevel game;
  game.world().create<LevelRetry>();
  // The player owns none of this booster, so the tap opens an offer instead of ticking it. While
  // the offer stands, neither button below it may leave the level.
  game.tapWhenShown<IAP2>();
  game.tap<retryButton>();
  game.tap<X_ButtonRetry>();
  EXPECT_FALSE(game.has<Transicion>());

  game.the<tazzoTem>().close();
  game.step(30);
  game.tap<X_ButtonRetry>();
  game.step(12);
  EXPECT_EQ(game.world().room(), Room::Level_Choose);
}

}  // namespace
}  // namespace pb
