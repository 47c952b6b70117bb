#pragma once

#include "game/effects/actor.h"

namespace pb {

/// One burst of stars near a prize that is being shown off. Returns the steps until the next.
[[nodiscard]] inline double sparkleAround(const Actor& owner, Vec2 prize) {
  const Vec2 at = owner.fxRandom().pointNear(prize, 90);
  owner.emit(Layer::PlaySystemQ, owner.fx().sizerShineP, at);
  owner.emit(Layer::PlaySystemQ, owner.fx().starRewardP2, at, 15);
  return owner.fxRandom().real(15, 30);
}

}  // namespace pb
