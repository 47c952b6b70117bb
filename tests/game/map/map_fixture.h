#pragma once

#include <gtest/gtest.h>

#include "game/map/screen/map_screen.h"
#include "support/test_game.h"

namespace pb {

/// A player on the way to the map.
struct OnTheMap : testing::Test {
  /// Has reached a level and seen every pop-up that there is up to it.
  void reach(int level) {
    Progress& seen = player();
    seen.lv_passed = level;
    seen.ChapterLvShow = level + 1;
    seen.StarterPackOn = StarterPackStage::Over;
    seen.PassLvsTutorial = seen.casinoTowerTutorial = seen.CherryTutorial1 = seen.firstTryTutorial = false;
    seen.PiggyBankTutorial = seen.QuestsTutorial = seen.StreakTutLvGet = seen.TowerFreeGoldTutorial = false;
    seen.InGameBoosterFree1 = seen.InGameBoosterFree2 = seen.InGameBoosterFree3 = false;
    seen.boosterTutorialShown = true;
  }
  void enter() { game.enter(Room::Level_Choose); }
  /// The same, and waits for the level boxes and the arrows.
  void arriveAt(int level) {
    reach(level);
    enter();
    game.step(5);
  }

  Controller& player() { return game.controller(); }
  ScreenState state() { return game.the<Screen>().State; }

  template <class T>
  int stepsUntil() {
    return game.stepUntil([this] { return game.has<T>(); }, 1000);
  }
  template <class T>
  int stepsUntilGone() {
    return game.stepUntil([this] { return !game.has<T>(); }, 1000);
  }
  int stepsUntilFree() {
    return game.stepUntil([this] { return state() == ScreenState::Wait; }, 1000);
  }
  template <class T>
  void tapOnceShown() {
    game.stepUntil([this] { return game.has<T>() && game.the<T>().visible; }, 1000);
    game.tap<T>();
  }

  /// The finger rests before it lifts, so nothing glides.
  void drag(Vec2 from, Vec2 by) {
    game.press(from);
    game.move(from + by);
    game.step(5);
    game.release(from + by);
  }
  void flick(Vec2 from, Vec2 by) {
    game.press(from);
    game.move(from + by);
    game.release(from + by);
  }

  TestGame game;
};

}  // namespace pb
