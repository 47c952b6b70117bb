#pragma once

namespace pb {

class World;

/// The developers' shortcuts. Most answer only on the test build.
void pressTestKey(World& world, char key);

}  // namespace pb
