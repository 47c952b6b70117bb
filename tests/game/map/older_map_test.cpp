/*
 * Runs the older screens of the map: the road of level buttons, the lives, the gold counter and
 * the bottom menu. The tests create these objects by hand on a map that has come to rest, then
 * drag, flick or tap them. The road lies over the map's own controls, so much of the checking is
 * about which layer gets a tap and whether the map is free again once the road has gone.
 */
#include "game/effects/art_holder.h"
#include "game/map/level_popup/level_popup.h"
#include "game/map/map_fixture.h"
#include "game/map/offers/not_enough_gold.h"
#include "game/map/older/map_furniture.h"
#include "game/map/older/walk_path.h"
#include "game/map/rewards/free_power_up.h"
#include "game/map/screen/shop_button.h"
#include "game/map/shop/gold_shop.h"
#include "game/state/older/lives_timer.h"
#include "game/tower/older/store_tutorials.h"
#include "sounds.h"

namespace pb {
namespace {

struct OlderMap : OnTheMap {
  // The map has to be there before the road is laid over it. The 70 steps then let the buttons
  // grow.
  void walkAt(int level) {
    arriveAt(level);
    game.world().create<walkPathManager>();
    game.step(70);
  }

  trueLvButton& buttonOf(int level) {
    for (trueLvButton& button : game.world().all<trueLvButton>()) {
      if (button.finalId == level) return button;
    }
    // A reference cannot say "none", so a level outside the road's chapter ends the test with an
    // exception.
    throw std::runtime_error("no button for that level");
  }
};

TEST_F(OlderMap, TheRoadHoldsItsChaptersLevelsAndEachCanBeDraggedIntoReach) {
  // Each row holds the level reached, the first level on the road and the number of buttons. Level
  // 60 gives 51 to 60, while 200 lies past the last chapter and still gives 71 to 80.
  for (const auto& [reached, first, count] :
       {std::array{5, 1, 5}, {10, 6, 5}, {11, 11, 10}, {21, 21, 10}, {60, 51, 10}, {200, 71, 10}}) {
    SCOPED_TRACE(reached);
    walkAt(reached);
    EXPECT_EQ(game.count<trueLvButton>(), count);
    EXPECT_LT(buttonOf(first).bounds().bottom, kScreenHeight);
    drag({5, 150}, {0, 900});
    // The drag asks for 900 but the road stops at 380, which is enough to bring the chapter's last
    // button below the top edge.
    EXPECT_EQ(game.the<walkPathManager>().y, 380);
    EXPECT_GT(buttonOf(first + count - 1).bounds().top, 0);
  }
}

TEST_F(OlderMap, TheRoadIsTakenOnlyFromTheTopBandAndGlidesOnAfterAFlick) {
  walkAt(13);
  const walkPathManager& road = game.the<walkPathManager>();
  drag({5, 600}, {0, 300});
  EXPECT_EQ(road.y, 0);
  flick({5, 180}, {0, 60});  // It glides a tenth of the flick, 3 less each step.
  game.step(30);
  // 60 from the finger and 62.7 from the glide make 122.7, so the drag up by 500 that follows has
  // to stop at 0.
  EXPECT_NEAR(road.y, 60 + 62.7, 1e-9);
  drag({5, 100}, {0, -500});
  EXPECT_EQ(road.y, 0);
}

TEST_F(OlderMap, ButtonsGrowInTurnAndOpenOnlyUnlockedLevels) {
  arriveAt(3);
  game.world().create<walkPathManager>();
  game.step(2);
  // The first button is grown after 15 more steps and the next one 5 later. The 20 steps below
  // cover the three that remain, which makes five sounds in all.
  EXPECT_EQ(game.stepUntil([this] { return buttonOf(1).Grown; }), 2 + 8 + 5);
  EXPECT_EQ(game.stepUntil([this] { return buttonOf(2).Grown; }), 5);
  game.step(20);
  EXPECT_EQ(game.timesPlayed(snd_CB1), 5);

  game.tap(buttonOf(4));
  EXPECT_FALSE(game.has<playTem>());
  game.tap(buttonOf(2));
  EXPECT_EQ(game.count<playTem>(), 1);
  EXPECT_EQ(player().idd, 2);
  // The level pop-up is open, so the road's close button under it must not act.
  game.tap<X_ButtonWalk>();
  EXPECT_TRUE(game.has<walkPathManager>());
  tapOnceShown<actualPlay>();
  game.stepUntil([this] { return game.world().room() == Room::Play; }, 20);
}

TEST_F(OlderMap, TheMapsOwnControlsSleepUnderTheRoad) {
  walkAt(3);
  // One tap must close the road without also reaching the shop button beneath. A second tap then
  // opens the shop.
  game.tap<X_ButtonWalk>();  // It lies over the shop button.
  EXPECT_FALSE((game.world().exists<GoldShop, walkPathManager, trueLvButton>()));
  game.tap<shopButton>();
  EXPECT_TRUE(game.has<GoldShop>());
}

TEST_F(OlderMap, APopUpOverTheRoadHoldsItsButtons) {
  walkAt(3);
  game.world().create<freeBoosters>();
  game.step(30);
  game.tap(buttonOf(2));
  game.tap<X_ButtonWalk>();
  EXPECT_FALSE(game.has<playTem>());
  EXPECT_TRUE(game.has<walkPathManager>());
}

TEST_F(OlderMap, WithoutLivesALevelAsksForGoldAndTheMapComesBack) {
  walkAt(3);
  game.world().create<LController>().Lifes = 0;
  game.tap(buttonOf(1));
  EXPECT_TRUE(game.has<LifesTem>());
  EXPECT_EQ(state(), ScreenState::Busy);
  tapOnceShown<X_ButtonPop>();
  EXPECT_FALSE(game.has<walkPathManager>());
  EXPECT_EQ(state(), ScreenState::Wait);
}

TEST_F(OlderMap, TheGoldCounterOpensTheShopAndClearsTheTowersLessons) {
  arriveAt(4);
  game.world().create<casinoTutorial3>();
  game.tap(game.world().create<tazzoGoldBuy>());
  EXPECT_FALSE(game.has<casinoTutorial3>());
  EXPECT_TRUE(game.has<GoldShop>());
  EXPECT_TRUE(game.reported("Shop Visit", "at lv_Passed4"));
}

TEST_F(OlderMap, TheBottomMenuLeavesTheTowerWithoutAFade) {
  reach(3);
  game.enter(Room::TowerRoom);
  game.world().create<bottomMenu>();
  const ParticleId sky = game.the<ArtNIV>().towerRoomBackP;
  // Makes sure the sky is there at first, as the count of 0 at the end would otherwise prove
  // nothing.
  ASSERT_EQ(game.world().particles().count(sky), 1);
  game.tap<mapButton>();
  EXPECT_EQ(game.world().room(), Room::Level_Choose);
  EXPECT_EQ(game.world().particles().count(sky), 0);
}

}  // namespace
}  // namespace pb
