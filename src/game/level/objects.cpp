#include "game/level/objects.h"

#include "game/level/board/tile.h"
#include "game/level/goals/combo_counter.h"
#include "game/level/goals/goal_flier.h"
#include "game/level/level.h"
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
  catalogue.add<newRed, newGreen, newYellow, newBlue, newPink, newOrange, Chocolate, Biscuit, Donut>();
}

}  // namespace pb
