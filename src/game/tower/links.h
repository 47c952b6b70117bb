#pragma once

// What the tower room needs from the features that stand in it. Defined in rooms/.

namespace pb {
class World;
}

namespace pb::links {

/// Destroys `casinoTutorial2` and `casinoTutorial3`.
void removeOlderTowerTutorials(World& world);

}  // namespace pb::links
