/*
 * Follows the two quests from the map button through claiming to the banners that announce them.
 * Progress is written into the player before the window opens, and a claim taps a fixed place and
 * then the reward that appears. A claim resets its quest and sets the next goal, so tests read
 * rewards and goals before claiming again. AchievementThrown1 and AchievementThrown2 are true
 * while a banner is still owed and turn false once it is shown.
 */
#include "game/level/turn/turn_machine.h"
#include "game/map/map_fixture.h"
#include "game/play/slot/slot_machine.h"
#include "game/state/rewards.h"
#include "game/tower/quests/quest_rewards.h"
#include "game/tower/quests/quest_row.h"
#include "game/tower/quests/quest_tracker.h"
#include "game/tower/quests/quests_window.h"

namespace pb {
namespace {

// Fixed places tell the two rows apart and can be tapped even when a quest is not ready to claim.
constexpr Vec2 kFirstClaim{540, 545};
constexpr Vec2 kSecondClaim{540, 835};

struct Quests : OnTheMap {
  void openWindow() {
    arriveAt(11);
    game.tap<QuestButton>();
    stepsUntil<questClaim>();
  }
  void claim(Vec2 button) {
    game.step(2);
    game.tap(button);
    tapOnceShown<questRewardButton>();
  }
};

TEST_F(Quests, OpenFromLevelElevenAndCloseWithAllTheirParts) {
  arriveAt(10);
  game.tap<QuestButton>();
  EXPECT_FALSE(game.has<QuestTem>());
  openWindow();
  EXPECT_EQ(game.the<QuestDetails>().text1, "Collect 50 Candies");
  game.tap<X_ButtonPop>();
  EXPECT_FALSE((game.world().exists<QuestDetails, questClaim>()));
  stepsUntilFree();
}

TEST_F(Quests, AnUnfinishedQuestCannotBeClaimedAtAnyMoment) {
  player().Quest1Lv = 49;
  openWindow();
  // Repeated taps try several moments while the window settles. 49 is one short of the goal of 50.
  for (int tap = 0; tap < 3; ++tap) game.tap(kFirstClaim);
  openWindow();
  for (int tap = 0; tap < 3; ++tap) game.tap(kSecondClaim);
  EXPECT_EQ(std::tuple(player().IAP1_Amount, player().Cherries, player().Quest1Lv), std::tuple(0, 0, 49));
}

TEST_F(Quests, TheFirstPaysARocketAndThenCherriesForANewGoal) {
  player().Quest1Lv = 50;
  player().AchievementThrown1 = false;
  openWindow();
  EXPECT_TRUE(game.the<QuestButton>().rewardIsAvailable);
  claim(kFirstClaim);
  const Progress saved = game.onDisk();
  EXPECT_EQ(std::tuple(saved.IAP1_Amount, saved.Quest1Lv, saved.AchievementThrown1), std::tuple(1, 0, true));
  EXPECT_EQ(saved.Quest1LvMax, saved.QuestId == QuestKind::Candies ? 1000 : 50);
  EXPECT_FALSE(game.the<QuestButton>().rewardIsAvailable);

  player().Quest1Lv = saved.Quest1LvMax;
  claim(kFirstClaim);
  // Compared with the copy saved before this claim, since claiming may set a new reward amount.
  EXPECT_EQ(player().Cherries, saved.Quest1RewardAmount);
  EXPECT_GE(player().Cherries, 12);
}

TEST_F(Quests, TheSecondPaysItsFourPhasesInTurnAndStartsOver) {
  // A count of 20 satisfies the goals of all four phases, so it is not raised between claims.
  player().Quest2Lv = player().LvsPassedInARow = 20;
  player().Quest2End = 3;
  openWindow();
  claim(kSecondClaim);
  EXPECT_EQ(player().Cherries, 10);
  for (int phase = 2; phase <= 3; ++phase) {
    const Reward item = player().Quest2Reward;
    claim(kSecondClaim);
    // Emptying the stock lets the last phase be checked as exactly one of each item. The item was
    // read before the claim, which moves the quest on to the next phase.
    EXPECT_EQ(std::exchange(stockOf(player(), item), 0), 1);
  }
  claim(kSecondClaim);
  const Progress saved = game.onDisk();
  EXPECT_EQ(std::tuple(saved.IAP1_Amount, saved.IAP2_Amount, saved.IAP3_Amount), std::tuple(1, 1, 1));
  EXPECT_EQ(std::tuple(saved.Quest2Phase, saved.Quest2Lv, saved.LvsPassedInARow, saved.Quest2End),
            std::tuple(1, 0, 0, 25));
}

TEST_F(Quests, BannersComeOneAtATimeAndOnce) {
  arriveAt(11);
  player().Quest1Lv = 50;
  player().LvsPassedInARow = 2;
  recheckQuests(game.world());
  EXPECT_EQ(game.count<questComplete>(), 1);
  // Both quests are complete at once, so the second banner has to wait about 302 steps for the
  // first to end.
  EXPECT_NEAR(game.stepUntil([&] { return !player().AchievementThrown2; }), 302, 2);
  EXPECT_EQ(game.count<questComplete>(), 1);
  EXPECT_NEAR(stepsUntilGone<questComplete>(), 302, 2);
}

TEST_F(Quests, CountingCandiesWritesTheFileAtMostOnceAStep) {
  reach(11);
  player().Quest1LvMax = 1000;
  player().DonutsTutorials = player().LevelTypeUse = false;
  game.enterLevel(11);
  game.stepUntil([&] { return game.the<TurnMachine>().isWaiting(); });

  int mostInOneStep = 0;
  // Runs until one step counts at least four candies; only then does the limit of one write prove
  // that counts are gathered. The bound of 5000 steps keeps a stalled game from looping forever.
  for (int step = 0; mostInOneStep < 4; ++step) {
    ASSERT_LT(step, 5000);
    if (game.the<TurnMachine>().isWaiting()) game.tap<slotPlay>();
    const int counted = player().Quest1Lv;
    const int writes = game.platform.writes;
    game.step();
    mostInOneStep = std::max(mostInOneStep, player().Quest1Lv - counted);
    ASSERT_LE(game.platform.writes - writes, 1);
  }
  EXPECT_EQ(game.onDisk().Quest1Lv, player().Quest1Lv);
}

}  // namespace
}  // namespace pb
