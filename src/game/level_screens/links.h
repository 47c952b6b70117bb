#pragma once

#include <optional>

// What the screens over a level need from the rest of the game. Defined in rooms/.

namespace pb {
class World;
}

namespace pb::links {

/// Creates `StarLightTutorial`.
void openStarLightTutorial(World& world);
/// Creates `inGamePiggyBank`, which sets `canPressGreenButton` of `Level_Result_Box` in its own time.
void createResultPiggyBank(World& world);
/// `GoldenAd` of `endingScreenAd`; nothing without one.
[[nodiscard]] std::optional<bool> endingVideoIsGolden(World& world);

}  // namespace pb::links
