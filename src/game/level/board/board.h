#pragma once

#include "game/level/board/grid.h"
#include "game/level/pieces/piece_kinds.h"
#include "runtime/instance.h"
#include "runtime/random.h"

namespace pb {

class blockPar;
class cardSlotArt;

/// Where the board lies, what stands on it, and which colours new candies take.
struct Board {
  static constexpr double OffSet = 78;  ///< From one cell's centre to the next.

  [[nodiscard]] Vec2 centreOf(Cell cell) const {
    return {XStart + OffSet * cell.column, YStart + OffSet * cell.row};
  }
  [[nodiscard]] Cell cellAt(Vec2 point) const;

  /// Null for an empty cell, for one outside the grid, and for one that a piece is still dropping into.
  [[nodiscard]] blockPar* pieceAt(Cell cell) const;
  /// Null for a hole and outside the grid.
  [[nodiscard]] cardSlotArt* tileAt(Cell cell) const;

  /// Puts the six colours in a random order.
  void scr_candyColorChoose(Random& random);
  /// The colour of a new candy: one of the entries 0 to `Colors`, the two ends half as often as the others.
  [[nodiscard]] CandyColour drawColour(Random& random) const;

  Grid<Handle<blockPar>> powerGrid;
  Grid<Handle<cardSlotArt>> honeyBlock;
  double XStart = 87;  ///< The centre of the top left cell.
  double YStart = 253;
  std::array<CandyColour, kCandyColours.size()> CandyColor{};
  int Colors = 4;  ///< The last entry of `CandyColor` in use.
};

}  // namespace pb
