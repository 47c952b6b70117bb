/*
 * Hands the classes of the older walk path, map furniture and clicker menu to a catalogue in one
 * call. Shared bases such as WalkPathMove and UpgradeRow are left out, and classes derived from
 * them are listed instead.
 */
#include "game/map/older/objects.h"

#include "game/map/older/clicker_menu.h"
#include "game/map/older/clicker_rows.h"
#include "game/map/older/map_furniture.h"
#include "game/map/older/walk_path.h"
#include "runtime/object_catalogue.h"

namespace pb {

void listOlderMapObjects(ObjectCatalogue& catalogue) {
  catalogue.add<walkPathManager, trueLvButton, X_ButtonWalk>();
  catalogue.add<tazzoGoldBuy, bottomMenu, mapButton, musicDraw, temSale>();
  catalogue.add<clickerMenu, ClickerDark, X_ButtonClicker, Diamond, DiamondPopUp>();
  catalogue.add<goldPower, autoPower, goldPowerIAP, clickersTutorialArrow, goldSecTutorialArrow>();
}

}  // namespace pb
