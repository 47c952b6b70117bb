#include "game/tower/links.h"

namespace pb::links {

void createEmptyFloorButton(World&) {}

void createFloor(World&, int) {}

void pointAtEmptyFloor(World&) {}

void openFirstTowerTutorial(World&) {}

void removeOlderTowerTutorials(World&) {}

}  // namespace pb::links
