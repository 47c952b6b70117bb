#pragma once

// What the game's state needs from the floors above it. Defined in rooms/.

namespace pb {
class World;
}

namespace pb::links {

/// Creates `MoneyMaker`.
void createOfferGranter(World& world);
/// Releases the stamps that frame a level, so that none lingers over the map.
void releaseLevelFrame(World& world);

/// Writes the player's gold anew wherever the current room shows it.
void refreshGoldOnScreen(World& world);
[[nodiscard]] bool notEnoughGoldWindowIsOpen(World& world);
/// Tells every not-enough-gold window that the refill has come.
void endGoldCountdownWindows(World& world);

void leaveOneMove(World& world);
/// The piggy-bank and starter-pack buttons, whatever the level.
void createTestModeMapButtons(World& world);
void sparkleForTestMode(World& world);

}  // namespace pb::links
