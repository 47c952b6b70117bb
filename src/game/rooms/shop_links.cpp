/*
 * Gives the shop the first entry of the older economy's power click levels.
 */
#include "game/map/shop/links.h"
#include "game/state/older/older_economy.h"

namespace pb::links {

int levelOfPowerClick(World& world) { return olderEconomyOf(world).powerClickLevel[0]; }

}  // namespace pb::links
