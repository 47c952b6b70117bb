/*
 * Keeps the tower's arrows above their targets by moving the centre of the bobbing on every step,
 * because the targets scroll. Without a target no centre is set here.
 */
#include "game/tower/floors/floor_arrows.h"

#include "game/tower/floors/empty_floor.h"

namespace pb {

void FloorArrow::follow(Instance* target, Vec2 offset) {
  BobbingArrow::create();
  depth = Depth::kScreenControls - Depth::kControlsAhead;
  specialID = target;
  fromTarget = offset;
  if (target) bobAround(target->position() + offset, Pointing::Down);
}

void FloorArrow::step() {
  BobbingArrow::step();
  if (specialID) bobAround(specialID->position() + fromTarget, Pointing::Down);
}

void emptyFloorArrow::create() { follow(find<emptyFloorButton>(), {0, -60}); }

}  // namespace pb
