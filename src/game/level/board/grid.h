#pragma once

#include <array>

namespace pb {

/// Columns and rows of the board's grids. Only hand-made boards use the last of each.
inline constexpr int kGridSize = 9;
inline constexpr int kLastGridIndex = kGridSize - 1;
/// Columns and rows of the plain board.
inline constexpr int kBoardSize = 8;
inline constexpr int kLastBoardIndex = kBoardSize - 1;

/// A place on the board, or a step between two. Counted from 0, with row 0 at the top.
struct Cell {
  int column = 0;
  int row = 0;

  [[nodiscard]] constexpr bool inGrid() const {
    return column >= 0 && column < kGridSize && row >= 0 && row < kGridSize;
  }
  [[nodiscard]] constexpr Cell left(int by = 1) const { return {column - by, row}; }
  [[nodiscard]] constexpr Cell right(int by = 1) const { return {column + by, row}; }
  [[nodiscard]] constexpr Cell above(int by = 1) const { return {column, row - by}; }
  [[nodiscard]] constexpr Cell below(int by = 1) const { return {column, row + by}; }
  /// They may lie outside the grid.
  [[nodiscard]] constexpr std::array<Cell, 4> neighbours() const {
    return {left(), right(), above(), below()};
  }

  friend constexpr Cell operator+(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
  friend constexpr bool operator==(Cell, Cell) = default;
};

/// Column by column from the left, each column from the top.
inline constexpr auto kGridCells = [] {
  std::array<Cell, kGridSize * kGridSize> cells{};
  for (int i = 0; Cell & cell : cells) {
    cell = {i / kGridSize, i % kGridSize};
    ++i;
  }
  return cells;
}();

/// A value for each cell of the grid, all empty at first.
template <class Value>
class Grid {
 public:
  /// The cell must lie in the grid.
  [[nodiscard]] Value& operator[](Cell cell) { return values[cell.column][cell.row]; }
  [[nodiscard]] const Value& operator[](Cell cell) const { return values[cell.column][cell.row]; }

 private:
  std::array<std::array<Value, kGridSize>, kGridSize> values{};
};

}  // namespace pb
