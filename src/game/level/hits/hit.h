#pragma once

#include "game/level/board/grid.h"
#include "game/level/pieces/piece_kinds.h"

// How every shot, blast and power-up reaches the board. A cell outside the grid is passed over.

namespace pb {

class World;

/// The colour of a hitter's clouds, which it draws once.
[[nodiscard]] CandyColour drawCloudColour(World& world);

/// The whole hit on a cell: its honey, its piece, and a cloud of colour. True if a piece stood there.
bool hitCell(World& world, Cell cell, HitChannel channel, CandyColour cloud);
/// Hits the cells up to `reach` columns and rows from the centre, column by column.
void hitSquare(World& world, Cell centre, int reach, HitChannel channel, CandyColour cloud);

// The parts of a hit, for the hitters that leave some out.

/// One layer off, unless a caged piece shields it.
void hitHoney(World& world, Cell cell);
/// A booster is armed instead. True if a piece stood there.
bool hitPiece(World& world, Cell cell, HitChannel channel);
void scr_colorClouds(World& world, CandyColour colour, Cell cell);

enum class Axis { Row, Column };

inline constexpr double kShakePerSweptPiece = 0.85;

/// A rocket passes over one cell: the pieces beside its track flinch, and the cell is hit.
void sweepCell(World& world, Cell cell, Axis axis, CandyColour cloud);
/// One step of a rocket's sweep: the two cells at that distance. At distance 0 the origin is hit twice.
void sweepLine(World& world, Cell origin, Axis axis, int distance, CandyColour cloud);

}  // namespace pb
