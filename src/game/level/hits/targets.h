#pragma once

#include <optional>

#include "game/level/board/grid.h"

namespace pb {

class Random;
class World;
class blockPar;

/// A column and then a row from 0 to `lastIndex`, the two ends half as often as the others. With
/// `kLastGridIndex` some draws miss the plain board; with `kLastBoardIndex` none does.
[[nodiscard]] Cell drawCell(Random& random, int lastIndex);

/// One try at finding a candy for a booster to replace. Null if the cell drawn holds none, or one that a
/// tutorial is pointing at.
[[nodiscard]] blockPar* tryDrawCandy(World& world);

/// Picks the targets of one volley or wave: cells that hold any piece but a donut, none of them twice.
class TargetPicker {
 public:
  explicit TargetPicker(int lastIndex = kLastGridIndex) : lastIndex(lastIndex) {}

  /// One draw, which may miss.
  [[nodiscard]] std::optional<Cell> tryPick(World& world) { return tryPick(world, lastIndex); }
  [[nodiscard]] std::optional<Cell> tryPick(World& world, int last);
  /// Draws until it hits. Nothing if no cell qualifies.
  [[nodiscard]] std::optional<Cell> pick(World& world);
  /// Whether any draw could still hit.
  [[nodiscard]] bool anyLeft(World& world) const { return anyLeft(world, lastIndex); }
  [[nodiscard]] bool anyLeft(World& world, int last) const;
  /// Makes every cell eligible again.
  void clear() { alreadyGolden = {}; }

 private:
  [[nodiscard]] bool qualifies(World& world, Cell cell) const;

  int lastIndex;
  Grid<bool> alreadyGolden;
};

}  // namespace pb
