#include "game/level/board/board_actor.h"

#include "game/level/level.h"
#include "game/level/turn/turn_machine.h"

namespace pb {

LevelBase& levelOf(World& world) { return *world.find<LevelBase>(); }

TurnMachine& turnOf(World& world) { return *world.find<TurnMachine>(); }

}  // namespace pb
