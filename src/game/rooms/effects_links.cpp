#include "game/effects/links.h"
#include "game/level/level.h"

namespace pb::links {

bool winIsShowing(World&) { return false; }

void markStarShot(World& world, int place) {
  if (auto* level = world.find<LevelBase>()) level->starEfShoot.at(place - 1) = 2;
}

}  // namespace pb::links
