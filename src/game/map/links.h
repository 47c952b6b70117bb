#pragma once

#include "game/state/progress.h"

// What the map needs from the features that stand on it. Defined in rooms/.

namespace pb {
class World;
}

namespace pb::links {

/// Creates `GoldShop`.
void openGoldShop(World& world);
/// Whether a `GoldShop` exists.
[[nodiscard]] bool goldShopIsOpen(World& world);
/// Creates `tazzoTem` for a pre-level booster.
void openBoosterOffer(World& world, Reward booster);
/// Whether a `tazzoTem` exists.
[[nodiscard]] bool boosterOfferIsOpen(World& world);

/// Creates `cherryButton`.
void createCherryButton(World& world);
/// Creates `starterPackAccess`.
void createStarterPackButton(World& world);
/// Creates `starterPack`.
void openStarterPack(World& world);

/// Creates `PiggyBank`.
void createPiggyBankButton(World& world);
/// Creates `PiggyBankTem`.
void openPiggyBank(World& world);
/// Creates `QuestButton`.
void createQuestButton(World& world);

}  // namespace pb::links
