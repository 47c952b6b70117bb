/*
 * Checks the way of the player's progress to disk and back, and what happens when the disk or the
 * file lets the game down. A save takes the values at the call and writes them at the next step; a
 * relaunch reads them again from the same simulated platform. A bad value is replaced by its
 * default without touching its neighbours, and the file it came from is copied aside before it is
 * overwritten. Warnings are counted throughout, since a problem should be reported once and a
 * sound file not at all.
 */
#include <gmock/gmock.h>

#include "game/state/loading_screen.h"
#include "game/state/saved_keys.h"
#include "support/test_game.h"

namespace pb {
namespace {

// The call just takes the values; the step is what brings them to disk, so both are needed before
// a test looks there.
void save(TestGame& game) {
  Saving(game.world());
  game.step();
}

TEST(StartUp, FirstLaunchSavesAndOpensLevelOneAndLaterOnesOpenTheMap) {
  TestGame game;
  // Loading lasts 30 steps, so the room is looked at one step before the change and right after
  // it.
  game.step(29);
  EXPECT_EQ(game.world().room(), Room::Boot);
  game.step();
  EXPECT_EQ(game.world().room(), Room::Play);
  EXPECT_EQ(game.platform.files["PB.ini"]["PB"].size(), 260U);
  EXPECT_EQ(game.platform.files["PB.ini"]["GoldCounter"].size(), 3U);
  EXPECT_THAT(game.platform.looping, testing::StartsWith("snd_levelMusic"));

  game.relaunch();
  game.step(30);
  EXPECT_EQ(game.world().room(), Room::Level_Choose);
  EXPECT_EQ(game.platform.looping, "snd_casinoLobbyLoop");
  EXPECT_TRUE(game.reported("Total Logins", "Current Login:2Current LVsPassed:1"));
}

TEST(StartUp, TheDesktopBuildAlwaysStartsAfresh) {
  TestGame game({.profile = Profile::Desktop, .saved = {{"GotoFirstRoom", "0"}, {"Diamonds", "9"}}});
  game.step(30);
  EXPECT_EQ(game.world().room(), Room::Play);
  // The saved 9 diamonds are ignored, just like the flag that would have led to the map.
  EXPECT_EQ(game.controller().Diamonds, 0);
}

TEST(StartUp, FitsTheViewToTheShapeOfTheDisplay) {
  TestGame game;
  // The view is 1280 high and as wide as the display's shape asks, 640 for a display twice as high
  // as wide. A wide display would need 2560, so the width stops at 720 and the height shrinks to
  // 360.
  for (const auto& [display, view] : {std::pair<Vec2, Vec2>{{1080, 1920}, {720, 1280}},
                                      {{1000, 2000}, {640, 1280}},
                                      {{2000, 1000}, {720, 360}}}) {
    game.platform.display = display;
    game.relaunch();
    EXPECT_EQ(game.the<tazzoLoading>().fittedView, view);
  }
}

TEST(Saving, BringsBackExactValuesLateLevelsAndUnknownKeys) {
  TestGame game({.saved = {{"FromTheFuture", "kept"}}});
  // A third has no short decimal form, so it returns unchanged just if the text keeps full
  // precision.
  game.controller().Money = {1.0 / 3 + 1, 2};
  game.controller().QuestId = QuestKind::DetonateBomb;
  game.controller().LvStars[300] = 2;
  game.controller().LvStars[299] = 0;
  save(game);
  game.relaunch();
  EXPECT_EQ(game.controller().Money, (MoneyAmount{1.0 / 3 + 1, 2}));
  EXPECT_EQ(game.controller().QuestId, QuestKind::DetonateBomb);
  EXPECT_EQ(game.controller().LvStars[300], 2);
  EXPECT_EQ(game.platform.files["PB.ini"]["PB"]["FromTheFuture"], "kept");
  // A key the game does not know is written back, and counts here as the 1.
  EXPECT_EQ(game.platform.files["PB.ini"]["PB"].size(), 260U + 1 + 3);
  EXPECT_THAT(game.platform.warnings, testing::IsEmpty());
}

TEST(Saving, TakesTheValuesOfItsMomentAndWritesOnceAStep) {
  TestGame game;
  // Two saves fall within one step: the later one replaces the earlier, and one write is made.
  for (const int diamonds : {1, 2}) {
    game.controller().Diamonds = diamonds;
    Saving(game.world());
  }
  // Set after the last save but before the write, so a 3 on disk would mean that the values were
  // read too late.
  game.controller().Diamonds = 3;
  game.step();
  EXPECT_EQ(game.platform.writes, 1);
  game.step(19);  // The timer's first tick writes only its own section.
  EXPECT_EQ(game.platform.writes, 2);
  EXPECT_EQ(game.onDisk().Diamonds, 2);
}

TEST(Saving, AValueThatHasOutgrownItsKeyIsWrittenAtItsLimitAndLoadsAgain) {
  TestGame game({.saved = {{"Chips", "1000000000"}, {"Diamonds", "12"}}});
  // One above the limit, and below one under it: each is written at the nearest allowed value, as
  // the next load would otherwise reject it as damaged.
  game.controller().Chips += 1;
  game.controller().StarterPackRemainingLevels = -1;
  save(game);
  game.relaunch();
  EXPECT_EQ(game.controller().Chips, 1'000'000'000);
  EXPECT_EQ(game.controller().StarterPackRemainingLevels, 0);
  EXPECT_EQ(game.controller().Diamonds, 12);
  EXPECT_THAT(game.platform.warnings, testing::IsEmpty());
}

TEST(Saving, AFailedWriteIsLoggedOnceAndMadeGoodByTheNext) {
  TestGame game;
  game.platform.diskFull = true;
  game.controller().Chips = 7;
  save(game);
  save(game);
  // The second failure in a row adds no warning.
  EXPECT_EQ(game.platform.warnings.size(), 1U);
  game.platform.diskFull = false;
  save(game);
  EXPECT_EQ(game.onDisk().Chips, 7);
}

TEST(Loading, ABadValueFallsBackAloneAndTheFileIsKept) {
  TextMap defaults;
  // A fresh Progress written out gives the text that each damaged key has to fall back to.
  writeProgress({}, defaults);
  for (const auto& [key, value] :
       std::initializer_list<std::pair<std::string, std::string>>{{"Money", "nan"},
                                                                  {"Money", "inf"},
                                                                  {"Money", "12abc"},
                                                                  {"Cherries", ""},
                                                                  {"Chips", "1.5"},
                                                                  {"lv_passed", "-3"},
                                                                  {"maxFloors", "99"},
                                                                  {"QuestId", "Dragons"},
                                                                  {"Xp", "1e300"}}) {
    const TextMap saved{{key, value}, {"Diamonds", "12"}};
    TestGame game({.saved = saved});
    // Saving again brings the replaced value to disk, where it can be compared with the defaults
    // as text.
    save(game);
    EXPECT_EQ(game.platform.files["PB.ini"]["PB"][key], defaults[key]) << key << '=' << value;
    EXPECT_EQ(game.onDisk().Diamonds, 12);
    // The copy holds the file as it was found, bad value included, not the repaired one.
    EXPECT_EQ(game.platform.files["PB.ini.damaged"]["PB"], saved);
    EXPECT_EQ(game.platform.warnings.size(), 1U);
  }
}

// The game writes only amounts in their normal form, but an edited file may hold 0 at the Million step, which
// would pass for more than any price of step 0, and then be taken below nothing.
TEST(Loading, AGoldAmountIsTakenInItsNormalForm) {
  // Each amount moves to the step where its mantissa fits: 0.5 billion becomes 500 million,
  // 5,000,000 coins become 5 million, and nothing goes back to step 0.
  for (const auto& [mantissa, step, expected] : {std::tuple{"0", "1", MoneyAmount{}},
                                                 {"0.5", "2", MoneyAmount{500, 1}},
                                                 {"5000000", "0", millions(5)}}) {
    Progress loaded;
    // True means that nothing was damaged: an unusual form is converted, not reported.
    ASSERT_TRUE(readProgress({{"Money", mantissa}, {"MoneyMonada", step}}, loaded));
    EXPECT_EQ(loaded.Money, expected) << mantissa << " at step " << step;
  }
  Progress loaded;
  ASSERT_TRUE(readProgress(
      {{"FloorMoney", "125"}, {"FloorMoneyMonada", "3"}, {"GoldBarRewardMoney", "2000000"}}, loaded));
  EXPECT_EQ(loaded.FloorMoney.mantissa, 125) << "a floor's price is chips, whatever its step";
  EXPECT_EQ(loaded.GoldBarRewardMoney, MoneyAmount{2'000'000}) << "a piece's gold is read as a plain amount";
}

// Beside a damaged step a sound mantissa is a few coins or a fortune, so a damaged half takes the other with
// it.
TEST(Loading, AGoldAmountWithADamagedHalfFallsBackWhole) {
  using Amount = MoneyAmount (*)(const Progress&);
  const Amount money = [](const Progress& p) { return p.Money; };
  const Amount tower = [](const Progress& p) { return p.TowerMoney[1]; };
  const Amount floor = [](const Progress& p) { return p.FloorMoney; };
  const Amount piece = [](const Progress& p) { return p.GoldBarRewardMoney; };
  const Progress defaults;
  struct Case {
    TextMap saved;
    Amount amount;
    MoneyAmount expected;
    bool damaged;
  };
  // A missing step is fine and means step 0, while a missing mantissa counts as damage, since the
  // step alone says nothing about the amount. The first row names its type so that the list's
  // element type can be deduced.
  for (const auto& [saved, amount, expected, damaged] : {
           Case{{{"Money", "nan"}, {"MoneyMonada", "1"}}, money, defaults.Money, true},
           {{{"Money", "-5000"}, {"MoneyMonada", "1"}}, money, defaults.Money, true},
           {{{"Money", "1e400"}, {"MoneyMonada", "1"}}, money, defaults.Money, true},
           {{{"Money", "3.8"}, {"MoneyMonada", "abc"}}, money, defaults.Money, true},
           {{{"Money", "3.8"}, {"MoneyMonada", "1"}}, money, millions(3.8), false},
           {{{"Money", "3.8"}}, money, MoneyAmount{3.8}, false},
           // A step whose mantissa was lost, or misspelt, would carry the default mantissa up to it.
           {{{"MoneyMonada", "2"}}, money, defaults.Money, true},
           {{{"Mony", "5"}, {"MoneyMonada", "2"}}, money, defaults.Money, true},
           {{{"TowerMoneyMonada1", "1"}}, tower, defaults.TowerMoney[1], true},
           {{{"FloorMoneyMonada", "1"}}, floor, defaults.FloorMoney, true},
           {{{"GoldBarRewardMoneyMonada", "3"}}, piece, defaults.GoldBarRewardMoney, true},
           {{{"TowerMoney1", "2.5"}, {"TowerMoneyMonada1", "1.5"}}, tower, defaults.TowerMoney[1], true},
           {{{"FloorMoney", "nan"}, {"FloorMoneyMonada", "3"}}, floor, defaults.FloorMoney, true},
           {{{"GoldBarRewardMoney", "900"}, {"GoldBarRewardMoneyMonada", "-1"}},
            piece,
            defaults.GoldBarRewardMoney,
            true},
       }) {
    TestGame game({.saved = saved});
    // The map is sorted by key, so the first and last entries are the two halves of the amount, or
    // the same one if there is a single key.
    EXPECT_EQ(amount(game.controller()), expected) << saved.begin()->second << ", " << saved.rbegin()->second;
    EXPECT_EQ(game.platform.warnings.size(), damaged ? 1U : 0U) << saved.begin()->second;
  }
}

TEST(Loading, AGarbledFileIsKeptBeforeItIsOverwrittenEvenIfThatFailsAtFirst) {
  TestGame game({.saved = {{"Diamonds", "12"}}});
  // The file turns unreadable while the disk is full, so the copy cannot be made during the
  // relaunch.
  game.platform.fileIsGarbled = game.platform.diskFull = true;
  game.relaunch();
  game.platform.diskFull = false;
  // With room again, this save first has to make the copy that failed, or the old content would be
  // lost under the new.
  save(game);
  EXPECT_EQ(game.platform.files["PB.ini.damaged"]["PB"], (TextMap{{"Diamonds", "12"}}));
}

TEST(Loading, ADamagedFileThatCannotBeKeptCostsOneWarningAndSavingGoesOn) {
  TestGame game({.saved = {{"Chips", "1.5"}, {"Diamonds", "12"}}});
  game.platform.copyIsBlocked = true;
  // The first launch has already kept a copy and warned, so both traces are cleared and what
  // follows comes from the relaunch alone.
  game.platform.files.erase("PB.ini.damaged");
  game.platform.warnings.clear();
  game.relaunch();
  // Two saves, to show that neither is held up by the failed copy and that the warning is not
  // repeated.
  for (const int diamonds : {13, 14}) {
    game.controller().Diamonds = diamonds;
    save(game);
    EXPECT_EQ(game.onDisk().Diamonds, diamonds);
  }
  EXPECT_FALSE(game.platform.files.contains("PB.ini.damaged"));
  EXPECT_THAT(game.platform.warnings,
              testing::ElementsAre("PB.ini is damaged and could not be kept as PB.ini.damaged"));
}

}  // namespace
}  // namespace pb
