/*
 * Draws random cells and turns them into targets. `TargetPicker` marks each cell that it hands
 * out, so later tries refuse that cell until `clear()` is called. A single try may miss, while
 * `pick()` repeats until one lands.
 */
#include "game/level/hits/targets.h"

#include "game/level/level.h"
#include "game/level/pieces/piece.h"

namespace pb {

Cell drawCell(Random& random, int lastIndex) {
  return {random.halfWeight(lastIndex), random.halfWeight(lastIndex)};
}

blockPar* tryDrawCandy(World& world) {
  blockPar* piece = levelOf(world).pieceAt(drawCell(world.random(), kLastGridIndex));
  return piece && piece->isCandy() && !piece->bypassTutorial ? piece : nullptr;
}

std::optional<Cell> TargetPicker::tryPick(World& world, int last) {
  const Cell cell = drawCell(world.random(), last);
  if (!qualifies(world, cell)) return std::nullopt;
  alreadyGolden[cell] = true;
  return cell;
}

std::optional<Cell> TargetPicker::pick(World& world) {
  // Without this test the loop below would never end once no cell qualifies.
  if (!anyLeft(world)) return std::nullopt;
  std::optional<Cell> target;
  while (!target) target = tryPick(world);
  return target;
}

bool TargetPicker::anyLeft(World& world, int last) const {
  return std::ranges::any_of(kGridCells, [&](Cell cell) {
    // Held to the same limit as the draw, so a target that no draw could reach does not count as
    // left.
    return cell.column <= last && cell.row <= last && qualifies(world, cell);
  });
}

bool TargetPicker::qualifies(World& world, Cell cell) const {
  const blockPar* piece = levelOf(world).pieceAt(cell);
  return piece && piece->idd != PieceKind::Donut && !alreadyGolden[cell];
}

}  // namespace pb
