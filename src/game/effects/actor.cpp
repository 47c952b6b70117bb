/*
 * Passes effect requests on to the world's particle system, with the world's ArtNIV supplying both
 * the type catalogue and the layer ids they need.
 */
#include "game/effects/actor.h"

#include "game/effects/art_holder.h"

namespace pb {

const ParticleCatalogue& fxOf(World& world) { return *world.find<ArtNIV>(); }

void emit(World& world, Layer layer, ParticleId type, Vec2 at, int count) {
  world.particles().emit(world.find<ArtNIV>()->idOf(layer), type, at, count);
}

void Actor::scatter(Layer layer, ParticleId type, const Rect& area, int count) const {
  for (int i = 0; i < count; ++i) emit(layer, type, fxRandom().pointIn(area));
}

}  // namespace pb
