/*
 * Passes the tower's request on to the store tutorials' own removal function.
 */
#include "game/tower/links.h"
#include "game/tower/older/store_tutorials.h"

namespace pb::links {

void removeOlderTowerTutorials(World& world) { removeStoreTutorials(world); }

}  // namespace pb::links
