/*
 * Supplies the oversized blasts, which reuse the ordinary line, bomb and cake blasts and change
 * what is hit or what follows. The mega rocket sweeps its own line first, and onSwept() then sends
 * out spawns that slide to their lines, wait and sweep in turn.
 */
#include "game/play/boosters/older/mega_blasts.h"

#include "art/pieces.h"
#include "game/level/level.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/boosters/older/cake_combination.h"
#include "game/play/shots/cell_shot.h"

namespace pb {
namespace {

constexpr int kFarthestSpawn = 7;  ///< Lines from the mega rocket.
constexpr double kSpawnSpeed = 10;

}  // namespace

void MegaHoneyBomb::hitCells() {
  for (const Cell each : kGridCells) hitCell(world(), each, HitChannel::Pop, Color);
}

ParticleId MegaLineBlast::flash() const {
  return rot == Axis::Row ? fx().OverGrowMegaRocketHorP : fx().OverGrowMegaRocketVerP;
}

void MegaChocoRocket::create() {
  LineBlast::create();
  igniteIn(2);
}

void MegaChocoRocket::onSwept() {
  for (const int way : {-1, 1}) {
    for (int lines = 1; lines <= kFarthestSpawn; ++lines) {
      // A negative count goes up or left. From row 2 the backward pass keeps only rows 1 and 0, as
      // the rest fall outside the grid.
      const Cell rest = rot == Axis::Row ? cell.below(way * lines) : cell.right(way * lines);
      if (rest.inGrid()) instance_create<MegaChocoRocketSpawn>(position(), rest, rot);
    }
  }
  destroy();
}

void MegaChocoRocketSpawn::create() {
  LineBlast::create();
  sprite = rot == Axis::Row ? spr_RocketAngle : spr_Rocket;
  startTimer.set(2);
}

void MegaChocoRocketSpawn::step() {
  if (!Moving) return;
  const Vec2 rest = level().centreOf(cell);
  // Less than half a stride away, 5 units, counts as arrived, so the spawn does not step back and
  // forth over its goal.
  if (distance(position(), rest) >= kSpawnSpeed / 2) return closeIn(*this, rest, kSpawnSpeed);
  Moving = false;
  speed = 0;
  igniteIn(30);
}

// The far spawns outlast the mega rocket's own settle, so the last of them asks for another.
void MegaChocoRocketSpawn::onSwept() {
  // Destroyed before the check, so that the last spawn does not count itself.
  destroy();
  if (!exists<MegaChocoRocketSpawn>()) turn().resumeIn(5);
}

void megaCakePresent::create() {
  CakeBlast::create();
  sprite = spr_megaCake;
  scale = 1.35;
  snowTimer.set(15);
}

void megaCakePresent::snow() {
  snowOnWholeBoard(world());
  destroy();
}

}  // namespace pb
