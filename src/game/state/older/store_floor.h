#pragma once

#include <array>

#include "game/state/older/digit_groups.h"

namespace pb {

/// One floor of the idle-income tower, where stores are bought for gold.
struct StoreFloor {
  static constexpr int kMostDots = 5;

  DigitGroups towerPrice;                  ///< Of the next store.
  DigitGroups GPSStart;                    ///< The income of the first store.
  std::array<int, kMostDots> slotImage{};  ///< Which machine each dot puts on the floor.
  DigitGroups GPS{};                       ///< The income per second, which is shown but never paid.
  int storesOwn = 0;                       ///< Towards the next milestone.
  int maxStores = 10;                      ///< The next milestone.
  int CurrentDots = 0;                     ///< Milestones reached in this tier.
  int valueLevel = 0;                      ///< The tier.
  double GpsBarSpeed = 0.5;
};

inline constexpr std::array<StoreFloor, 5> kNewStoreFloors{{
    {.towerPrice{{2000}}, .GPSStart{{10}}, .slotImage{0, 1, 2, 3, 4}},
    {.towerPrice{{50'000}}, .GPSStart{{200}}, .slotImage{3, 5, 0, 4, 1}},
    {.towerPrice{{0, 1}}, .GPSStart{{4000}}, .slotImage{2, 4, 1, 5, 3}},
    {.towerPrice{{0, 20}}, .GPSStart{{0, 1}}, .slotImage{5, 0, 3, 2, 4}},
    {.towerPrice{{0, 400}}, .GPSStart{{0, 15}}, .slotImage{4, 2, 5, 1, 0}},
}};

}  // namespace pb
