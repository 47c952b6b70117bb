#pragma once

#include "game/effects/catalogue/catalogue.h"
#include "game/effects/layer.h"
#include "game/state/game_object.h"

namespace pb {

[[nodiscard]] const ParticleCatalogue& fxOf(World& world);
void emit(World& world, Layer layer, ParticleId type, Vec2 at, int count = 1);

/// A game object that can show particles: the base of everything on the board and on the screens.
class Actor : public GameObject {
 public:
  [[nodiscard]] const ParticleCatalogue& fx() const { return fxOf(world()); }
  /// For choices that only an effect depends on, so that changing an effect changes no level.
  [[nodiscard]] Random& fxRandom() const { return world().particles().random(); }

  void emit(Layer layer, ParticleId type, Vec2 at, int count = 1) const {
    pb::emit(world(), layer, type, at, count);
  }
  /// Each particle at a random point of its own within the area.
  void scatter(Layer layer, ParticleId type, const Rect& area, int count = 1) const;
  /// The same, within `reach` of a point on each axis.
  void scatter(Layer layer, ParticleId type, Vec2 centre, double reach, int count = 1) const {
    scatter(layer, type, Rect::around(centre, 2 * reach, 2 * reach), count);
  }
};

}  // namespace pb
