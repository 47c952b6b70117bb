/*
 * Enters the gold tower's object types in the catalogue. The bases towerButtonMover and
 * StoreTutorial are left out, as the types built on them are listed instead.
 */
#include "game/tower/older/store_objects.h"

#include "game/tower/older/store_button.h"
#include "game/tower/older/store_tower.h"
#include "game/tower/older/store_tutorials.h"
#include "runtime/object_catalogue.h"

namespace pb {

void listStoreTowerObjects(ObjectCatalogue& catalogue) {
  catalogue.add<TowerControllold, TowerGoldDraw, towerGoButton, backButton, TowerExport>();
  catalogue.add<towerButtonOL, remainingBuys>();
  catalogue.add<towerTutorial, towerButtonArrow, TowerExtTutorialSet, casinoTutorial2, casinoTutorial3>();
}

}  // namespace pb
