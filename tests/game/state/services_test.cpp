/*
 * Checks event reporting per platform, the room fade, the test keys and the refill countdown. A
 * test builds its own TestGame, in places with a chosen profile, and drives it by direct calls,
 * taps or keys. It then reads back what the platform object recorded, or what the world and
 * controller now hold. Since no game is shared between tests, recorded lists can be compared
 * whole.
 */
#include <gmock/gmock.h>

#include "game/state/ads.h"
#include "game/state/analytics.h"
#include "game/state/analytics_test_mode.h"
#include "game/state/fade.h"
#include "game/state/refill_timer.h"
#include "support/test_game.h"

namespace pb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Analytics, EachPlatformReportsInItsOwnWay) {
  TestGame android;
  TestGame ios({.profile = Profile::Ios});
  TestGame desktop({.profile = Profile::Desktop});
  for (TestGame* game : {&android, &ios, &desktop}) {
    scr_tazzoAnal(game->world(), "Level Won", "Lv Won:", 4);
    // Level 4 must leave no app event, while 75 counts on Android but adds no hook on iOS, where
    // the list ends at 50.
    for (const int level : {4, 50, 75}) scr_googleLevelPass(game->world(), level);
  }
  EXPECT_THAT(android.platform.events, ElementsAre("Tazzo V50 Level Won|Lv Won:4"));
  EXPECT_THAT(android.platform.appEvents, ElementsAre("Lv_Passsed50", "Lv_Passsed75"));
  EXPECT_THAT(ios.platform.events, ElementsAre("iTazzo V50 Level Won|Lv Won:4"));
  EXPECT_THAT(ios.platform.hooks, ElementsAre("game start", "milestone 50"));
  EXPECT_THAT(desktop.platform.events, IsEmpty());
  EXPECT_THAT(desktop.platform.debugLines, ElementsAre("PCTazzo V50 Level Won,Lv Won:4"));
}

TEST(Analytics, OnlyTheFirstVideoOfALifetimeIsReported) {
  TestGame game;
  scr_adWatched(game.world(), VideoKind::BonusMoves);
  game.step();
  game.relaunch();
  // The relaunch between the two videos means that the memory of the first has to come from saved
  // data. A second report would lengthen appEvents, which is compared whole.
  scr_adWatched(game.world(), VideoKind::Life);
  EXPECT_TRUE(game.reported("First Vid Ever", "Vid: BOnus Moves(1-4) at Lv:1"));
  EXPECT_THAT(game.platform.appEvents, ElementsAre("GLIMPET_VIP"));
}

TEST(Analytics, TheCornerSequenceSwitchesThemOffDespiteStrayPresses) {
  TestGame game;
  game.enterEmpty(Room::TowerRoom);
  game.world().create<AnalTest>();
  constexpr std::array<Vec2, 4> kCorners{{{50, 50}, {670, 50}, {670, 1230}, {50, 1230}}};
  for (const int corner : {0, 1, 2, 3, 0, 3, 2, 1, 0, 2, 1, 3}) {
    // Checked before the twelfth corner tap too, so the first eleven must not set the flag.
    EXPECT_FALSE(game.controller().AnalTesting);
    game.tap(kScreenCentre);
    game.tap(kCorners[corner]);
  }
  scr_tazzoAnal(game.world(), "Level Won", "");
  EXPECT_THAT(game.platform.events, IsEmpty());
}

TEST(Fade, ChangesTheRoomAtItsTenthStepAndEndsAtItsTwentyNinth) {
  TestGame game;
  game.enterEmpty(Room::Level_Choose);
  game.world().create<Transicion>({}, Room::Play);
  EXPECT_EQ(game.stepUntil([&] { return game.world().room() == Room::Play; }), 10);
  // Counted from the room change, so the fade lasts 10 + 19 = 29 steps.
  EXPECT_EQ(game.stepUntil([&] { return !game.has<Transicion>(); }), 19);
}

TEST(TestKeys, PromptedNumbersAreChecked) {
  TestGame game({.profile = Profile::Desktop});
  game.enterEmpty(Room::TowerRoom);
  // Both answers must be refused. The '0' key adds the answer to the step rate, so -60 would leave
  // 60 - 60 = 0 steps per second.
  for (const std::optional<int> answer : {std::optional(-60), std::optional<int>()}) {
    game.platform.promptAnswer = answer;
    for (const char key : {'G', '0', 'R'}) game.key(key);
    EXPECT_EQ(game.world().room(), Room::TowerRoom);
    EXPECT_EQ(game.world().stepsPerSecond(), 60);
  }
  game.platform.promptAnswer = 12;
  for (const char key : {'0', 'G'}) game.key(key);
  EXPECT_EQ(game.controller().idd, 12);
  EXPECT_EQ(game.world().stepsPerSecond(), 72);
}

TEST(TestKeys, ShortenTheCountdownOnlyOnTheTestBuild) {
  for (const Profile profile : {Profile::Android, Profile::Desktop}) {
    TestGame game({.profile = profile});
    game.key('O');
    const GoldCounter& timer = game.the<GoldCounter>();
    // One number compares both fields at once: RM 18 and RS 49 give 1849.
    EXPECT_EQ(timer.RM * 100 + timer.RS, profile == Profile::Desktop ? 1849 : 1959);
  }
}

}  // namespace
}  // namespace pb
