#pragma once

#include <vector>

#include "game/effects/actor.h"

namespace pb {

/// Holds every particle type and layer, and gives each room its background and its music.
class ArtNIV final : public Actor, public ParticleCatalogue {
 public:
  [[nodiscard]] LayerId idOf(Layer layer) const { return layers[static_cast<std::size_t>(layer)]; }

  // A room's own types are released on the way out, and their pictures vanish with them.

  /// The top bar, the cabinet and the glow of the moves counter.
  void releaseLevelFrame();
  void releaseLedStrip();
  void releaseTowerBack();
  void releaseCostumeBacks();
  /// The flames of a hard level's button would otherwise drift on over the next room.
  void putOutMapFlames();

  // Built anew at each entry into their room.
  ParticleId superBacksomeP = ParticleId::None;
  ParticleId bottomGoldShowP = ParticleId::None;
  ParticleId movesGoldGlowP = ParticleId::None;
  ParticleId redLedTemplateP = ParticleId::None;
  ParticleId towerRoomBackP = ParticleId::None;
  ParticleId costumeNormalBackP = ParticleId::None;
  ParticleId costumeFarBackP = ParticleId::None;

  bool canIncGold = true;  ///< The older tower's floor buttons clear it while they work.

 private:
  void create() override;
  void gameStart() override;
  void roomStart() override;
  void choosePlayBackground();
  void buildRoomTypes();
  void layBackgrounds();

  Alarm renewal{*this, 0, &ArtNIV::layBackgrounds};
  std::vector<LayerId> layers;
};

}  // namespace pb
