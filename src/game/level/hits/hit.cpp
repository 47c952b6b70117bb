/*
 * Applies a hit to one cell or to a group of cells. Square blasts and rocket sweeps both come down
 * to `hitCell`, which deals with the honey, then the piece, then the cloud. A sweep also makes
 * pieces beside the track flinch, and shakes the screen for each piece it strikes.
 */
#include "game/level/hits/hit.h"

#include "game/effects/screen_shake.h"
#include "game/level/board/tile.h"
#include "game/level/hits/wobble.h"
#include "game/level/level.h"
#include "game/level/pieces/booster.h"

namespace pb {

// The colour comes from the particles' random source, not from `world.random()`, which draws the
// targets.
CandyColour drawCloudColour(World& world) { return kCandyColours[world.particles().random().halfWeight(5)]; }

bool hitCell(World& world, Cell cell, HitChannel channel, CandyColour cloud) {
  // Honey goes first, because its shield depends on the piece as it stood before the hit.
  hitHoney(world, cell);
  const bool found = hitPiece(world, cell, channel);
  // The cloud needs a tile, not a piece: an empty cell of the board still gets one, but a gap in
  // the board does not.
  if (levelOf(world).tileAt(cell)) scr_colorClouds(world, cloud, cell);
  return found;
}

void hitSquare(World& world, Cell centre, int reach, HitChannel channel, CandyColour cloud) {
  // A reach of 1 runs from -1 to 1 both ways, which makes 3 x 3 = 9 cells.
  for (int column = -reach; column <= reach; ++column) {
    for (int row = -reach; row <= reach; ++row) hitCell(world, centre + Cell{column, row}, channel, cloud);
  }
}

void hitHoney(World& world, Cell cell) {
  const Board& board = levelOf(world);
  if (const blockPar* piece = board.pieceAt(cell); piece && piece->Caged > 0) return;
  if (cardSlotArt* tile = board.tileAt(cell)) tile->loseHoney();
}

bool hitPiece(World& world, Cell cell, HitChannel channel) {
  blockPar* piece = levelOf(world).pieceAt(cell);
  if (!piece) return false;
  if (auto* booster = dynamic_cast<boosterParent*>(piece)) {
    booster->armByHit();
  } else {
    piece->hit(channel);
  }
  return true;
}

void scr_colorClouds(World& world, CandyColour colour, Cell cell) {
  const Vec2 centre = levelOf(world).centreOf(cell);
  emit(world, Layer::PlaySystemQ, fxOf(world).colorClouds()[indexOf(colour)], centre);
  emit(world, Layer::SnameM4, fxOf(world).colorFlashes()[indexOf(colour)], centre);
}

void sweepCell(World& world, Cell cell, Axis axis, CandyColour cloud) {
  // Leaves before the flinching, so a rocket that is past the edge no longer tilts pieces just
  // inside it.
  if (!cell.inGrid()) return;
  if (axis == Axis::Row) {
    tiltPieceAt(world, cell.below(), Motion::tml_CandyTiltBot);
    // Starting at 2 means that the piece directly above the track gets no hop from this call.
    hopPiecesAbove(world, cell, 2);
  } else {
    tiltPieceAt(world, cell.left(), Motion::tml_CandyTiltLeft);
    tiltPieceAt(world, cell.right(), Motion::tml_CandyTiltRight);
  }
  if (hitCell(world, cell, HitChannel::Rocket, cloud)) shakeScreen(world, kShakePerSweptPiece);
}

void sweepLine(World& world, Cell origin, Axis axis, int distance, CandyColour cloud) {
  sweepCell(world, axis == Axis::Row ? origin.left(distance) : origin.below(distance), axis, cloud);
  sweepCell(world, axis == Axis::Row ? origin.right(distance) : origin.above(distance), axis, cloud);
}

}  // namespace pb
