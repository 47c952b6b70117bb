/*
 * Lets the effects code ask whether a win is showing and mark a star's shot.
 */
#include "game/effects/links.h"
#include "game/level/level.h"
#include "game/level_screens/win/result_box.h"
#include "game/level_screens/win/success_banner.h"

namespace pb::links {

bool winIsShowing(World& world) { return world.exists<winningMessage, Level_Result_Box>(); }

// `place` counts from 1, so 3 marks element 2. Without a level nothing happens.
void markStarShot(World& world, int place) {
  if (auto* level = world.find<LevelBase>()) level->starEfShoot.at(place - 1) = 2;
}

}  // namespace pb::links
