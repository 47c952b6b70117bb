#pragma once

// What the tower room needs from the features that stand in it. Defined in rooms/.

namespace pb {
class World;
}

namespace pb::links {

/// Creates `emptyFloorButton`.
void createEmptyFloorButton(World& world);
/// Creates the `realFloor` of a floor, counted from 1.
void createFloor(World& world, int floor);
/// Creates `emptyFloorArrow`.
void pointAtEmptyFloor(World& world);
/// Creates `TowerFirstTutorial`.
void openFirstTowerTutorial(World& world);
/// Destroys `casinoTutorial2` and `casinoTutorial3`.
void removeOlderTowerTutorials(World& world);

}  // namespace pb::links
