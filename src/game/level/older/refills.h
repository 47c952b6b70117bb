#pragma once

#include "game/level/board/grid.h"
#include "game/level/pieces/piece_kinds.h"

// Other ways to fill the board's gaps, and to choose how many colours they are filled with.

namespace pb {

class World;

/// The ordinary refill.
void RespawnBackup(World& world);

/// A refill in which each new candy differs from the piece below it.
void scr_tazzoRespawning(World& world);
/// Drops a candy into the cell whose colour is not that of the piece beneath.
CandyColour scr_tazzoSpawn(World& world, Cell cell, PieceCode beneath);

/// Fills the cell with a candy, or now and then with a wild one or a donut that is owed.
void scr_SpawnArtCandiesOLD(World& world, Cell cell);
/// The chance grows as the moves run down, and is certain once half of them are spent.
[[nodiscard]] bool tryDropOwedDonut(World& world, Cell cell);

/// Adds a colour to the refills at each of two points on the way to the goal.
void scr_DifficultyChange(World& world);

}  // namespace pb
