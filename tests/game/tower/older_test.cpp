/*
 * Exercises the older chests, ending video, quest cards and tower guests, which are created by
 * hand in a room rather than reached by play. Most tests first clear the map's buttons so that
 * taps land on the new object. Rewards go to the player's progress or to the older economy, whose
 * amounts are lists of digit groups with the lowest first.
 */
#include "game/level_screens/win/result_box.h"
#include "game/map/map_fixture.h"
#include "game/tower/chest/gift_card.h"
#include "game/tower/chest/older/crown_reward.h"
#include "game/tower/chest/older/ending_video.h"
#include "game/tower/chest/older/map_chests.h"
#include "game/tower/floors/older/guests.h"
#include "game/tower/quests/older/quest_card.h"
#include "game/tower/tower_screen.h"

namespace pb {
namespace {

struct OlderFeatures : OnTheMap {
  /// The map without the controls that have since taken the chests' places.
  void clearMap(int level) {
    arriveAt(level);
    for (Button& control : game.world().all<Button>()) control.destroy();
  }
  OlderEconomy& economy() { return olderEconomyOf(game.world()); }
};

TEST_F(OlderFeatures, TheLevelTenChestHandsTheMapBack) {
  clearMap(10);
  game.tap(game.world().create<TenChest>());
  game.step(30);
  game.tap<giftCard>();
  tapOnceShown<cardButton>();
  EXPECT_EQ(stepsUntilFree(), 12);
}

TEST_F(OlderFeatures, TwentyStarsOpenTheCrownWhichAVideoDoubles) {
  clearMap(10);
  player().videoTesting = true;
  player().starChest_Amount = 19;
  // The second group counts millions. 995 and the doubled reward of 10 make 1005, which leaves 5
  // there and carries 1 into the third.
  economy().Dillions = {{0, 995}};
  game.tap(game.world().create<StarChest>());
  EXPECT_FALSE(game.has<crownReward>());
  player().starChest_Amount = 20;
  game.tap<StarChest>();
  tapOnceShown<DoubleCrownAd>();
  EXPECT_EQ(economy().Dillions, (DigitGroups{{0, 5, 1}}));
  EXPECT_EQ(game.onDisk().starChest_Amount, 0);
  EXPECT_TRUE(game.reported("First Vid Ever", "Vid: Double Crown at LvPassed:10"));
  stepsUntilFree();
}

TEST_F(OlderFeatures, TheEndingVideoPaysWhenItHasBeenWatched) {
  game.enterLevel(4);
  auto& box = game.world().create<Level_Result_Box>();
  game.world().create<endingScreenAd>();
  const int cherries = player().Cherries;
  tapOnceShown<endingScreenAd>();
  // The tap alone must not pay; the cherry comes once the video has been watched and a step has
  // run.
  game.platform.watchVideo();
  game.step();
  EXPECT_EQ(game.onDisk().Cherries, cherries + 1);
  EXPECT_FALSE(box.endingButtonCanPress);
}

TEST_F(OlderFeatures, AQuestCardPaysDoublesItsRewardAndAsksForMore) {
  clearMap(10);
  economy().Dillions = {};
  // Rows for the same quest follow on from each other: the goal of 300 set by the first is the
  // target of the second. The amounts paid by the four rows add up to the text checked at the end.
  for (const auto& [idd, target, next] : {std::array{1, 30, 300}, {1, 300, 2400}, {2, 3, 5}, {2, 5, 15}}) {
    OlderEconomy::Quest& quest = economy().quests.at(idd - 1);
    quest.QuestCount = target;
    auto& card = game.world().create<questBox>({}, idd);
    game.tap(card);
    game.tap(card);
    EXPECT_EQ(quest.QuestMax, next);
    card.destroy();
  }
  EXPECT_EQ(economy().Dillions.leadingText(), "6 Million");
}

TEST_F(OlderFeatures, GuestsStayWithinTheWallsAndStarsAndFlaresEnd) {
  reach(3);
  player().maxFloors = 2;
  game.enter(Room::TowerRoom);
  game.the<Tazzo2>().admitGuestsIn(1);
  game.world().create<Guest>();
  game.world().create<decorEnterStar>();
  game.world().create<adFlare>();
  game.step(1500);
  // One guest is created by hand, so admitGuestsIn has to bring the other eight.
  EXPECT_EQ(game.count<Guest>(), 9);
  // Allows x from 130 to 590.
  for (const Guest& guest : game.world().all<Guest>()) EXPECT_NEAR(guest.x, 360, 230);
  EXPECT_FALSE((game.world().exists<decorEnterStar, adFlare>()));
}

}  // namespace
}  // namespace pb
