#pragma once

#include "game/level/turn/turn_state.h"
#include "game/state/progress.h"

// The shop and the offers open over the map, the tower or a level. Each of these does nothing, or answers no, in
// a room that is not the one it speaks of.

namespace pb {

class World;

void setBoardState(World& world, TurnState state);
/// Gives the board back to the player, unless something else has taken it from `heldAs` since.
void releaseBoard(World& world, TurnState heldAs);
/// The lose panel, the result box or the retry panel is in charge of the board.
[[nodiscard]] bool levelEndIsShowing(World& world);
[[nodiscard]] bool resultBoxTakesPresses(World& world);
[[nodiscard]] bool quitDialogIsOpen(World& world);
void disarmPowerUps(World& world);

void holdMapAndTower(World& world);
/// A map under the level pop-up stays held.
void releaseMapAndTower(World& world);
/// Gives the map to its pop-up queue, which hands it on to the player.
void handMapToQueue(World& world);
[[nodiscard]] bool mapIsWaiting(World& world);
/// Cherries that the player owns, but that have yet to reach the map's counter.
[[nodiscard]] int cherriesInFlight(World& world);
/// On the level pop-up or the retry panel.
void tickBoosterToggle(World& world, Reward booster);

}  // namespace pb
