/*
 * Builds the catalogue of object types by passing one local object through the list function of
 * each module and returning it by value. All the calls fill the same catalogue, so a new module's
 * types stay out of it until its list function is called here.
 */
#include "game/effects/objects.h"
#include "game/level/objects.h"
#include "game/level_screens/objects.h"
#include "game/map/objects.h"
#include "game/map/older/objects.h"
#include "game/map/shop/objects.h"
#include "game/play/objects.h"
#include "game/rooms/game.h"
#include "game/state/objects.h"
#include "game/tower/objects.h"
#include "game/tower/older/store_objects.h"
#include "game/ui/objects.h"

namespace pb {

ObjectCatalogue objectCatalogue() {
  ObjectCatalogue catalogue;
  listStateObjects(catalogue);
  listUiObjects(catalogue);
  listShopObjects(catalogue);
  listEffectObjects(catalogue);
  listLevelObjects(catalogue);
  listPlayObjects(catalogue);
  listMapObjects(catalogue);
  listOlderMapObjects(catalogue);
  listStoreTowerObjects(catalogue);
  listTowerObjects(catalogue);
  listLevelScreenObjects(catalogue);
  return catalogue;
}

}  // namespace pb
