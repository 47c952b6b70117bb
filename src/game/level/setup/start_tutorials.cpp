/*
 * Picks at most one tutorial, by level id or else by the generator's level kind, and then removes
 * itself; the donut one spends its flag before it opens, so later donut levels skip it.
 */
#include "game/level/setup/start_tutorials.h"

#include "game/level/links.h"
#include "game/level/setup/generator.h"

namespace pb {

void slotTutorials::create() {
  Controller& player = controller();
  const auto* generator = find<GoalSpieler>();
  if (player.idd == 1 && player.lv_passed < 3) {
    links::openSpinTutorial(world());
  } else if (player.idd == 2) {
    links::openGoldTutorial(world());
  } else if (player.idd == 3) {
    links::openBetTutorial(world());
  } else if (generator && generator->LevelType == LevelKind::Donut && player.DonutsTutorials) {
    player.DonutsTutorials = false;
    links::openDonutTutorial(world());
  }
  destroy();
}

}  // namespace pb
