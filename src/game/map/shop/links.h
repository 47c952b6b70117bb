#pragma once

// What the shop needs of objects that it should not have to know. Defined in rooms/.

namespace pb {
class World;
}

namespace pb::links {

/// Entry 0 of the clicker menu's `powerClickLevel`.
[[nodiscard]] int levelOfPowerClick(World& world);

}  // namespace pb::links
