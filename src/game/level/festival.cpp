/*
 * Supplies the parts of a level that `Festival` sets up in its own way: turn objects, slot
 * machine, fire trail, board and tutorials. `layBoard` reads the level type from `GoalSpieler`
 * unchecked, so `createTurnObjects` has to come first.
 */
#include "game/effects/emitters/board_trails.h"
#include "game/level/board/laying.h"
#include "game/level/level.h"
#include "game/level/setup/generator.h"
#include "game/level/setup/start_tutorials.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/slot/slot_machine.h"

namespace pb {

void Festival::createTurnObjects() {
  instance_create<GoalSpieler>();
  instance_create<finalSpawner>();
}

void Festival::createSlotMachine() { instance_create<slotPlay>(); }

void Festival::createFireTrail() { instance_create<templateFirePaths>(); }

std::vector<LevelKind> Festival::layBoard() {
  // Fills columns and rows 1 to 8, leaving the grid's ninth of each as holes.
  scr_simpleColumnRow(world(), 1, 1, kBoardSize, kBoardSize);
  return {find<GoalSpieler>()->LevelType};
}

void Festival::beginPlay() {
  instance_create<slotTutorials>();
  refreshGoals();
}

}  // namespace pb
