/*
 * Plays through the tower's floors: buying them, feeding them chips, and opening the gift that a
 * full bar leaves behind. The fixture writes progress straight into the player, enters the tower
 * and then acts by taps, so a test can start at any tier or star count. Results are read from the
 * live player or, where saving matters, from the file on disk. Setting maxFloors by hand skips the
 * purchase and with it the price rise that a purchase brings.
 */
#include <cmath>
#include <map>
#include <string_view>

#include "game/effects/art_holder.h"
#include "game/map/map_fixture.h"
#include "game/map/rewards/reward_notice.h"
#include "game/state/rewards.h"
#include "game/tower/chest/gift_card.h"
#include "game/tower/floors/empty_floor.h"
#include "game/tower/floors/floor.h"
#include "game/tower/floors/floor_arrows.h"
#include "game/tower/tower_tutorial.h"

namespace pb {
namespace {

using Face = realFloor::Face;

struct Floors : OnTheMap {
  void visit(int floors, int chips) {
    reach(3);
    player().maxFloors = floors;
    player().Chips = chips;
    game.enter(Room::TowerRoom);
    game.step(2);
  }
  // Leaves five steps after a tap, because a floor ignores a second tap that follows at once.
  void feed(int taps) {
    for (int tap = 0; tap < taps; ++tap) {
      game.tap<realFloor>();
      game.step(5);
    }
  }
  /// Scrolls up to the sign first.
  void buy() {
    drag({8, 200}, {0, 1000});
    game.tap<emptyFloorButton>();
  }
  Face face() { return game.the<realFloor>().face(); }

  // The 30 steps let the cards be dealt; a pick made before that does not count.
  void openWaitingGift() {
    player().GiftOn[1] = true;
    visit(1, 0);
    game.tap<Gift>();
    game.step(30);
  }
  // Returns the card's prize whether or not the tap was accepted, so a caller may learn the prize
  // from a pick that came too early.
  Reward pickCard() {
    game.tap<giftCard>();
    return game.the<giftCard>().prize.boosterHiding;
  }
};

TEST_F(Floors, TheFirstVisitGivesTenChipsOnceAndArrowsLeadToTheFirstGift) {
  game.enter(Room::TowerRoom);
  EXPECT_EQ(game.onDisk().Chips, 10);
  // The window of the first visit is still open here, so the tap on the button must buy nothing.
  game.tap<emptyFloorButton>();
  EXPECT_EQ(player().maxFloors, 0);
  tapOnceShown<X_ButtonPop>();
  stepsUntil<emptyFloorArrow>();
  EXPECT_EQ(stepsUntilFree(), 5);

  buy();
  EXPECT_FALSE(game.has<emptyFloorArrow>());
  game.step(2);
  feed(4);
  EXPECT_TRUE(game.has<realFloorArrow>());
  feed(1);
  EXPECT_FALSE(game.has<realFloorArrow>());

  game.relaunch();
  game.enter(Room::TowerRoom);
  EXPECT_FALSE(game.has<TowerFirstTutorial>());
  // Ten chips less the five that were fed; a second gift after the relaunch would show as 15.
  EXPECT_EQ(player().Chips, 5);
}

TEST_F(Floors, CostNothingThen25Then125AndEndAtThree) {
  // A row holds the chips before buying, then the floors and chips expected afterwards. 24 falls
  // one short of 25 and 124 one short of 125, so nothing is taken; 130 - 125 leaves 5.
  visit(0, 0);
  for (const auto& [chips, floors, left] :
       {std::array{0, 1, 0}, {24, 1, 24}, {25, 2, 0}, {124, 2, 124}, {130, 3, 5}, {9999, 3, 9999}}) {
    player().Chips = chips;
    buy();
    EXPECT_EQ(game.onDisk().maxFloors, floors) << chips;
    EXPECT_EQ(game.count<realFloor>(), floors);
    EXPECT_EQ(player().Chips, left);
  }
  EXPECT_EQ(player().baseLimit, -75);
}

TEST_F(Floors, AButtonKnowsOfMissingChipsWhenItAppearsAndAfterAPurchase) {
  visit(1, 0);
  EXPECT_EQ(face(), Face::NoChips);
  // The floor was not bought, so the price of the second one has to be set by hand. Buying it with
  // 25 chips leaves none, which turns the face back.
  player().FloorMoney.mantissa = 25;
  visit(1, 25);
  EXPECT_EQ(face(), Face::ChipsAvailable);
  buy();
  EXPECT_EQ(face(), Face::NoChips);
}

TEST_F(Floors, AFullBarLeavesAGiftThatWaitsAndTheSixthRaisesTheTier) {
  player().CurrentStars[1] = 5;
  visit(1, 9);
  game.tap<realFloor>();
  feed(1);
  EXPECT_EQ(player().Chips, 8) << "the second tap came too soon";
  // With the first tap these make five accepted ones and fill the bar. The star count goes from 5
  // to 6, which resets it to 0 and lifts the tier from 0 to 1.
  feed(4);
  const Progress saved = game.onDisk();
  EXPECT_EQ(std::tuple(saved.towerLV[1], saved.towerLVMax[1], saved.CurrentStars[1], saved.FloorTemID[1]),
            std::tuple(0, 8, 0, 1));
  EXPECT_TRUE(game.reported("Maxed the Green Bar", "Floor ID:1 Stars After Upgrade6"));

  visit(1, 4);
  EXPECT_EQ(face(), Face::GiftWaits);
  feed(1);
  EXPECT_TRUE(game.has<actualTenChest>());
  EXPECT_EQ(player().Chips, 4);
}

TEST_F(Floors, TheLastStarOfTheLastTierStillGivesItsGiftAndThenTakesNoChips) {
  player().FloorTemID[1] = player().CurrentStars[1] = 4;
  visit(1, 9);
  // Five taps fill the bar and the sixth opens the gift.
  feed(6);
  ASSERT_TRUE(game.has<actualTenChest>());
  game.step(30);
  pickCard();
  visit(1, 4);
  feed(1);
  EXPECT_EQ(face(), Face::Maxed);
  EXPECT_EQ(player().Chips, 4);
}

TEST_F(Floors, AGiftIsUsedUpOnlyByThePickWhichPaysOnce) {
  openWaitingGift();
  // Saves while the cards lie open but unpicked, so the gift must still be waiting after the
  // relaunch.
  Saving(game.world());
  game.step();
  game.relaunch();
  visit(1, 0);
  game.tap<realFloor>();
  game.step(20);
  const Reward prize = pickCard();
  EXPECT_TRUE(game.onDisk().GiftOn[1]) << "the cards are still being dealt";

  game.step(10);
  pickCard();
  pickCard();
  Progress saved = game.onDisk();
  EXPECT_FALSE(saved.GiftOn[1]);
  EXPECT_EQ(stockOf(saved, prize), 1);
  EXPECT_FALSE(game.the<giftCard>().Uncovered);
}

TEST_F(Floors, APickedCardShinesTwiceAsOftenOnItsRightAndTopSidesAsOnItsLeftAndBottom) {
  constexpr int kPicks = 60;
  std::map<std::string_view, int> shines;
  for (int pick = 0; pick < kPicks; ++pick) {
    openWaitingGift();
    pickCard();
    const Vec2 card = game.the<giftCard>().position();
    for (const Vec2 shine : game.world().particles().positions(game.the<ArtNIV>().ballShineP)) {
      const Vec2 off = shine - card;
      ASSERT_EQ(std::max(std::abs(off.x), std::abs(off.y)), 150) << "on the square around the card";
      // A corner belongs to two sides; testing x first counts it as left or right.
      ++shines[off.x == -150 ? "left" : off.x == 150 ? "right" : off.y == -150 ? "top" : "bottom"];
    }
  }
  ASSERT_EQ(shines["left"] + shines["right"] + shines["top"] + shines["bottom"], 20 * kPicks);
  // A sixth, a third, a third and a sixth of 1200.
  for (const auto& [side, expected] : {std::pair{"left", 200}, {"right", 400}, {"top", 400}, {"bottom", 200}})
    EXPECT_NEAR(shines[side], expected, 45) << side;
}

TEST_F(Floors, TheCardChestEndsBySkipOrByAVideoThatDoublesThePrize) {
  player().videoTesting = true;
  // Skipping comes first, so that the report of a watched video can still be checked as absent. As
  // a number, watches adds 0 or 1 to the expected prize.
  for (const bool watches : {false, true}) {
    openWaitingGift();
    const Reward prize = pickCard();
    const int afterPick = stockOf(player(), prize);
    EXPECT_EQ(stepsUntil<cardButton>(), 150);
    watches ? tapOnceShown<DoubleCardButton>() : tapOnceShown<cardButton>();

    Progress saved = game.onDisk();
    EXPECT_EQ(stockOf(saved, prize), afterPick + watches);
    EXPECT_EQ(game.the<rewardMention>().Amount, 1 + watches);
    EXPECT_TRUE(game.reported("Ad Ignore: Card Chest", "at lv1"));
    EXPECT_EQ(game.reported("WATCHED:Double Card AD", "at LV: 1"), watches);
    EXPECT_FALSE(game.has<giftCard>());
    EXPECT_EQ(stepsUntilFree(), 5);
  }
}

}  // namespace
}  // namespace pb
