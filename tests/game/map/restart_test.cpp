/*
 * Plays the first levels as a player would and, after each moment that wrote a save, starts a
 * second game from it. playOn() makes one move: nextToTap() picks the most pressing button by type
 * name, and 45 steps follow. The second game must show the same standing and get to a waiting
 * board by the same moves, while the first plays on undisturbed.
 */
#include <gtest/gtest.h>

#include "game/level/turn/turn_machine.h"
#include "game/map/screen/screen.h"
#include "support/test_game.h"

namespace pb {
namespace {

/// What a player taps when it is on screen, the most pressing first.
constexpr std::string_view kWayOn[] = {"ButterflySwarmButton",
                                       "CrushGoldTutButton",
                                       "BetTutorialButton",
                                       "DonutsTutorialButton",
                                       "TowerFirstTutorialButton",
                                       "PassLvsTutButton",
                                       "goodJobTemButton",
                                       "CherryTutorialButton",
                                       "firstTryTutorialButton",
                                       "chapterCompletedButton",
                                       "levelUpButton",
                                       "DiscoBall",
                                       "nextButton",
                                       "X_ButtonLose",
                                       "retryButton",
                                       "actualPlay"};

// Looks up by the type's name at run time, which lets kWayOn be a plain list. Gives null when
// there is no such instance.
Instance* named(TestGame& game, std::string_view name) {
  for (Instance& instance : game.world().everyone()) {
    if (instance.type().name == name) return &instance;
  }
  return nullptr;
}

bool boardWaits(TestGame& game) { return game.has<TurnMachine>() && game.the<TurnMachine>().isWaiting(); }

Instance* nextToTap(TestGame& game) {
  // The quit dialog lies over the panel that opened it.
  if (Instance* giveUp = named(game, "yesButton")) return giveUp;
  // The order decides when several are present: a lesson over the board has to go before the
  // buttons of the panels, and actualPlay comes last.
  for (const std::string_view name : kWayOn) {
    if (Instance* button = named(game, name)) return button;
  }
  // While this panel is up the tower button is the way on, so it has to be asked before tazzoPlay.
  if (named(game, "timeToOpenTem")) return named(game, "towerButton");
  if (boardWaits(game)) return named(game, "slotPlay");
  // Null means that something is still moving; playOn() then just lets time pass.
  if (!screenWaits(game.world())) return nullptr;
  return named(game, game.world().room() == Room::TowerRoom ? "towerBack" : "tazzoPlay");
}

void playOn(TestGame& game) {
  if (Instance* button = nextToTap(game)) game.tap(*button);
  game.step(45);
}

auto standingOf(const Progress& progress) {
  // Gold is not part of the comparison, so a change of gold alone does not have to be on disk at
  // each moment.
  return std::tuple(progress.lv_passed, progress.Level, progress.Cherries, progress.Chips, progress.Diamonds);
}

TEST(FirstLevels, ARestartAtAnyMomentKeepsTheProgressAndLeadsBackIntoPlay) {
  TestGame game;
  // Reaching level 7 is not enough: the map must also be waiting, so the pop-ups that follow the
  // last win are covered too.
  for (int moment = 0; game.controller().lv_passed < 7 || !screenWaits(game.world()); ++moment) {
    ASSERT_LT(moment, 3000) << "stuck before level " << game.controller().lv_passed;
    const int writes = game.platform.writes;
    playOn(game);
    ASSERT_EQ(standingOf(game.onDisk()), standingOf(game.controller())) << "at moment " << moment;
    // Without a new write the save is the one already tried, so another restart would show nothing
    // new.
    if (game.platform.writes == writes) continue;

    TestGame restarted({.saved = game.platform.files["PB.ini"]["PB"]});
    ASSERT_EQ(standingOf(restarted.controller()), standingOf(game.controller()));
    for (int turn = 0; !boardWaits(restarted); ++turn) {
      // 60 moves of 45 steps are 2700 steps to get from the start to a board that waits.
      ASSERT_LT(turn, 60) << "stuck after a restart at moment " << moment;
      playOn(restarted);
    }
  }
}

}  // namespace
}  // namespace pb
