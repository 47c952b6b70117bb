/*
 * Gives aimed shots their depth, cloud colour and target point.
 */
#include "game/play/shots/cell_shot.h"

#include "game/level/hits/hit.h"
#include "game/level/level.h"

namespace pb {

void closeIn(Instance& flier, Vec2 target, double speed) {
  // At speed 30 with 12 to go, it moves just 12.
  flier.moveTowards(target, std::min(speed, distance(flier.position(), target)));
}

void CellShot::create() {
  depth = Depth::kShots;
  Color = drawCloudColour(world());
}

Vec2 CellShot::target() const { return level().centreOf(cell); }

}  // namespace pb
