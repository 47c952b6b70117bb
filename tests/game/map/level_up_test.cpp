/*
 * Plays the level-up pop-up on the map and compares the gold that the balls hold with what ends up
 * in the counter and in the save. A scene starts with open(), which fills the experience bar at
 * level 4 and enters the map, and goes on with pick(), which opens a ball and returns its gold.
 * After that each test takes its own way out, through the video, the skip button or a second tap.
 * The last two build the older form and the gold notice instead of calling open().
 */
#include "game/map/rewards/level_up.h"

#include "game/map/map_fixture.h"
#include "game/map/rewards/disco_ball.h"
#include "game/map/rewards/firework.h"
#include "game/map/rewards/older/level_up_older.h"
#include "game/map/rewards/reward_notice.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Vec2 kSecondBall{360, 800};
constexpr double kStartingGold = 750'000;

struct LevelUp : OnTheMap {
  void open() {
    reach(4);
    player().Xp = player().maxXp;
    enter();
    stepsUntil<lvReward>();
  }
  /// The gold of the first ball, picked as soon as it can be.
  double pick() {
    // Both waits are needed, as a ball exists before canOpen lets it take a tap. The gold is read
    // after the tap through the same reference, so a ball has to outlive its own opening.
    stepsUntil<DiscoBall>();
    DiscoBall& ball = game.the<DiscoBall>();
    game.stepUntil([&] { return ball.canOpen; }, 100);
    game.tap(ball);
    return ball.Gold;
  }
};

TEST_F(LevelUp, OnePickPaysAndIsSavedAtOnce) {
  open();
  EXPECT_EQ(game.timesPlayed(snd_lvUp), 1);  // With its fireworks.
  EXPECT_EQ(game.count<lvUpFireWork>(), 3);
  const double won = pick();
  EXPECT_EQ(game.onDisk().Money, MoneyAmount{kStartingGold + won});
  EXPECT_EQ(game.the<Tazzo>().rewardText, player().Money.text());
  game.step(35);
  game.tap(kSecondBall);
  EXPECT_EQ(player().Money, MoneyAmount{kStartingGold + won});
}

TEST_F(LevelUp, TheBallsHoldAPlainASmallAndABigPrizeAndThePickIsNeverThePlainOne) {
  int bigWins = 0;
  for (int round = 0; round < 100; ++round) {
    open();
    const double won = pick();
    game.step(30);
    std::vector<double> held;
    // A ball that is still shut counts as 0 and sorts to the front, so the check for 50'000 also
    // proves that the others have opened within 30 steps.
    for (const DiscoBall& ball : game.world().all<DiscoBall>()) held.push_back(ball.Open ? ball.Gold : 0);
    std::ranges::sort(held);
    ASSERT_EQ(held[0], 50'000);
    ASSERT_TRUE(held[1] >= 60'000 && held[1] <= 65'000 && held[2] >= 75'000 && held[2] <= 100'000);
    ASSERT_GT(won, 50'000);
    bigWins += won == held[2];
  }
  // Accepts 28 to 52 big prizes in the 100 rounds.
  EXPECT_NEAR(bigWins, 40, 12);
}

TEST_F(LevelUp, TheVideoWaitsForSkipAndMakesItTenTimesTheGold) {
  open();
  const double won = pick();
  tapOnceShown<DoubleLevelAd>();
  EXPECT_EQ(game.platform.videosShown, 0);
  stepsUntil<levelUpButton>();
  game.tap<DoubleLevelAd>();
  game.platform.watchVideo();
  stepsUntilFree();
  // From a million on, the mantissa counts millions: a pick of 60'000 gives 750'000 + 600'000,
  // stored as 1.35.
  EXPECT_NEAR(game.onDisk().Money.mantissa, (kStartingGold + 10 * won) / 1e6, 1e-9);
  EXPECT_TRUE(game.reported("WATCHED:Lv Up AD(Twice)", "at LV: 4"));
  EXPECT_FALSE((game.world().exists<lvReward, DiscoBall, DoubleLevelAd, levelUpButton>()));
}

TEST_F(LevelUp, SkipAndClaimAreReportedApart) {
  for (const bool videoReady : {false, true}) {
    game.platform.adsReady = videoReady;
    game.platform.events.clear();
    open();
    pick();
    EXPECT_EQ(stepsUntil<levelUpButton>(), videoReady ? 69 : 39);
    game.tap<levelUpButton>();
    stepsUntilFree();
    EXPECT_EQ(game.reported("Ad Ignore: Level up", "at lv4"), videoReady);
    EXPECT_EQ(game.reported("Level up Reward(Offline)", "at lv4"), !videoReady);
  }
}

TEST_F(LevelUp, TheOlderFormDealsASecondSetForAVideo) {
  arriveAt(4);
  game.world().create<lvRewardOLD>();
  const double first = pick();
  stepsUntil<levelUpButton>();
  game.the<DoubleLevelAd>().destroy();
  game.tap<DoubleLevelAd2>();
  game.platform.watchVideo();
  // pick() stops waiting as soon as there is a DiscoBall, so without this step it could take one
  // of the first set.
  game.step();
  const double second = pick();
  tapOnceShown<levelUpButton>();
  stepsUntilFree();
  EXPECT_DOUBLE_EQ(player().Money.mantissa, kStartingGold + first + second);
}

TEST_F(LevelUp, TheNoticeAndTheFireworksEndByThemselves) {
  player().GoldTransfer = 50'000;
  reach(4);
  enter();
  EXPECT_EQ(game.the<rewardMention>().Gold, 50'000);
  EXPECT_EQ(player().GoldTransfer, 0);
  launchFireWorks(game.world());
  EXPECT_EQ(stepsUntilGone<rewardMention>(), 204);
  EXPECT_EQ(game.timesPlayed(snd_FWMuscle), 3);
}

}  // namespace
}  // namespace pb
