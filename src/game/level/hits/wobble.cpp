/*
 * Makes the pieces round a hit lean or hop. `wobbleRing` turns offsets from the centre into calls
 * of the two simpler functions, which look up each piece and pass over empty cells.
 */
#include "game/level/hits/wobble.h"

#include "game/level/level.h"
#include "game/level/pieces/piece.h"

namespace pb {

void tiltPieceAt(World& world, Cell cell, Motion tilt, IfBusy ifBusy) {
  if (blockPar* piece = levelOf(world).pieceAt(cell)) piece->wobble(tilt, kTiltSpeed, ifBusy);
}

void hopPiecesAbove(World& world, Cell cell, int fromRows, IfBusy ifBusy) {
  const Board& board = levelOf(world);
  for (int rows = fromRows; rows <= kLastGridIndex; ++rows) {
    // Each piece is told its own distance: starting from 2, the calls pass 2, 3 and so on.
    if (blockPar* piece = board.pieceAt(cell.above(rows))) piece->hop(rows, ifBusy);
  }
}

void wobbleRing(World& world, Cell centre, const Ring& ring) {
  for (int row = ring.firstRow; row <= ring.lastRow; ++row) {
    tiltPieceAt(world, centre + Cell{-ring.radius, row}, Motion::tml_CandyTiltLeft, ring.ifBusy);
    tiltPieceAt(world, centre + Cell{ring.radius, row}, Motion::tml_CandyTiltRight, ring.ifBusy);
  }
  for (int column = ring.firstColumn; column <= ring.lastColumn; ++column) {
    // Rows grow downward, so a positive row offset is the bottom side of the ring.
    tiltPieceAt(world, centre + Cell{column, ring.radius}, Motion::tml_CandyTiltBot, ring.ifBusy);
    hopPiecesAbove(world, centre.right(column), ring.radius, ring.ifBusy);
  }
}

void scr_cakeTilt(World& world, Cell cell) {
  // One cell on each side, but the hop still takes the whole column above, not just the nearest
  // piece.
  wobbleRing(world, cell, {.radius = 1, .firstRow = 0, .lastRow = 0, .firstColumn = 0, .lastColumn = 0});
}

}  // namespace pb
