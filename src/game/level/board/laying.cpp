/*
 * Lays and clears rectangles of the board by walking the whole grid and picking the cells inside.
 * Any part of a rectangle beyond the grid is therefore ignored.
 */
#include "game/level/board/laying.h"

#include "game/level/board/gravity.h"
#include "game/level/board/tile.h"
#include "game/level/level.h"
#include "game/level/pieces/piece.h"

namespace pb {
namespace {

bool inRectangle(Cell cell, int column, int row, int width, int height) {
  // Turns the cell into an offset from the rectangle's first cell, whose column and row count from
  // 1. With column 3 and width 2, cells 2 and 3 give 0 and 1 and are inside; cell 4 gives 2 and is
  // not.
  const Cell within = cell + Cell{1 - column, 1 - row};
  return within.column >= 0 && within.column < width && within.row >= 0 && within.row < height;
}

}  // namespace

void scr_simpleColumnRow(World& world, int column, int row, int width, int height) {
  for (const Cell cell : kGridCells) {
    if (!inRectangle(cell, column, row, width, height) || levelOf(world).tileAt(cell)) continue;
    world.create<cardSlotArt>(levelOf(world).centreOf(cell));
    scr_SpawnArtCandies(world, cell);
  }
}

void scr_DestroyColumnRow(World& world, int column, int row, int width, int height) {
  const Board& board = levelOf(world);
  for (const Cell cell : kGridCells) {
    if (!inRectangle(cell, column, row, width, height)) continue;
    board.honeyBlock[cell].destroy();
    board.powerGrid[cell].destroy();
  }
}

void scr_soloBlock(World& world, int column, int row) { scr_simpleColumnRow(world, column, row, 1, 1); }

}  // namespace pb
