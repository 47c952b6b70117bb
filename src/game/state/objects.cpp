/*
 * Adds the object types of the game's state to the catalogue passed in, the current ones first and
 * then those of the older lives and economy design.
 */
#include "game/state/objects.h"

#include "game/state/analytics_test_mode.h"
#include "game/state/fade.h"
#include "game/state/loading_screen.h"
#include "game/state/older/lives_timer.h"
#include "game/state/older/older_economy.h"
#include "game/state/refill_timer.h"
#include "runtime/object_catalogue.h"

namespace pb {

void listStateObjects(ObjectCatalogue& catalogue) {
  catalogue.add<Controller, GoldCounter, tazzoLoading, Transicion, AnalTest>();
  catalogue.add<LController, LControllerOLD, OlderEconomy>();
}

}  // namespace pb
