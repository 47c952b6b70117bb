/*
 * Finds the level and its turn machine in the world. The first two functions dereference the
 * result unchecked, so `levelMissingIn` must return empty first.
 */
#include "game/level/board/board_actor.h"

#include "game/level/level.h"
#include "game/level/turn/turn_machine.h"

namespace pb {

LevelBase& levelOf(World& world) { return *world.find<LevelBase>(); }

TurnMachine& turnOf(World& world) { return *world.find<TurnMachine>(); }

std::string_view levelMissingIn(World& world) {
  return world.exists<LevelBase>() && world.exists<TurnMachine>() ? "" : "no level is being played";
}

}  // namespace pb
