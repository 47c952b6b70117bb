/*
 * Enters the object types of a level in the catalogue, in three groups: the level with its
 * helpers, the pieces, and the older set. The types are passed as template arguments, so a new one
 * needs its header included here as well as its name in a list.
 */
#include "game/level/objects.h"

#include "game/level/board/tile.h"
#include "game/level/goals/combo_counter.h"
#include "game/level/goals/goal_flier.h"
#include "game/level/level.h"
#include "game/level/older/auto_player.h"
#include "game/level/older/casino_pieces.h"
#include "game/level/older/closing_bonus.h"
#include "game/level/older/hand_made_level.h"
#include "game/level/older/reshuffling_turns.h"
#include "game/level/pieces/candy.h"
#include "game/level/pieces/donut.h"
#include "game/level/pieces/obstacles.h"
#include "game/level/setup/generator.h"
#include "game/level/setup/start_tutorials.h"
#include "game/level/turn/turn_machine.h"
#include "runtime/object_catalogue.h"

namespace pb {

void listLevelObjects(ObjectCatalogue& catalogue) {
  catalogue.add<Festival, finalSpawner, GoalSpieler, slotTutorials, comboCounter, goalCollect, cardSlotArt>();
  // Each candy colour is a type of its own and needs its own entry.
  catalogue.add<newRed, newGreen, newYellow, newBlue, newPink, newOrange, Chocolate, Biscuit, Donut>();
  // The older level is listed under its own name, beside `Festival` and not in place of it.
  catalogue.add<FestivalOLD, finalSpawnerOLD, finalDetonator, autoBot, WildSymbol, CasinoBlock>();
}

}  // namespace pb
