#pragma once

#include <optional>

// What the screens over a level need from the rest of the game. Defined in rooms/.

namespace pb {
class World;
}

namespace pb::links {

/// `GoldenAd` of `endingScreenAd`; nothing without one.
[[nodiscard]] std::optional<bool> endingVideoIsGolden(World& world);

}  // namespace pb::links
