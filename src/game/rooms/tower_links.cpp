#include "game/tower/links.h"
#include "game/tower/older/store_tutorials.h"

namespace pb::links {

void createEmptyFloorButton(World&) {}

void createFloor(World&, int) {}

void pointAtEmptyFloor(World&) {}

void openFirstTowerTutorial(World&) {}

void removeOlderTowerTutorials(World& world) { removeStoreTutorials(world); }

}  // namespace pb::links
