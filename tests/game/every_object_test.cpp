/*
 * Runs each object of the catalogue by itself for 300 drawn steps and fails as soon as a position,
 * scale or alpha in the world is no longer a finite number. settingOf() turns an object's name
 * into a setting, enter() brings a fresh TestLevel there, and everyName() supplies the names as
 * test parameters. An object added to the catalogue is therefore tested without a change here,
 * unless it needs a room other than its folder's.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "game/effects/objects.h"
#include "game/level/objects.h"
#include "game/level_screens/objects.h"
#include "game/play/objects.h"
#include "game/rooms/game.h"
#include "game/tower/objects.h"
#include "game/tower/older/store_objects.h"
#include "runtime/object_catalogue.h"
#include "support/test_level.h"

namespace pb {
namespace {

enum class Setting { Map, Level, EmptyLevel, Tower, EmptyTower };

/// Where the objects of a folder's list belong. Those of any other list go on the map.
const std::map<void (*)(ObjectCatalogue&), Setting> kFolders{
    {listEffectObjects, Setting::Level}, {listLevelObjects, Setting::Level},
    {listPlayObjects, Setting::Level},   {listLevelScreenObjects, Setting::Level},
    {listTowerObjects, Setting::Tower},  {listStoreTowerObjects, Setting::EmptyTower},
};

/// The objects that belong elsewhere than the rest of their folder.
const std::map<Setting, std::vector<std::string_view>> kExceptions{
    {Setting::Map, {"towerButton", "towerGoButton", "towerTutorial", "GoldFollow"}},
    {Setting::Level,
     {"continuePlayAd", "retryPlayAd", "showMoves", "playTazzoTem", "LifesTem", "miniSaleTem",
      "inGameBoosterAdButton", "inGameBoosterTem", "InGameBoosterReward"}},
    {Setting::EmptyLevel, {"Festival"}},
    {Setting::Tower, {"firstReward"}},
};

// The exceptions are searched before the folders, since a name found in its folder first would get
// the folder's setting.
Setting settingOf(std::string_view name) {
  for (const auto& [setting, names] : kExceptions) {
    if (std::ranges::find(names, name) != names.end()) return setting;
  }
  for (const auto& [list, setting] : kFolders) {
    // Each list fills a catalogue of its own, so a hit shows which folder the name came from.
    ObjectCatalogue folder;
    list(folder);
    if (folder.entries().contains(name)) return setting;
  }
  return Setting::Map;
}

void enter(TestLevel& game, Setting setting) {
  switch (setting) {
    case Setting::Map:
      return game.enter(Room::Level_Choose);
    case Setting::Tower:
      return game.enter(Room::TowerRoom);
    case Setting::EmptyLevel:
      return game.enterEmpty(Room::Play);
    case Setting::EmptyTower:
      return game.enterEmpty(Room::TowerRoom);
    case Setting::Level:
      // The level is run until its turn waits, so the object joins a board at rest.
      game.enterLevel(TestLevel::kPlainLevel);
      game.stepUntilTurn(TurnState::Wait);
  }
}

// The names are copied into strings because the catalogue ends with this function, while the test
// parameters live on.
std::vector<std::string> everyName() {
  const ObjectCatalogue catalogue = objectCatalogue();
  std::vector<std::string> names;
  for (const auto& entry : catalogue.entries()) names.emplace_back(entry.first);
  return names;
}

class EveryObject : public testing::TestWithParam<std::string> {};

TEST_P(EveryObject, RunsDrawnForFiveSecondsInARoomThatSuitsIt) {
  TestLevel game;
  enter(game, settingOf(GetParam()));
  ASSERT_TRUE(objectCatalogue().create(game.world(), GetParam(), kScreenCentre));
  for (int step = 0; step < 300; ++step) {
    game.draw();
    game.step();
    for (const Instance& instance : game.world().everyone()) {
      // One infinite or NaN term makes the whole sum non-finite, so a single check covers all four
      // values.
      ASSERT_TRUE(std::isfinite(instance.x + instance.y + instance.scale.x + instance.alpha))
          << instance.type().name << " in step " << step;
    }
  }
}

// The object's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryObject, testing::ValuesIn(everyName()),
                         [](const auto& object) { return object.param; });

}  // namespace
}  // namespace pb
