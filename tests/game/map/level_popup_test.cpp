#include "game/map/level_popup/level_popup.h"

#include "game/map/level_button/level_button.h"
#include "game/map/level_popup/booster_toggles.h"
#include "game/map/map_fixture.h"
#include "game/map/offers/pack_offers.h"
#include "game/map/screen/shop_button.h"
#include "game/map/tutorials/pre_level_tutorials.h"
#include "game/play/streak/streak_gauge.h"
#include "game/state/fade.h"

namespace pb {
namespace {

struct LevelPopUp : OnTheMap {
  void open() {
    game.tap<tazzoPlay>();
    stepsUntil<actualPlay>();
    game.step(2);
  }
  void close() {
    game.tap<X_ButtonPlay>();
    stepsUntilGone<playTem>();
  }
};

TEST_F(LevelPopUp, PlayTakesTheTickedBoostersAndStartsTheLevelOnce) {
  player().IAP1_Amount = player().IAP2_Amount = player().IAP3_Amount = 1;
  arriveAt(4);
  open();
  game.tap<IAP3>();
  game.tap<IAP2>();
  game.tap<IAP1>();
  game.tap<IAP2>();
  game.platform.events.clear();
  game.tap<actualPlay>();
  game.tap<actualPlay>();

  EXPECT_EQ(game.count<Transicion>(), 1);
  ASSERT_EQ(game.platform.events.size(), 3);
  EXPECT_TRUE(game.platform.events[0].ends_with("BOOSTER USE:Rocket|at LV: 4"));
  EXPECT_TRUE(game.platform.events[1].ends_with("BOOSTER USE:RainbowCake|at LV: 4"));
  EXPECT_TRUE(game.platform.events[2].ends_with("Level Started|Lv Start:4"));
  EXPECT_TRUE(player().Booster1_Activated && !player().Booster2_Activated && player().Booster3_Activated);
  stepsUntilGone<Transicion>();
  EXPECT_EQ(game.world().room(), Room::Play);
  EXPECT_EQ(game.onDisk().IAP1_Amount, 1) << "charged only at the first spin";
}

TEST_F(LevelPopUp, HoldsTheMapUntilItIsClosed) {
  arriveAt(4);
  open();
  game.tap<shopButton>();
  EXPECT_FALSE(game.reported("Shop Visit", "at lv_Passed4"));
  close();
  EXPECT_FALSE((game.world().exists<BoosterToggle, actualPlay, X_ButtonPlay>()));
  game.tap<shopButton>();
  EXPECT_TRUE(game.reported("Shop Visit", "at lv_Passed4"));
  EXPECT_EQ(state(), ScreenState::Busy);
}

TEST_F(LevelPopUp, AnEmptyToggleOpensItsOfferWhichShutsThePopUpFromItsFirstStep) {
  arriveAt(4);
  open();
  game.tap<IAP2>();
  EXPECT_FALSE(game.the<IAP2>().selected);
  game.tap<X_ButtonPlay>();
  game.tap<actualPlay>();
  ASSERT_FALSE(game.the<tazzoTem>().isOpen());
  EXPECT_FALSE(game.the<playTem>().isClosing());
  EXPECT_FALSE(game.has<Transicion>());

  tapOnceShown<X_ButtonPop>();
  stepsUntilGone<tazzoTem>();
  EXPECT_EQ(state(), ScreenState::Busy);
  close();
  EXPECT_EQ(state(), ScreenState::Wait);
}

TEST_F(LevelPopUp, LevelSevenGivesOneOfEachBoosterOnceUnderATutorial) {
  reach(6);
  player().boosterTutorialShown = false;
  enter();
  open();
  EXPECT_FALSE(game.has<boosterTutorial>());

  reach(7);
  player().boosterTutorialShown = false;
  enter();
  open();
  game.tap<actualPlay>();
  game.tap<X_ButtonPlay>();
  EXPECT_TRUE(game.has<boosterTutorial>());
  game.step(37);
  game.tap<actualPlay>();
  EXPECT_FALSE((game.world().exists<boosterTutorial, Transicion>()));

  close();
  open();
  const Progress saved = game.onDisk();
  EXPECT_TRUE(saved.IAP1_Amount == 1 && saved.IAP2_Amount == 1 && saved.IAP3_Amount == 1);
}

TEST_F(LevelPopUp, TheStreakTutorialShowsOnceAndLeavesThePopUpOpen) {
  reach(15);
  player().StreakTutLvGet = true;
  enter();
  open();
  EXPECT_TRUE(game.has<StreakTem>());
  EXPECT_FALSE(game.onDisk().StreakTutLvGet);
  tapOnceShown<StreakTutorialButton>();
  stepsUntilGone<StreakTutorial>();
  game.step(20);
  EXPECT_EQ(state(), ScreenState::Busy);
  EXPECT_FALSE(game.has<Transicion>()) << "its Ok lies over Play";
  close();
  EXPECT_FALSE(game.has<StreakTem>());
}

TEST_F(LevelPopUp, TheStreakGaugeHidesUnderAPackOfferAndComesBack) {
  reach(15);
  player().StreakTutLvGet = false;
  player().IAP2_Amount = 0;
  enter();
  open();
  ASSERT_TRUE(game.has<StreakTem>());
  game.tap<IAP2>();
  ASSERT_TRUE(game.has<tazzoTem>());
  EXPECT_FALSE(game.the<StreakTem>().visible);
  tapOnceShown<X_ButtonPop>();
  stepsUntilGone<tazzoTem>();
  EXPECT_TRUE(game.the<StreakTem>().visible);
}

}  // namespace
}  // namespace pb
