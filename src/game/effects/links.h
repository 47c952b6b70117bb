#pragma once

// What the effects need from the floors above them. Defined in rooms/.

namespace pb {
class World;
}

namespace pb::links {

/// True while a `winningMessage` or a `Level_Result_Box` exists.
[[nodiscard]] bool winIsShowing(World& world);
/// Sets `starEf1Shoot`, `starEf2Shoot` or `starEf3Shoot` of `Festival` to 2, for place 1, 2 or 3.
void markStarShot(World& world, int place);

}  // namespace pb::links
