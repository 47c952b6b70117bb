#pragma once

#include <array>

#include "game/state/older/digit_groups.h"
#include "game/state/older/store_floor.h"

namespace pb {

enum class FirstTowerVisit { NotDue, Due, Made };

/// What the screens of the idle-income design count. It lasts for the run, and none of it is saved.
class OlderEconomy final : public Instance {
 public:
  DigitGroups Dillions{{0, 100}};  ///< The gold that these screens pay out and spend.

  DigitGroups CrownReward{{0, 5}};

  /// What one quest card shows.
  struct Quest {
    int QuestCount = 0;
    int QuestMax = 30;
    int QuestRate = 10;  ///< The factor by which the first card's target rises.
    DigitGroups QuestReward{{0, 1}};
    bool AchievementThrown = true;
  };
  std::array<Quest, 2> quests{{{}, {.QuestMax = 3}}};

  // The clicker menu.
  static constexpr int kAutoPowers = 4;
  DigitGroups GoldPrice{{0, 10}};  ///< Of the power click.
  std::array<DigitGroups, kAutoPowers> autoPrice1{{{}, {{0, 40}}, {{0, 90}}, {{0, 600}}}};
  std::array<int, 1 + kAutoPowers> powerClickLevel{1};  ///< The power click's, then each row's.
  DigitGroups GoldPerSecond;
  bool ThereIsGoldPerSec = false;

  // The tower of stores.
  [[nodiscard]] StoreFloor& floor(int number) { return floors.at(number - 1); }
  std::array<StoreFloor, kNewStoreFloors.size()> floors = kNewStoreFloors;
  FirstTowerVisit FinishedTowerTutorial = FirstTowerVisit::NotDue;
  bool MileStoneTutorial = true;

 private:
  void create() override {
    persistent = true;
    visible = false;
  }
};

/// Made when it is first asked for.
[[nodiscard]] inline OlderEconomy& olderEconomyOf(World& world) {
  OlderEconomy* economy = world.find<OlderEconomy>();
  return economy ? *economy : world.create<OlderEconomy>();
}

}  // namespace pb
