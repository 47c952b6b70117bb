#pragma once

#include <vector>

#include "game/effects/actor.h"

namespace pb {

/// Holds every particle type and layer, and gives each room its background and its music.
class ArtNIV final : public Actor, public ParticleCatalogue {
 public:
  [[nodiscard]] LayerId idOf(Layer layer) const { return layers[static_cast<std::size_t>(layer)]; }

 private:
  void create() override;
  void gameStart() override;
  void roomStart() override;

  std::vector<LayerId> layers;
};

}  // namespace pb
