#pragma once

#include "game/level/board/grid.h"
#include "game/level/pieces/motion.h"

// How the pieces round a hit flinch. An empty cell, or one outside the grid, is passed over.

namespace pb {

class World;

void tiltPieceAt(World& world, Cell cell, Motion tilt, IfBusy ifBusy = IfBusy::Skip);
/// Every piece from `fromRows` above the cell up to the top of its column hops.
void hopPiecesAbove(World& world, Cell cell, int fromRows = 1, IfBusy ifBusy = IfBusy::Skip);

/// Which pieces flinch, counted in cells from the hit. By default, those just outside a 3 x 3 square.
struct Ring {
  int radius = 2;
  int firstRow = -2;  ///< Of the two sides, which lean outward.
  int lastRow = 2;
  int firstColumn = -1;  ///< Of the bottom, which is pushed down, and of the top, which hops.
  int lastColumn = 1;
  IfBusy ifBusy = IfBusy::Skip;
};

void wobbleRing(World& world, Cell centre, const Ring& ring = {});
/// The four neighbours of the cell that a snowball lands on do the same.
void scr_cakeTilt(World& world, Cell cell);

}  // namespace pb
