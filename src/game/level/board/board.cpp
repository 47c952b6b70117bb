/*
 * Converts points to cells, looks up what stands in a cell and draws candy colours.
 * `scr_candyColorChoose` must run before `drawColour`, or every entry is still the same zero
 * value.
 */
#include "game/level/board/board.h"

#include "game/level/board/tile.h"
#include "game/level/pieces/piece.h"

namespace pb {

Cell Board::cellAt(Vec2 point) const {
  // The result may lie outside the grid; x 165 gives (165 - 87) / 78, column 1.
  return {roundToInt((point.x - XStart) / OffSet), roundToInt((point.y - YStart) / OffSet)};
}

blockPar* Board::pieceAt(Cell cell) const { return cell.inGrid() ? powerGrid[cell].get() : nullptr; }

cardSlotArt* Board::tileAt(Cell cell) const { return cell.inGrid() ? honeyBlock[cell].get() : nullptr; }

void Board::scr_candyColorChoose(Random& random) {
  CandyColor = kCandyColours;
  random.shuffle(CandyColor);
}

CandyColour Board::drawColour(Random& random) const { return CandyColor[random.halfWeight(Colors)]; }

}  // namespace pb
