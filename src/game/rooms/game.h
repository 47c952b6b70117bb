#pragma once

#include "runtime/object_catalogue.h"
#include "runtime/world.h"

namespace pb {

/// Defines the five rooms.
void defineRooms(World& world);
/// Defines the rooms and runs step 0, which leaves the loading picture on screen.
void startGame(World& world);

/// Every concrete object type of the game.
[[nodiscard]] ObjectCatalogue objectCatalogue();

}  // namespace pb
