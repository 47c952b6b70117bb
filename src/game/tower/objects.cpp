#include "game/tower/objects.h"

#include "game/tower/tower.h"
#include "game/tower/tower_buttons.h"
#include "game/tower/tower_screen.h"
#include "runtime/object_catalogue.h"

namespace pb {

void listTowerObjects(ObjectCatalogue& catalogue) {
  catalogue.add<Tazzo2, TowerControll, towerButton, towerBack>();
}

}  // namespace pb
