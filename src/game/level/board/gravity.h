#pragma once

#include "game/level/board/grid.h"

// Closing the board's gaps. These decide who goes where; each piece then makes its own way there.

namespace pb {

class World;

/// The `GravityRow` of a board on which everything falls downward.
inline constexpr int kNoRisingRows = 10;

/// Packs the pieces above `GravityRow` downward. They fall past holes, and stop on chocolate and cages.
void scr_normalGravityMotion(World& world);
/// Packs the pieces from `GravityRow` down upward.
void scr_reverseGravityMotion(World& world);

/// Empties every entry of the grid whose piece belongs somewhere else.
void clearStaleGridEntries(World& world);
/// Fills the empty tiles above each column's topmost piece, and below the lowest of its rising ones.
void scr_normalRespawning(World& world);
/// Drops a candy of a random colour into the cell from above.
void scr_SpawnArtCandies(World& world, Cell cell);

}  // namespace pb
