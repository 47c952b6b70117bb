#include "game/effects/emitters/board_trails.h"
#include "game/effects/pitch_ladders.h"
#include "game/effects/screen_shake.h"
#include "game/level/board/laying.h"
#include "game/level/goals/combo_counter.h"
#include "game/level/level.h"
#include "game/level/links.h"
#include "game/level/setup/generator.h"
#include "game/level/setup/start_tutorials.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/power_ups/buttons.h"
#include "game/play/slot/slot_machine.h"

namespace pb {

// The order matters: within a step, the older instance acts first.
void Festival::createLevelObjects() {
  links::createLevelMenu(world());
  instance_create<GoalSpieler>();
  instance_create<finalSpawner>();
  instance_create<pitchPerfect>();
  instance_create<harlemShake>();
  instance_create<comboCounter>();
  instance_create<slotPlay>();
  createPowerUpButtons(world());
  links::createLevelGoldCounter(world());
  instance_create<templateFirePaths>();
  if (controller().lv_passed >= kBoosterVideoFromLevel) links::createBoosterVideoButton(world());
  instance_create<ingameSpark>();
}

std::vector<LevelKind> Festival::layBoard() {
  scr_simpleColumnRow(world(), 1, 1, kBoardSize, kBoardSize);
  return {find<GoalSpieler>()->LevelType};
}

void Festival::beginPlay() {
  instance_create<slotTutorials>();
  refreshGoals();
}

}  // namespace pb
