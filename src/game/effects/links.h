#pragma once

// What the effects need from the floors above them. Defined in rooms/.

namespace pb {
class World;
}

namespace pb::links {

/// True while a `winningMessage` or a `Level_Result_Box` exists.
[[nodiscard]] bool winIsShowing(World& world);
/// Notes in the level's `starEfShoot` that the star of place 1, 2 or 3 has landed.
void markStarShot(World& world, int place);

}  // namespace pb::links
