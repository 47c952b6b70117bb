/*
 * Puts obstacles, boosters, donuts, cages and honey on a board that already has its tiles and
 * pieces. The scripts turn a place or area into grid cells, look up what stands there and do
 * nothing where the piece or tile they need is missing. Replacements go through giveWayTo, while
 * cages and honey change what is already in the cell. The exception is scr_DonutColumnRow, which
 * needs a cell without a tile.
 */
#include "game/level/older/layout_scripts.h"

#include "game/level/board/tile.h"
#include "game/level/level.h"
#include "game/level/older/casino_pieces.h"
#include "game/level/pieces/donut.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/boosters/boosters.h"

namespace pb {
namespace {

/// The new piece drops the last little way into its cell.
template <class Kind>
Kind* replacePiece(World& world, Cell cell) {
  const Board& board = levelOf(world);
  blockPar* replaced = board.pieceAt(cell);
  if (!replaced || !board.tileAt(cell)) return nullptr;
  Kind& piece = world.create<Kind>(board.centreOf(cell) - Vec2{0, TurnMachine::yoffset});
  replaced->giveWayTo(piece);
  return &piece;
}

template <class Kind>
void deployObstacles(World& world, Area area, int layers) {
  for (const Cell cell : area.cells()) {
    if (Kind* obstacle = replacePiece<Kind>(world, cell)) obstacle->hp = layers;
  }
}

boosterParent* deployBooster(World& world, Place place, BoosterKind kind, int cages) {
  blockPar* replaced = levelOf(world).pieceAt(place.cell());
  if (!replaced) return nullptr;
  // ByHit makes it a trueBooster, which its own arming alarm passes over, so it stays unarmed
  // until something hits it.
  boosterParent& booster = placeBooster(*replaced, kind, Arming::ByHit);
  booster.Caged = cages;
  // The turn counts boosters and not cages: one with 2 cages adds 1, and boosterParent::uncage
  // takes that 1 off when the second cage goes.
  ++turnOf(world).CagedBoosters;
  return &booster;
}

void cageCandy(World& world, Cell cell, int layers) {
  if (blockPar* piece = levelOf(world).pieceAt(cell); piece && piece->isCandy()) piece->Caged = layers;
}

}  // namespace

std::vector<Cell> Area::cells() const {
  std::vector<Cell> inside;
  for (int column = 0; column < width; ++column) {
    for (int row = 0; row < height; ++row) {
      // The corner may lie outside: from column 0 and 2 wide, the cells have columns -1 and 0, and
      // only the second is kept.
      if (const Cell cell = corner.cell() + Cell{column, row}; cell.inGrid()) inside.push_back(cell);
    }
  }
  return inside;
}

void scr_CagingSolo(World& world, Place place, int layers) {
  if (blockPar* piece = levelOf(world).pieceAt(place.cell())) piece->Caged = layers;
}

void scr_CagingDeploy(World& world, Area area, int layers) {
  for (const Cell cell : area.cells()) cageCandy(world, cell, layers);
}

void scr_CagingParrarel(World& world, Area area, int layers) {
  // The pattern counts from the corner, not from the grid: an area from column 2 and 4 wide cages
  // columns 2 and 4.
  const Cell first = area.corner.cell();
  for (const Cell cell : area.cells()) {
    if ((cell.column - first.column) % 2 == 0 && (cell.row - first.row) % 2 == 0)
      cageCandy(world, cell, layers);
  }
}

void scr_HoneyDeploy(World& world, Area area, int layers) {
  for (const Cell cell : area.cells()) {
    if (cardSlotArt* tile = levelOf(world).tileAt(cell))
      tile->addHoney(std::max(0, layers - tile->HoneyStore));
  }
}

void scr_BombDeploy(World& world, Place place, int cages) {
  deployBooster(world, place, BoosterKind::Bomb, cages);
}

void scr_CakeDeploy(World& world, Place place, int cages) {
  deployBooster(world, place, BoosterKind::Cake, cages);
}

void scr_RocketDeploy(World& world, Place place, int cages) {
  deployBooster(world, place, BoosterKind::Rocket, cages);
}

void scr_RocketDeployDir(World& world, Place place, int cages, Axis direction) {
  boosterParent* booster = deployBooster(world, place, BoosterKind::Rocket, cages);
  // The cast gives null for a null booster too, so a place without a piece needs no test of its
  // own.
  if (auto* rocket = dynamic_cast<RocketBooster*>(booster)) rocket->aim(direction);
}

void scr_DonutDeploy(World& world, Place place) { replacePiece<Donut>(world, place.cell()); }

void scr_DonutColumnRow(World& world, Place place) {
  const Board& board = levelOf(world);
  if (!place.cell().inGrid() || board.tileAt(place.cell())) return;
  world.create<cardSlotArt>(board.centreOf(place.cell()));
  world.create<Donut>(board.centreOf(place.cell()));  // It enters the grid as it lands.
}

void scr_BiscuitDeploy(World& world, Area area, int layers) { deployObstacles<Biscuit>(world, area, layers); }

void scr_ChocoDeploy(World& world, Area area, int layers) { deployObstacles<Chocolate>(world, area, layers); }

void scr_CasinoDeployold(World& world, Area area, int levels) {
  deployObstacles<CasinoBlock>(world, area, levels);
}

}  // namespace pb
