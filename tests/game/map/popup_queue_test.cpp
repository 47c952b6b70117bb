/*
 * Follows the queue that opens the map's pop-ups one at a time after entry. A test marks something
 * as due in the progress, enters the map and counts steps until the window appears or the map is
 * free. Entry takes the map out of Wait; a close starts a cool-down that either opens the next
 * window or returns the map to Wait. What has been shown is saved as its window opens, so the
 * tests read the save while the window is still up.
 */
#include "game/map/queue/popup_queue.h"

#include "art/ui.h"
#include "game/map/level_button/level_button.h"
#include "game/map/level_popup/level_popup.h"
#include "game/map/map_fixture.h"
#include "game/map/rewards/chapter_completed.h"
#include "game/map/rewards/first_reward.h"
#include "game/map/rewards/free_power_up.h"
#include "game/map/rewards/level_up.h"
#include "game/map/screen/top_bar_fliers.h"
#include "game/map/tutorials/free_diamonds.h"
#include "game/map/tutorials/map_tutorials.h"
#include "game/tower/tower_buttons.h"
#include "sounds.h"

namespace pb {
namespace {

using PopUpQueue = OnTheMap;

TEST_F(PopUpQueue, OpensTenStepsAfterEntryAndEighteenAfterAClose) {
  reach(11);
  // reach() has just marked this chapter as seen, so it is made due again here, after that call.
  player().ChapterLvShow = 11;
  player().QuestsTutorial = true;
  enter();
  EXPECT_EQ(state(), ScreenState::Busy);
  EXPECT_EQ(stepsUntil<chapterCompleted>(), 10);
  EXPECT_EQ(game.onDisk().ChapterLvShow, 16);
  // The queue clears a flag when its own pop-up opens, so the quest lesson is still due in the
  // save while the chapter window is up.
  EXPECT_TRUE(game.onDisk().QuestsTutorial);

  tapOnceShown<chapterCompletedButton>();
  stepsUntilGone<chapterCompleted>();
  EXPECT_EQ(state(), ScreenState::Button);
  EXPECT_EQ(stepsUntil<QuestTut>(), 18);
  EXPECT_EQ(state(), ScreenState::Busy);

  tapOnceShown<QuestTutButton>();
  stepsUntilGone<QuestTut>();
  // With nothing left in the queue the map is free 8 steps after the window has gone, well before
  // the 18 that a next pop-up would take.
  EXPECT_EQ(stepsUntilFree(), 8);
}

TEST_F(PopUpQueue, ShowsEverythingThatIsDueInOrderAndOnlyOnce) {
  Controller& player = this->player();
  // reach() is left out on purpose, as it would mark the lessons as seen. The starter pack and the
  // tower lesson are switched off by hand to keep them out of the list.
  player.lv_passed = 14;
  player.Xp = 20;
  player.StarterPackOn = StarterPackStage::Over;
  player.casinoTowerTutorial = false;
  enter();

  std::string shown;
  for (int steps = 0; steps < 2000 && state() != ScreenState::Wait; ++steps) {
    game.step();
    ASSERT_LE(game.count<Window>(), 1);
    Window* window = game.world().find<Window>();
    // A closing window stays in the world for some steps. Skipping it keeps its name from being
    // added twice.
    if (!window || window->isClosing()) continue;
    shown.append(window->type().name).append(" ");
    game.step(15);
    window->close();
  }
  EXPECT_EQ(shown,
            "chapterCompleted chapterCompleted QuestTut PiggyBankTutorialTem PassLvsTut firstTryTutorialTem "
            "firstTryTutorialTem CherryTutorial lvReward freeBoosters freeBoosters freeBoosters ");
  EXPECT_TRUE(game.reported("FirstAttemptTutprial", "Appeared:14"));

  // Starts again from the save, so a pop-up that had been marked in memory alone would come back
  // here.
  game.relaunch();
  enter();
  EXPECT_EQ(state(), ScreenState::Wait);
}

TEST_F(PopUpQueue, EachPopUpWaitsForItsLevel) {
  // Pointers to members let one loop set and read a different flag for each row.
  const std::pair<bool Progress::*, int> thresholds[] = {
      {&Progress::PassLvsTutorial, 2},     {&Progress::casinoTowerTutorial, 3},
      {&Progress::CherryTutorial1, 5},     {&Progress::firstTryTutorial, 6},
      {&Progress::PiggyBankTutorial, 8},   {&Progress::InGameBoosterFree1, 8},
      {&Progress::InGameBoosterFree2, 10}, {&Progress::QuestsTutorial, 11},
      {&Progress::InGameBoosterFree3, 14}};
  for (const auto& [pending, threshold] : thresholds) {
    // Tries the level just below the threshold and the threshold itself: the quest lesson stays
    // pending at 10 and is cleared at 11.
    for (const int level : {threshold - 1, threshold}) {
      reach(level);
      player().*pending = true;
      enter();
      game.step(10);
      EXPECT_EQ(player().*pending, level < threshold) << "threshold " << threshold << " at level " << level;
    }
  }
}

TEST_F(PopUpQueue, TheStarterPackAndAFullPiggyBankAreMarkedAsShown) {
  reach(10);
  player().StarterPackOn = StarterPackStage::NotOffered;
  player().PiggyBankPopUp = FullBankNotice::Due;
  enter();
  game.step(10);
  EXPECT_EQ(game.onDisk().StarterPackOn, StarterPackStage::Running);
  // Both are due, but one entry opens one pop-up and the starter pack goes first. The bank is
  // marked on the second entry.
  EXPECT_EQ(game.onDisk().PiggyBankPopUp, FullBankNotice::Due);
  enter();
  game.step(10);
  EXPECT_EQ(game.onDisk().PiggyBankPopUp, FullBankNotice::Shown);
}

TEST_F(PopUpQueue, ALevelUpFollowsTheLastSparkAndKeepsTheSurplus) {
  reach(4);
  player().Xp = 23;
  player().XpParticlesHolding = 8;
  enter();
  // The 8 held make 16 sparks, and each of them plays its sound once.
  EXPECT_EQ(game.count<XpParticles>(), 16);
  stepsUntilGone<XpParticles>();
  EXPECT_EQ(game.timesPlayed(snd_goalCollect), 16);
  EXPECT_EQ(stepsUntil<lvReward>(), 26);

  const Progress saved = game.onDisk();
  EXPECT_EQ(saved.Level, 2);
  // Level 1 takes 20, so 3 of the 23 are carried over into level 2.
  EXPECT_EQ(saved.Xp, 3);
  EXPECT_TRUE(saved.maxXp >= 25 && saved.maxXp <= 30);
}

TEST_F(PopUpQueue, NoCloseFreesTheMapBeforeTheSparksHaveBeenChecked) {
  reach(4);
  // Moves a close of some other window through the first 80 steps, one step later each round. The
  // level goes up every round, so Xp is filled to the new maxXp each time.
  for (int closeAt = 0; closeAt < 80; ++closeAt) {
    player().Xp = player().maxXp;
    player().XpParticlesHolding = 8;
    enter();
    for (int steps = 0; !game.has<lvReward>(); ++steps) {
      // Skipped while a window is on, as the point is a close that comes when nothing is open.
      if (steps == closeAt && !game.the<tazzoPop>().windowIsOn) runCloseProtocol(game.world());
      game.step();
      ASSERT_NE(state(), ScreenState::Wait) << "closed at " << closeAt << ", free at " << steps;
      ASSERT_LT(steps, 200);
    }
  }
}

TEST_F(PopUpQueue, ACoolDownAloneFreesTheMapAfterTwelveStepsUnlessSomethingTookIt) {
  arriveAt(4);
  coolDownMap(game.world());
  EXPECT_EQ(stepsUntilFree(), 12);

  coolDownMap(game.world());
  // The pop-up opens during the cool-down and takes the map, so the cool-down must end without
  // freeing it.
  game.world().create<playTem>();
  game.step(20);
  EXPECT_EQ(state(), ScreenState::Busy);
}

TEST_F(PopUpQueue, TheSharedCloseButtonClosesTwinWindows) {
  arriveAt(8);
  game.world().create<PiggyBankTutorialTem>();
  game.world().create<PiggyBankTutorialTem>();
  tapOnceShown<PiggyBankTutorialButton>();
  EXPECT_FALSE(game.the<PiggyBankTutorialTem>().isClosing());
  EXPECT_GT(game.timesPlayed(snd_Deny), 0);

  // A single tap has to close both windows; if one were left, the map would not become free.
  game.tap<X_ButtonPop>();
  stepsUntilFree();
  EXPECT_FALSE(game.has<PiggyBankTutorialTem>());
}

TEST_F(PopUpQueue, ThePiggyBankLessonShowsItsPriceLockedAndTakesNothing) {
  const auto locked = [this] {
    // Looks for the lock among the images drawn in this step, as it is not an object that has<>()
    // could find.
    return std::ranges::count(game.draw(), spr_lock.firstImage, &Quad::image) > 0;
  };
  arriveAt(8);
  game.world().create<PiggyBankTutorialTem>();
  tapOnceShown<PiggyBankTutorialButton>();
  EXPECT_TRUE(locked());
  EXPECT_FALSE(game.the<PiggyBankTutorialTem>().isClosing());
  EXPECT_EQ(game.timesPlayed(snd_Deny), 1);
  EXPECT_EQ(player().PiggyBankDiamonds, 5);
}

TEST_F(PopUpQueue, AfterTheTowerIntroductionOnlyTheTowerButtonActs) {
  reach(3);
  player().casinoTowerTutorial = true;
  enter();
  tapOnceShown<goodJobTemButton>();
  stepsUntil<TowerGoButtonArrow>();
  game.step(60);
  game.tap<tazzoPlay>();
  EXPECT_FALSE(game.has<playTem>());
  // The button has to lie in front of the panel that covers the map, which a lower depth gives it.
  EXPECT_LT(game.the<towerButton>().depth, game.the<timeToOpenTem>().depth);
  game.tap<towerButton>();
  EXPECT_EQ(game.world().room(), Room::TowerRoom);
}

TEST_F(PopUpQueue, AFreePowerUpIsSavedAtOnceAndAsksForItsTutorial) {
  reach(10);
  player().InGameBoosterFree2 = true;
  enter();
  stepsUntil<freeBoosters>();
  // Read before the button is tapped, so leaving the game with the window open does not lose the
  // five.
  EXPECT_EQ(game.onDisk().InGameIAP2_Amount, 5);
  tapOnceShown<freeBoosterButton>();
  stepsUntilFree();
  EXPECT_TRUE(player().IAP_Tutorial2);
  EXPECT_FALSE(player().IAP_Tutorial1 || player().IAP_Tutorial3);
}

TEST_F(PopUpQueue, TheGiftsThatAreNotShownWouldPayAndFreeTheMap) {
  arriveAt(7);
  game.world().create<diamondsTutorialTem>();
  EXPECT_EQ(player().Diamonds, 50);
  // The diamonds are paid at once, and ExtraDiamondsDraw holds the 50 that are still flying to the
  // counter. It falls to 0 as they land.
  EXPECT_EQ(game.the<Tazzo>().ExtraDiamondsDraw, 50);
  tapOnceShown<diamondsTutorialButton>();
  stepsUntilGone<diamondsFollow>();
  EXPECT_EQ(game.the<Tazzo>().ExtraDiamondsDraw, 0);
  EXPECT_EQ(state(), ScreenState::Wait);

  game.world().create<firstReward>();
  game.tap(kScreenCentre);
  game.step(25);
  EXPECT_EQ(player().Chips, 0) << "a tap while it pops in";
  game.tap(kScreenCentre);
  stepsUntilFree();
  EXPECT_EQ(player().Chips, 10);
}

}  // namespace
}  // namespace pb
