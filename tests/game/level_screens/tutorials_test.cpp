#include <tuple>

#include <gtest/gtest.h>

#include "game/level/pieces/donut.h"
#include "game/level_screens/menu/how_to_play.h"
#include "game/level_screens/tutorials/level_tutorials.h"
#include "game/level_screens/tutorials/power_up_tutorial.h"
#include "game/play/power_ups/buttons.h"
#include "game/play/streak/streak_bonus.h"
#include "support/test_level.h"

namespace pb {
namespace {

void dismissTutorial(TestLevel& game) {
  game.stepUntil([&] { return game.has<OkButton>() && game.the<OkButton>().visible; }, 100);
  game.tap<OkButton>();
  game.stepUntil([&] { return !game.has<LevelTutorial>(); }, 100);
}

void enterFirstDonutLevel(TestLevel& game, int streak) {
  Controller& player = game.controller();
  player.LevelTypeQuickSave = LevelKind::Donut;
  player.levelWinningStreak = 3;
  player.CurrentStreak = streak;
  game.enterLevel(16);
  game.step(60);
}

TEST(LevelTutorials, EachOfTheFirstLevelsIsHeldUntilItsTutorialHasGone) {
  for (const auto& [level, name] :
       {std::pair{1, "ButterflySwarmTutorial"}, {2, "CrushGoldTut"}, {3, "BetTutorial"}}) {
    TestLevel game;
    game.enterLevel(level);
    game.step(4);
    ASSERT_EQ(game.the<LevelTutorial>().type().name, name);
    for (int step = 0; step < 40; ++step) {
      game.step();
      ASSERT_EQ(game.turn().State, TurnState::Busy);
    }
    dismissTutorial(game);
    EXPECT_EQ(game.turn().State, TurnState::Wait);
    EXPECT_FALSE(game.has<BobbingArrow>());
  }
}

// A press lands in every step of a level's opening in turn, and the first turn's end falls in one of them.
TEST(LevelTutorials, NoTapReachesTheBoardWhileOneIsUp) {
  for (int pressAt = 4; pressAt < 44; ++pressAt) {
    TestLevel game;
    game.enterLevel(2);
    game.step(pressAt);
    const Vec2 info = game.the<infoButton>().bounds().centre();
    game.press(info);
    game.release(info);
    ASSERT_FALSE(game.has<infoTem>()) << "pressed at step " << pressAt;
    ASSERT_TRUE(game.has<LevelTutorial>());
    ASSERT_EQ(game.turn().State, TurnState::Busy);
  }
}

// The tutorial may go before the opening has placed the boosters brought in, or in the steps before its first
// turn ends; either hands the player the board, and a window opened with it keeps it.
TEST(LevelTutorials, OneThatGoesBeforeTheOpeningHasEndedLeavesTheBoardToIt) {
  for (int okAt = 18; okAt < 50; ++okAt) {
    TestLevel game;
    game.controller().Booster1_Activated = true;
    game.enterLevel(2);
    game.step(okAt);
    game.tap<OkButton>();
    for (int step = 0; step < 60; ++step) {
      if (game.has<infoTem>()) {
        ASSERT_EQ(game.turn().State, TurnState::Info) << "Ok at step " << okAt;
        game.step();
      } else {
        game.tap<infoButton>();
      }
    }
    ASSERT_TRUE(game.has<infoTem>()) << "Ok at step " << okAt;
  }
}

TEST(LevelTutorials, OneThatGoesLeavesTheBoardToAWindowThatOpenedSince) {
  TestLevel game;
  game.enterLevel(2);
  game.step(30);
  game.world().create<infoTem>();
  dismissTutorial(game);
  EXPECT_EQ(game.turn().State, TurnState::Info);
  game.stepUntil([&] { return game.has<infoTemButton>() && game.the<infoTemButton>().visible; }, 100);
  game.tap<infoTemButton>();
  game.stepUntil([&] { return !game.has<infoTem>(); }, 100);
  EXPECT_EQ(game.turn().State, TurnState::Wait);
}

TEST(LevelTutorials, TheSpinTutorialIsForNewPlayersAndTheGoldAndBetTutorialsForEveryVisit) {
  for (const auto& [passed, level, tutorials] : {std::tuple{2, 1, 1}, {3, 1, 0}, {20, 2, 1}, {20, 3, 1}}) {
    TestLevel game;
    game.controller().lv_passed = passed;
    game.enterLevel(level);
    game.step(4);
    EXPECT_EQ(game.count<LevelTutorial>(), tutorials) << "level " << level << " with " << passed << " passed";
  }
}

TEST(LevelTutorials, DonutsStandOutOfTheDarkUntilOk) {
  TestLevel game;
  enterFirstDonutLevel(game, 0);
  EXPECT_LT(game.the<Donut>().depth, game.the<DonutsTutorial>().depth);
  dismissTutorial(game);
  EXPECT_EQ(game.the<Donut>().depth, Donut::baseDepth);
  EXPECT_FALSE(game.the<Donut>().bypassTutorial);
}

TEST(LevelTutorials, TheStreakBonusWaitsForTheTutorialAndKeepsTheBoard) {
  TestLevel game;
  enterFirstDonutLevel(game, 1);
  EXPECT_FALSE(game.has<StreakController>());
  dismissTutorial(game);
  EXPECT_TRUE(game.has<StreakController>());
  EXPECT_NE(game.turn().State, TurnState::Wait);
  game.stepUntilTurn(TurnState::Wait);
}

TEST(LevelTutorials, APowerUpTutorialWaitsForItWhicheverIsReadyFirst) {
  for (const bool bringsBoosters : {false, true}) {
    TestLevel game;
    Controller& player = game.controller();
    player.IAP_Tutorial1 = true;
    player.InGameIAP1_Amount = 5;
    player.Booster1_Activated = player.Booster2_Activated = player.Booster3_Activated = bringsBoosters;
    game.enterLevel(3);
    game.step(10);
    EXPECT_FALSE(game.has<IAPTutorials>());
    dismissTutorial(game);
    EXPECT_EQ(game.turn().State, bringsBoosters ? TurnState::IAPsGive : TurnState::IAPTutorial);
    game.stepUntilTurn(TurnState::IAPTutorial);
    EXPECT_EQ(game.count<IAPTutorials>(), 1);
  }
}

TEST(PowerUpTutorial, TeachesTheFirstOneInStockAndEndsWithATapOnIt) {
  TestLevel game;
  Controller& player = game.controller();
  player.IAP_Tutorial1 = player.IAP_Tutorial2 = player.IAP_Tutorial3 = true;
  player.InGameIAP2_Amount = player.InGameIAP3_Amount = 5;
  game.enterLevel(TestLevel::kPlainLevel);
  game.step(30);
  EXPECT_EQ(game.the<IAPTutorialArrow>().position(), (game.the<InGameIAP2>().position() + Vec2{0, -150}));
  game.tap<InGameIAP3>();
  EXPECT_EQ(game.turn().State, TurnState::IAPTutorial);

  game.tap<InGameIAP2>();
  EXPECT_EQ(game.turn().State, TurnState::HammerTime2);
  EXPECT_FALSE((game.world().exists<IAPTutorials, IAPTutorialArrow>()));
  EXPECT_TRUE(player.IAP_Tutorial1 && player.IAP_Tutorial3);
}

}  // namespace
}  // namespace pb
