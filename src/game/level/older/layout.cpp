/*
 * Turns a text picture into pieces on the board. `layCurrentLevel` finds the layout of the level
 * being played, `read` checks the whole picture and splits it into squares, and `lay` deploys each
 * square's piece and honey. A malformed picture throws `std::invalid_argument`.
 */
#include "game/level/older/layout.h"

#include <stdexcept>
#include <string>

#include "game/level/board/laying.h"
#include "game/level/level.h"
#include "game/level/older/layout_scripts.h"
#include "game/level/turn/turn_machine.h"

namespace pb {
namespace {

constexpr char kNothing = '.';
constexpr char kDonutTile = 'D';

struct Square {
  char piece = kNothing;
  int honey = 0;
};

[[noreturn]] void refuse(std::string_view text) {
  throw std::invalid_argument("a board's picture cannot hold '" + std::string(text) + "'");
}

Grid<Square> read(std::string_view picture) {
  std::vector<std::string> lines;
  for (const char symbol : picture) {
    // A line begins at a newline, so the one right after the opening quote starts the first row
    // and anything before it is ignored. A newline at the end would add an empty tenth row, and
    // the picture would be refused.
    if (symbol == '\n') {
      lines.emplace_back();
    } else if (symbol != ' ' && !lines.empty()) {
      lines.back() += symbol;
    }
  }
  if (lines.size() != kGridSize) refuse(picture);

  Grid<Square> squares;
  for (const Cell cell : kGridCells) {
    const std::string& line = lines[cell.row];
    // With honey, a row is 9 pieces, a bar and 9 honey marks: 19 characters once the spaces are
    // gone. The bar is at index 9, and the honey of column 0 at index 10.
    const bool hasHoney = line.size() == 2 * kGridSize + 1 && line[kGridSize] == '|';
    if (!hasHoney && line.size() != kGridSize) refuse(line);
    const char honey = hasHoney ? line[kGridSize + 1 + cell.column] : kNothing;
    if (honey != kNothing && (honey < '1' || honey > '9')) refuse(line);
    squares[cell] = {.piece = line[cell.column], .honey = honey == kNothing ? 0 : honey - '0'};
  }
  return squares;
}

void dress(World& world, Place place, char symbol, int boosterCages) {
  // Digits and letters carry their level: '4' gives biscuit 4 and 'c' gives chocolate 3. Digits
  // beyond 6 are valid only as honey.
  if (symbol >= '1' && symbol <= '6') return scr_BiscuitDeploy(world, place, symbol - '0');
  if (symbol >= 'a' && symbol <= 'f') return scr_ChocoDeploySolo(world, place, symbol - 'a' + 1);
  // clang-format off
  switch (symbol) {
    case kNothing:
    case 'o':        return;
    case '+':        return scr_CagingSolo(world, place);
    case '#':        return scr_CagingSolo2(world, place);
    case '@':        return scr_DonutDeploy(world, place);
    case kDonutTile: return scr_DonutColumnRow(world, place);
    case 'R':        return scr_RocketDeploy(world, place, boosterCages);
    case 'I':        return scr_RocketDeployDir(world, place, boosterCages, Axis::Column);
    case 'B':        return scr_BombDeploy(world, place, boosterCages);
    case 'K':        return scr_CakeDeploy(world, place, boosterCages);
    default:         refuse({&symbol, 1});
  }
  // clang-format on
}

void lay(World& world, const Layout& layout) {
  const Controller& player = controllerOf(world);
  Board& board = levelOf(world);
  // Without a start of its own, a layout keeps the board's. With `YStart` 317 and an offset of 5,
  // the board starts at 322, or at 312 if `againstOffset` is set.
  if (layout.YStart) board.YStart = *layout.YStart + (layout.againstOffset ? -1 : 1) * player.TestVar10;
  if (layout.XStart) board.XStart = *layout.XStart + player.TestVar8;
  turnOf(world).GravityRow = layout.GravityRow;
  turnOf(world).donutIncreased = layout.donutIncreased;

  // Reading everything before the loop means that a picture of the wrong shape throws before any
  // piece is laid. An unknown piece symbol is found only in `dress`, with earlier squares already
  // in place.
  const Grid<Square> squares = read(layout.picture);
  for (const Cell cell : kGridCells) {
    // Places count from 1 and cells from 0, so the top left cell is place 1, 1.
    const Place place{cell.column + 1, cell.row + 1};
    const auto [piece, honey] = squares[cell];
    // Cages, biscuits, boosters and the rest are deployed onto a square that already has its
    // block, so this comes before `dress`.
    if (piece != kNothing && piece != kDonutTile) scr_soloBlock(world, place.column, place.row);
    dress(world, place, piece, layout.boosterCages);
    scr_HoneyDeploy(world, place, honey);
  }
}

}  // namespace

void layCurrentLevel(World& world, std::span<const Layout> layouts) {
  // The first layout with the level's number is used. If there is none, the world stays untouched,
  // which lets the catalogue call one script after another.
  const auto layout = std::ranges::find(layouts, controllerOf(world).idd, &Layout::level);
  if (layout != layouts.end()) lay(world, *layout);
}

}  // namespace pb
