#pragma once

#include "game/level/board/grid.h"

// Laying a board. Here, as in the layouts that use these, columns and rows count from 1.

namespace pb {

class World;

/// Fills a rectangle with tiles, and drops a random candy onto each. A cell that has its tile is left alone.
void scr_simpleColumnRow(World& world, int column, int row, int width, int height);
/// Turns a rectangle into holes.
void scr_DestroyColumnRow(World& world, int column, int row, int width, int height);
void scr_soloBlock(World& world, int column, int row);

}  // namespace pb
