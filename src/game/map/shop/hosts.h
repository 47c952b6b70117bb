#pragma once

#include "game/level/turn/turn_state.h"

// The shop and the offers open over the map, the tower or a level. Each of these does nothing, or answers no,
// in a room that is not the one it speaks of.

namespace pb {

class World;

void setBoardState(World& world, TurnState state);
/// Gives the board back to the player, unless something else has taken it from `heldAs` since.
void releaseBoard(World& world, TurnState heldAs);
/// The lose panel, the result box or the retry panel is in charge of the board.
[[nodiscard]] bool levelEndIsShowing(World& world);

/// Gives the map or the tower back to the player. A map under the level pop-up stays held.
void releaseScreen(World& world);

}  // namespace pb
