/*
 * Drops one star in from the right and returns a random wait of 90 to 200 steps for the caller's
 * timer.
 */
#include "game/map/rewards/celebration.h"

#include "game/effects/actor.h"

namespace pb {

double dropFallingStar(const Actor& celebration) {
  celebration.scatter(Layer::PlaySystemQ, celebration.fx().yellowFallingStarP, {820, -200, 920, -100});
  return celebration.fxRandom().real(90, 200);
}

}  // namespace pb
