#pragma once

#include "game/level/board/grid.h"
#include "game/level/pieces/motion.h"

// How the pieces round a hit flinch. An empty cell, or one outside the grid, is passed over.

namespace pb {

class World;

void tiltPieceAt(World& world, Cell cell, Motion tilt, IfBusy ifBusy = IfBusy::Skip);
/// Every piece from `fromRows` above the cell up to the top of its column hops.
void hopPiecesAbove(World& world, Cell cell, int fromRows = 1, IfBusy ifBusy = IfBusy::Skip);

/// The pieces that lie `radius` cells from the centre lean away from it, and those above them hop.
void wobbleRing(World& world, Cell centre, int radius = 2, IfBusy ifBusy = IfBusy::Skip);
/// The four neighbours of the cell that a snowball lands on do the same.
void scr_cakeTilt(World& world, Cell cell);

}  // namespace pb
