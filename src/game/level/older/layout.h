#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/level/board/gravity.h"

namespace pb {

/// One hand-made board. Its picture has nine lines of nine symbols:
///
///     .  a hole                           o  a candy
///     +  a candy in a cage                #  a candy in two
///     1 to 6  a biscuit of that many layers
///     a to f  a chocolate of one to six layers
///     @  a donut in a candy's place       D  a donut on a tile of its own
///     R  a rocket, either way round       I  a rocket that clears its column
///     B  a bomb                           K  a rainbow cake
///
/// A line may go on with a `|` and nine more for the honey on the same row: `.`, or the number of layers.
///
/// The first eight columns sit in the middle of the screen; the ninth runs over its edge.
struct Layout {
  int level;
  std::optional<double> YStart{};  ///< The y of the top row, laid or not.
  bool againstOffset = false;      ///< The test keys move this board the other way.
  std::optional<double> XStart{};
  int GravityRow = kNoRisingRows;
  int donutIncreased = 0;  ///< Donuts to collect beyond those in the picture.
  int boosterCages = 0;    ///< On each booster in the picture.
  std::string_view picture;
};

/// Lays the board of the level being played, if it is among these. Throws at a picture it cannot read.
void layCurrentLevel(World& world, std::span<const Layout> layouts);

}  // namespace pb
