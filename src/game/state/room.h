#pragma once

#include "runtime/world.h"

namespace pb::Room {

inline constexpr RoomId Boot{0};          ///< Under the loading picture.
inline constexpr RoomId Level_Choose{1};  ///< The map.
inline constexpr RoomId Play{2};          ///< A level.
inline constexpr RoomId TowerRoom{3};
inline constexpr RoomId CostumeRoom{4};

}  // namespace pb::Room
