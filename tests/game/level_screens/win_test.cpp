#include <gtest/gtest.h>

#include "game/effects/art_holder.h"
#include "game/level/turn/first_action.h"
#include "game/level_screens/gold/gold_counter.h"
#include "game/level_screens/menu/level_menu.h"
#include "game/level_screens/win/rate_popup.h"
#include "game/level_screens/win/result_box.h"
#include "game/level_screens/win/result_buttons.h"
#include "game/level_screens/win/result_star.h"
#include "game/level_screens/win/rewards_panel.h"
#include "game/level_screens/win/success_banner.h"
#include "game/map/shop/mini_sale.h"
#include "game/play/slot/slot_machine.h"
#include "sounds.h"
#include "support/level_screens.h"

namespace pb {
namespace {

/// A level about to be won. Only its number matters to the screens, so the plain board stands in for any.
class WonLevel : public OpenLevel {
 public:
  explicit WonLevel(int number, int failedAttempts = 0) {
    controller().idd = controller().lv_passed = number;
    controller().lvPassingAttempts[number] = failedAttempts;
  }

  void meetGoals() {
    scr_firstToutch(world(), PlayerAction::Move);
    level().ColorGoal1Count = level().ColorGoal2Count = 0;
    level().refreshGoals();
    turn().endTurnIn(1);
    shown<successTem>();
  }
  void reachButtons() {
    meetGoals();
    shown<nextButton>();
    stepUntil([this] { return the<Level_Result_Box>().canPressGreenButton; });
  }
};

TEST(Win, TheBannerClearsTheLevelAwayAndTheWinIsSavedBeforeTheResultBox) {
  WonLevel game(4);
  game.meetGoals();
  EXPECT_NEAR(game.stepUntil([&] { return game.has<winningMessage>(); }), 85, 2);
  EXPECT_FALSE((game.world().exists<Menu, slotPlay>()));
  EXPECT_EQ(game.onDisk().lv_passed, 5);
  EXPECT_EQ(game.onDisk().TenChestPoints, 2);
  EXPECT_FALSE(game.onDisk().LevelTypeUse);
  EXPECT_EQ(game.onDisk().levelWinningStreak, 0);
  EXPECT_EQ(game.platform.hooks.back(), "pass_five");
  EXPECT_TRUE(game.reported("Level Won", "Lv Won:4"));

  EXPECT_EQ(game.stepUntil([&] { return game.has<Level_Result_Box>(); }), 15);
  EXPECT_FALSE((game.world().exists<blockPar, cardSlotArt>()));
  game.step(200);
  EXPECT_EQ(game.timesPlayed(snd_FWMuscle), 5);
}

TEST(Win, OnlyAFirstWinMovesTheStreakAndTheStarterPackOn) {
  for (const bool replay : {false, true}) {
    WonLevel game(14);
    Controller& player = game.controller();
    if (replay) player.idd = 9;
    player.StarterPackOn = StarterPackStage::Running;
    player.StarterPackRemainingLevels = 1;
    game.reachButtons();
    EXPECT_EQ(player.lv_passed, replay ? 14 : 15);
    EXPECT_EQ(player.CurrentStreak, replay ? 0 : 1);
    EXPECT_EQ(player.StarterPackOn, replay ? StarterPackStage::Running : StarterPackStage::Over);
    EXPECT_EQ(game.reported("Starter Pack Got Dismissed", "Dismissed at lv:15"), !replay);
    EXPECT_EQ(player.levelWinningStreak, 1);
    EXPECT_TRUE(player.winHold);
  }
}

TEST(ResultBox, PaysByLevelAndAttempts) {
  struct Case {
    int level, failed, banner, stars, flown, chips, cherries;
  };
  for (const Case& c : {Case{1, 0, 2, 0, 0, 1, 0},
                        {4, 0, 2, 0, 0, 1, 1},
                        {5, 0, 2, 3, 0, 3, 3},
                        {6, 0, 0, 3, 3, 3, 3},
                        {6, 1, 1, 2, 2, 2, 2},
                        {6, 7, 2, 1, 1, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " after " << c.failed);
    WonLevel game(c.level, c.failed);
    game.meetGoals();
    EXPECT_EQ(game.the<successTem>().frame, c.banner);
    game.shown<nextButton>();
    game.step(30);
    const Progress saved = game.onDisk();
    EXPECT_EQ(saved.LvStars.at(c.level), c.stars);
    EXPECT_EQ(saved.Chips, c.chips);
    EXPECT_EQ(saved.Cherries, c.cherries);
    EXPECT_EQ(game.controller().ChipHold, c.chips);
    EXPECT_EQ(game.controller().CherryHold, c.cherries);
    EXPECT_EQ(game.count<StarBig>(), c.flown);
    EXPECT_EQ(game.the<Level_Result_Box>().multiplier(), std::max(1, c.flown));
    EXPECT_EQ(game.count<tazzoRewards>(), 1);
    EXPECT_EQ(game.has<miniSaleTem>(), c.level >= 6);
    EXPECT_EQ(game.the<nextButton>().y, c.level >= 6 ? 1140 : 1090);
    EXPECT_FALSE(game.has<RateApp>());
  }
}

TEST(ResultBox, ItsFortyButterfliesRiseSmallEnoughToLeaveTheRewardsReadable) {
  WonLevel game(16);
  game.meetGoals();
  game.shown<tazzoRewards>();
  game.stepUntil([&] { return game.the<Level_Result_Box>().y == 65; });
  game.step(5 + 40);
  const ArtNIV& fx = game.the<ArtNIV>();
  const std::vector<Vec2> butterflies = game.world().particles().positions(fx.ButterFly1);
  EXPECT_EQ(butterflies.size(), 40U);
  for (const Vec2 butterfly : butterflies) EXPECT_LT(butterfly.y, 767);
  // At its oldest and largest, a butterfly is still well under the 80 pixels of a reward's icon.
  const ParticleType& type = game.world().particles().type(fx.ButterFly1);
  EXPECT_LE((type.size.max + type.size.increment * type.life.max) * type.picture->bounds.width(), 56);
}

TEST(ResultBox, CountsThreeStarWinsForTheQuestUntilItsWinsRunOut) {
  struct Case {
    int level, failed, inARow, winsLeft, inARowAfter, winsLeftAfter;
  };
  for (const Case& c : {Case{10, 0, 4, 9, 4, 9},
                        {11, 0, 4, 9, 5, 8},
                        {11, 1, 4, 9, 4, 8},
                        {11, 0, 19, 1, 20, 1},
                        {11, 0, 4, 1, 0, 25}}) {
    WonLevel game(c.level, c.failed);
    game.controller().LvsPassedInARow = c.inARow;
    game.controller().Quest2End = c.winsLeft;
    game.reachButtons();
    EXPECT_EQ(game.onDisk().LvsPassedInARow, c.inARowAfter);
    EXPECT_EQ(game.onDisk().Quest2End, c.winsLeftAfter);
  }
}

TEST(RewardsPanel, ExperienceAndPiggyBankSurviveClosingTheGameAtOnce) {
  for (const auto& [before, after] : {std::pair{5, 8}, {27, 30}, {29, 30}}) {
    WonLevel game(8);
    game.controller().PiggyBankDiamonds = before;
    game.meetGoals();
    game.shown<tazzoRewards>();
    const Progress saved = game.onDisk();
    EXPECT_NEAR(saved.Xp, 8, 1);
    EXPECT_EQ(saved.Xp, game.controller().XpParticlesHolding);
    EXPECT_EQ(saved.PiggyBankDiamonds, after);
    EXPECT_EQ(saved.PiggyBankPopUp, after == 30 ? FullBankNotice::Due : FullBankNotice::None);
  }
}

TEST(RewardsPanel, ShowsTheGoldWonInTheLevel) {
  WonLevel game(4);
  game.the<goldCollectDraw>().GoldShow = {12'345.6};
  game.reachButtons();
  EXPECT_EQ(game.the<tazzoRewards>().rewardText, "+12,346");
}

TEST(NextButton, EveryThirdShowsAnInterstitialIfOneIsReady) {
  struct Case {
    int count;
    bool ready, adsOn;
    int shown, countAfter;
  };
  for (const Case& c : {Case{1, true, true, 0, 2},
                        {2, true, true, 1, 0},
                        {2, false, true, 0, 3},
                        {3, true, true, 1, 0},
                        {3, true, false, 0, 3}}) {
    WonLevel game(4);
    game.controller().IntAdsCooldown = c.count;
    game.controller().Ads_On = c.adsOn;
    game.platform.adsReady = c.ready;
    game.reachButtons();
    game.tap<nextButton>();
    game.tap<nextButton>();
    game.stepUntil([&] { return game.world().room() == Room::Level_Choose; }, 30);
    EXPECT_EQ(game.platform.interstitialsShown, c.shown);
    EXPECT_EQ(game.controller().IntAdsCooldown, c.countAfter);
  }
}

TEST(ResultButtons, ShareStaysAndRatingPaysOnceAndLeaves) {
  WonLevel game(13);
  game.platform.config = {{"share_url", "share"}, {"android_store_url", "store"}};
  game.reachButtons();
  game.the<Level_Result_Box>().canPressGreenButton = false;
  game.tap<nextButton>();
  game.tap<FacebookShare>();
  EXPECT_TRUE(game.the<Level_Result_Box>().endingButtonCanPress);

  game.tap<RateApp>();
  game.tapWhenShown<X_ButtonRate>();
  game.stepUntil([&] { return !game.has<rateTem>(); });
  game.tap<RateApp>();
  game.tap<FacebookShare>();
  game.tapWhenShown<goldRateButton>();
  game.tap<goldRateButton>();
  EXPECT_TRUE(game.onDisk().RatedTheApp);
  EXPECT_EQ(game.onDisk().Money.text(), "10.75 Million");
  game.stepUntil([&] { return game.world().room() == Room::Level_Choose; }, 30);
  EXPECT_EQ(game.platform.urls, (std::vector<std::string>{"share", "store"}));
}

}  // namespace
}  // namespace pb
