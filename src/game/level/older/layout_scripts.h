#pragma once

#include <vector>

#include "game/level/hits/hit.h"

// Dressing a board whose tiles are laid. Columns and rows count from 1. A place that lacks the tile or the
// piece a script needs is passed over, and a later placement replaces an earlier one.

namespace pb {

struct Place {
  int column;
  int row;

  [[nodiscard]] constexpr Cell cell() const { return {column - 1, row - 1}; }
};

/// A rectangle, from its top left place.
struct Area {
  constexpr Area(Place corner, int width = 1, int height = 1)
      : corner(corner), width(width), height(height) {}

  /// Those that lie in the grid, column by column.
  [[nodiscard]] std::vector<Cell> cells() const;

  Place corner;
  int width;
  int height;
};

/// Cages whatever piece stands there.
void scr_CagingSolo(World& world, Place place, int layers = 1);
/// Cages the candies only.
void scr_CagingDeploy(World& world, Area area, int layers = 1);
/// The same in every other column and row, from the first.
void scr_CagingParrarel(World& world, Area area, int layers = 1);

/// Tops every tile up to that many layers.
void scr_HoneyDeploy(World& world, Area area, int layers = 1);

// These boosters wait for a hit.
void scr_BombDeploy(World& world, Place place, int cages);
void scr_CakeDeploy(World& world, Place place, int cages);
void scr_RocketDeploy(World& world, Place place, int cages);
void scr_RocketDeployDir(World& world, Place place, int cages, Axis direction);

void scr_DonutDeploy(World& world, Place place);
/// Turns a hole into a tile with a donut on it.
void scr_DonutColumnRow(World& world, Place place);

void scr_BiscuitDeploy(World& world, Area area, int layers = 1);
void scr_ChocoDeploy(World& world, Area area, int layers = 1);
void scr_CasinoDeployold(World& world, Area area, int levels);

// Short forms, which have the layers in their names.

using AreaScript = void (*)(World&, Area);
using PlaceScript = void (*)(World&, Place);

template <auto script, int layers, class Where>
void withLayers(World& world, Where where) {
  script(world, where, layers);
}

// clang-format off
inline constexpr PlaceScript scr_CagingSolo2 = withLayers<scr_CagingSolo, 2>;
inline constexpr AreaScript scr_CagingDeploy2 = withLayers<scr_CagingDeploy, 2>;
inline constexpr AreaScript scr_CagingParrarel2 = withLayers<scr_CagingParrarel, 2>;

inline constexpr AreaScript scr_HoneyDeploy2 = withLayers<scr_HoneyDeploy, 2>;
inline constexpr PlaceScript scr_HoneyDeploySolo = withLayers<scr_HoneyDeploy, 1>;
inline constexpr PlaceScript scr_HoneyDeploySolo2 = withLayers<scr_HoneyDeploy, 2>;

inline constexpr AreaScript scr_BiscuitDeploy2 = withLayers<scr_BiscuitDeploy, 2>;
inline constexpr AreaScript scr_BiscuitDeploy3 = withLayers<scr_BiscuitDeploy, 3>;
inline constexpr AreaScript scr_BiscuitDeploy4 = withLayers<scr_BiscuitDeploy, 4>;
inline constexpr AreaScript scr_BiscuitDeploy5 = withLayers<scr_BiscuitDeploy, 5>;
inline constexpr AreaScript scr_BiscuitDeploy6 = withLayers<scr_BiscuitDeploy, 6>;
inline constexpr PlaceScript scr_BiscuitDeploySolo = withLayers<scr_BiscuitDeploy, 1>;
inline constexpr PlaceScript scr_BiscuitDeploySolo2 = withLayers<scr_BiscuitDeploy, 2>;
inline constexpr PlaceScript scr_BiscuitDeploySolo3 = withLayers<scr_BiscuitDeploy, 3>;
inline constexpr PlaceScript scr_BiscuitDeploySolo4 = withLayers<scr_BiscuitDeploy, 4>;
inline constexpr PlaceScript scr_BiscuitDeploySolo5 = withLayers<scr_BiscuitDeploy, 5>;
inline constexpr PlaceScript scr_BiscuitDeploySolo6 = withLayers<scr_BiscuitDeploy, 6>;

inline constexpr AreaScript scr_ChocoDeploy2 = withLayers<scr_ChocoDeploy, 2>;
inline constexpr AreaScript scr_ChocoDeploy3 = withLayers<scr_ChocoDeploy, 3>;
inline constexpr AreaScript scr_ChocoDeploy4 = withLayers<scr_ChocoDeploy, 4>;
inline constexpr AreaScript scr_ChocoDeploy5 = withLayers<scr_ChocoDeploy, 5>;
inline constexpr AreaScript scr_ChocoDeploy6 = withLayers<scr_ChocoDeploy, 6>;
// clang-format on

inline void scr_ChocoDeploySolo(World& world, Place place, int layers) {
  scr_ChocoDeploy(world, place, layers);
}

}  // namespace pb
