/*
 * Renders the board as text, starting from all holes and overwriting each cell with its tile, then
 * its piece.
 */
#include "game/level/board/board_text.h"

#include "game/level/board/board.h"
#include "game/level/pieces/booster.h"

namespace pb {
namespace {

char symbolOf(const blockPar& piece) {
  constexpr std::string_view kByCode = "012345cb??xd???w";
  constexpr std::string_view kByBooster = "RBK";
  // Boosters are told apart by `boosterID`, so this test comes before the colour code is used.
  // Otherwise the code is the index: 11 gives 'd'.
  const auto* booster = dynamic_cast<const boosterParent*>(&piece);
  return booster ? kByBooster[static_cast<std::size_t>(booster->boosterID)]
                 : kByCode[static_cast<std::size_t>(piece.CurrentColor)];
}

}  // namespace

std::vector<std::string> boardText(const Board& board) {
  std::vector<std::string> rows(kGridSize, std::string(kGridSize, '#'));
  for (const Cell cell : kGridCells) {
    char& symbol = rows[cell.row][cell.column];
    if (board.tileAt(cell)) symbol = '.';
    if (const blockPar* piece = board.pieceAt(cell)) symbol = symbolOf(*piece);
  }
  return rows;
}

}  // namespace pb
