#include "game/level/board/gravity.h"

#include "game/level/level.h"
#include "game/level/pieces/candy.h"
#include "game/level/turn/turn_machine.h"

namespace pb {
namespace {

/// Rows in which pieces all go the same way, from the one they pack against to the one new candies come in
/// by.
struct Shaft {
  int floor;
  int length;
  int rise;  ///< From one row to the next further from the floor.

  [[nodiscard]] Cell at(int column, int height) const { return {column, floor + rise * height}; }
};

int firstRisingRow(World& world) { return std::min(turnOf(world).GravityRow, kGridSize); }

Shaft fallingRows(World& world) {
  const int rows = firstRisingRow(world);
  return {.floor = rows - 1, .length = rows, .rise = -1};
}

Shaft risingRows(World& world) {
  const int first = firstRisingRow(world);
  return {.floor = first, .length = kGridSize - first, .rise = 1};
}

/// The piece that each cell belongs to. Unlike `powerGrid` this knows the pieces still on their way, so no
/// cell is given out twice however soon one pass follows another.
Grid<blockPar*> owners(World& world) {
  Grid<blockPar*> grid;
  for (blockPar& piece : world.all<blockPar>()) {
    if (piece.cell.inGrid()) grid[piece.cell] = &piece;
  }
  return grid;
}

void pack(World& world, Shaft shaft) {
  const Board& board = levelOf(world);
  const Grid<blockPar*> pieces = owners(world);
  for (int column = 0; column < kGridSize; ++column) {
    int lowestFree = 0;
    for (int height = 0; height < shaft.length; ++height) {
      blockPar* piece = pieces[shaft.at(column, height)];
      if (!piece) continue;
      if (piece->isBlocker()) lowestFree = height;
      while (lowestFree < height && !board.tileAt(shaft.at(column, lowestFree))) ++lowestFree;
      if (lowestFree < height) piece->dropTo(shaft.at(column, lowestFree));
      ++lowestFree;
    }
  }
}

void refill(World& world, Shaft shaft) {
  const Grid<blockPar*> pieces = owners(world);
  for (int column = 0; column < kGridSize; ++column) {
    for (int height = shaft.length - 1; height >= 0; --height) {
      const Cell cell = shaft.at(column, height);
      if (pieces[cell]) break;
      if (levelOf(world).tileAt(cell)) levelOf(world).refillCell(cell);
    }
  }
}

}  // namespace

void scr_normalGravityMotion(World& world) { pack(world, fallingRows(world)); }

void scr_reverseGravityMotion(World& world) { pack(world, risingRows(world)); }

void clearStaleGridEntries(World& world) {
  Board& board = levelOf(world);
  for (const Cell cell : kGridCells) {
    if (const blockPar* piece = board.pieceAt(cell); piece && piece->cell != cell) board.powerGrid[cell] = {};
  }
}

void scr_normalRespawning(World& world) {
  refill(world, fallingRows(world));
  refill(world, risingRows(world));
}

void scr_SpawnArtCandies(World& world, Cell cell) {
  const Board& board = levelOf(world);
  const Vec2 start = board.centreOf(cell) - Vec2{0, TurnMachine::Toll};
  createCandy(world, board.drawColour(world.random()), start).placeAt(cell);
}

}  // namespace pb
