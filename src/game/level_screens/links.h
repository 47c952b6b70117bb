#pragma once

#include <optional>

#include "runtime/geometry.h"

// What the screens over a level need from the rest of the game. Defined in rooms/.

namespace pb {
class World;
class Instance;
}  // namespace pb

namespace pb::links {

/// Destroys `newTutorials`, if there is one.
void removeBoardTutorial(World& world);
/// Creates `inGamePiggyBank`, which sets `canPressGreenButton` of `Level_Result_Box` in its own time.
void createResultPiggyBank(World& world);
/// `GoldenAd` of `endingScreenAd`; nothing without one.
[[nodiscard]] std::optional<bool> endingVideoIsGolden(World& world);

/// True while a `GoldShop` exists.
[[nodiscard]] bool shopCoversLevel(World& world);
/// Creates `GoldShop`.
void openShopOverLevel(World& world, Vec2 at);
/// Destroys `GoldShop`.
void removeShopOverLevel(World& world);
/// True while a `tazzoTem` exists.
[[nodiscard]] bool boosterOfferCoversLevel(World& world);
/// Creates `miniSaleTem` with `idd` 1.
void createResultMiniSale(World& world);
/// True while a `miniSaleTem` exists.
[[nodiscard]] bool resultMiniSaleIsUp(World& world);

}  // namespace pb::links
