#include "game/map/chapters/chapter_label.h"
#include "game/map/chapters/older/endless_row.h"
#include "game/map/level_button/level_button.h"
#include "game/map/level_button/win_fliers.h"
#include "game/map/level_popup/level_popup.h"
#include "game/map/map_fixture.h"
#include "game/map/tutorials/map_tutorials.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Vec2 kInStrip{360, 1200};
constexpr Vec2 kPreviousArrow{120, 1058};
constexpr Vec2 kNextArrow{600, 1058};

struct LevelRow : OnTheMap {
  tazzoLvBox& box(int level) {
    for (tazzoLvBox& each : game.world().all<tazzoLvBox>()) {
      if (each.realId == level) return each;
    }
    throw std::runtime_error("no box shows level " + std::to_string(level));
  }
  void turnChapter(Vec2 arrow) {
    game.tap(arrow);
    game.step(4);
  }
  int chapter() { return chapterShown(game.world()); }
};

TEST_F(LevelRow, OpensOnTheCurrentLevelAndColoursEachBox) {
  player().lvPassingAttempts[2] = 1;
  arriveAt(3);
  EXPECT_EQ(box(1).BoxColor, BoxState::PassedFirstTry);
  EXPECT_EQ(box(2).BoxColor, BoxState::Passed);
  EXPECT_EQ(box(3).BoxColor, BoxState::Current);
  EXPECT_EQ(box(4).BoxColor, BoxState::Locked);
  EXPECT_EQ(box(3).x, 360);
  EXPECT_EQ(box(5).x, 680);
  EXPECT_EQ(game.the<chapterShow>().levelsPassed(), 2);
  EXPECT_FALSE(game.has<chapterShowArrow>());
}

struct EntryChapter {
  int lv_passed;
  int chapter;
  int levelsPassed;
  bool arrows;
};

TEST_F(LevelRow, OpensOnTheChapterThatHoldsTheLevelToPlay) {
  for (const EntryChapter entry : {EntryChapter{1, 1, 0, false},
                                   {4, 1, 3, false},
                                   {5, 1, 4, false},
                                   {6, 2, 0, true},
                                   {10, 2, 4, true},
                                   {11, 3, 0, true}}) {
    SCOPED_TRACE(entry.lv_passed);
    arriveAt(entry.lv_passed);
    EXPECT_EQ(chapter(), entry.chapter);
    EXPECT_EQ(box(entry.lv_passed).x, 360);
    EXPECT_EQ(box(entry.lv_passed).BoxColor, BoxState::Current);
    EXPECT_EQ(player().idd, entry.lv_passed);
    EXPECT_EQ(game.the<chapterShow>().levelsPassed(), entry.levelsPassed);
    EXPECT_EQ(game.count<chapterShowArrow>(), entry.arrows ? 2 : 0);
  }
}

TEST_F(LevelRow, TheArrowsTurnOnlyToChaptersWithALevelToPlay) {
  arriveAt(10);
  turnChapter(kNextArrow);
  EXPECT_EQ(chapter(), 2) << "the next chapter is all locked";

  turnChapter(kPreviousArrow);
  turnChapter(kPreviousArrow);
  EXPECT_EQ(chapter(), 1);
  EXPECT_EQ(box(5).x, 270);
  EXPECT_EQ(player().idd, 10);
  EXPECT_EQ(game.the<chapterShow>().levelsPassed(), 5);
  EXPECT_EQ(game.count<tazzoLvBox>(), 5);

  turnChapter(kNextArrow);
  EXPECT_EQ(chapter(), 2);
  EXPECT_EQ(box(10).x, 360);
  EXPECT_EQ(player().idd, 10);
}

TEST(ChapterOf, CountsFiveLevelsAChapterUpToTheLast) {
  EXPECT_EQ(chapterOf(1), 1);
  EXPECT_EQ(chapterOf(5), 1);
  EXPECT_EQ(chapterOf(6), 2);
  EXPECT_EQ(chapterOf(kLevelsPerChapter * Controller::totalChapters), Controller::totalChapters);
  EXPECT_EQ(chapterOf(kHighestLevel), Controller::totalChapters);
}

TEST_F(LevelRow, DraggingSelectsAnUnlockedBoxInTheMiddle) {
  arriveAt(13);
  drag(kInStrip, {160, 0});
  EXPECT_EQ(player().idd, 12);
  EXPECT_EQ(game.the<tazzoPlay>().frame, 1) << "a hard level";
  drag(kInStrip, {-320, 0});
  EXPECT_EQ(box(14).x, 360);
  EXPECT_EQ(player().idd, 12);

  turnChapter(kPreviousArrow);
  EXPECT_EQ(box(10).x, 270);
  EXPECT_EQ(player().idd, 12);
  drag({10, 1200}, {700, 0});
  drag({10, 1200}, {700, 0});
  EXPECT_EQ(box(6).x, 360);
  EXPECT_EQ(box(7).x, 520);
  EXPECT_EQ(player().idd, 6);
  EXPECT_EQ(game.the<tazzoPlay>().frame, 0);
}

TEST_F(LevelRow, AFlickGlidesUntilItIsSpentOrCaught) {
  arriveAt(1);
  flick(kInStrip, {-30, 0});
  game.move(kScreenCentre);  // A mouse moves on without touching.
  game.step(120);
  EXPECT_NEAR(box(1).x, 360 - 30 - 300, 5);

  flick(kInStrip, {20, 0});
  game.step(5);
  const double caughtAt = box(1).x;
  game.tap(kInStrip);
  game.step(10);
  EXPECT_EQ(box(1).x, caughtAt);
}

TEST_F(LevelRow, IgnoresAFingerAboveTheStripOrUnderAWindow) {
  arriveAt(3);
  flick({360, 1110}, {100, 60});
  game.step(10);
  game.world().create<PassLvsTut>();
  flick(kInStrip, {100, 0});
  game.step(10);
  EXPECT_EQ(box(3).x, 360);
}

TEST_F(LevelRow, TheOlderRowGrowsByTenAndNeverBelowLevelOne) {
  reach(4);
  game.enterEmpty(Room::Level_Choose);
  auto& only = game.world().create<tazzoLvBox>({360, 0}, 4);
  only.showAs(4);
  only.firstEnd = only.lastEnd = true;
  scr_lastEnd(only);
  scr_firstEnd(only);
  scr_lastEnd(box(14));
  EXPECT_EQ(game.count<tazzoLvBox>(), 14);
  EXPECT_EQ(box(14).x, 1960);
  EXPECT_TRUE(box(14).lastEnd && box(1).firstEnd && !only.lastEnd);
}

using LevelButton = OnTheMap;

TEST_F(LevelButton, AfterAWinItWaitsForTheMapThenAdvancesAndFliesThePrizesIn) {
  reach(7);
  player().PassLvsTutorial = player().winHold = true;
  player().CherryHold = 2;
  player().ChipHold = 3;
  enter();
  tazzoPlay& button = game.the<tazzoPlay>();
  tapOnceShown<PassLvsTutButton>();
  EXPECT_TRUE(player().winHold);
  game.stepUntil([&] { return button.advancing(); }, 60);
  EXPECT_FALSE(player().winHold);

  game.tap(button);
  EXPECT_FALSE(game.has<playTem>());
  EXPECT_EQ(stepsUntil<cherryRewardShow>(), 4);
  EXPECT_EQ(stepsUntil<chipRewardShow>(), 40);
  EXPECT_TRUE(button.advancing());
  EXPECT_EQ(stepsUntil<goldRewardShow>(), 60);
  EXPECT_EQ(game.timesPlayed(snd_newLvBox), 1);

  stepsUntilGone<Flier>();
  EXPECT_EQ(button.CherryHold, 0);
  EXPECT_EQ(button.ChipHold, 0);
  EXPECT_GT(game.platform.pitches["snd_goalCollect"], 1.2);
  game.step(75);
  EXPECT_EQ(game.platform.pitches["snd_goalCollect"], 1);
}

TEST_F(LevelButton, TheHardestLevelBurnsBlueAndANormalOneGoesOut) {
  const ParticleCatalogue& art = fxOf(game.world());
  const auto flames = [&](ParticleId type) { return game.world().particles().count(type); };
  arriveAt(43);
  game.step(40);
  tazzoPlay& button = game.the<tazzoPlay>();
  EXPECT_EQ(button.frame, 2);
  EXPECT_GT(flames(art.buttonBlueFlameP), 0);
  EXPECT_EQ(flames(art.buttonFlameP), 0);
  game.tap(button);
  stepsUntil<actualPlay>();
  EXPECT_EQ(game.the<actualPlay>().frame, 2) << "Play shows the level's hardness too";
  game.tap<X_ButtonPlay>();
  stepsUntilFree();

  drag({200, 1200}, {160, 0});
  EXPECT_EQ(player().idd, 42);
  EXPECT_EQ(button.frame, 0);
  game.step(100);
  EXPECT_EQ(flames(art.buttonBlueFlameP) + flames(art.buttonFlameP), 0);
}

TEST_F(LevelButton, TheFirstTryBadgeNeedsAnUnwonLevelWithAtMostOneFailure) {
  arriveAt(5);
  EXPECT_FALSE(attemptsWhileFirstTry(player()));
  arriveAt(6);
  EXPECT_EQ(attemptsWhileFirstTry(player()), 0);
  player().lvPassingAttempts[6] = 2;
  EXPECT_FALSE(attemptsWhileFirstTry(player()));
  player().lvPassingAttempts[6] = 1;
  EXPECT_EQ(attemptsWhileFirstTry(player()), 1);
  player().lvPassDetermined[6] = true;
  EXPECT_FALSE(attemptsWhileFirstTry(player()));
}

}  // namespace
}  // namespace pb
