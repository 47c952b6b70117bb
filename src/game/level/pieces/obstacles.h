#pragma once

#include "game/level/pieces/piece.h"

namespace pb {

/// A piece in layers. Hits that come within two steps of each other take one layer between them.
class Obstacle : public blockPar {
 public:
  void hit(HitChannel channel) override;
  /// The picture follows a moment later.
  void addLayer();
  /// A layer that is to come off later in this step comes off now.
  void loseLayerIfDue();

  int hp = 1;  ///< Layers left.

 protected:
  using blockPar::blockPar;
  void create() override;

  /// Gives `sprite` and `MainColor` the look of `hp` layers.
  virtual void showLayers() = 0;
  /// What is seen and heard as a layer comes off.
  virtual void crumble() = 0;

 private:
  void loseLayer();
  void refreshLook();

  Alarm layerTimer{*this, 1, &Obstacle::loseLayer};
  Alarm lookTimer{*this, 3, &Obstacle::refreshLook};
  std::int64_t lastHitStep = 0;
};

/// The obstacle that never falls, and holds up everything above it.
class Chocolate final : public Obstacle {
 public:
  Chocolate();

 private:
  void showLayers() override;
  void crumble() override;
  [[nodiscard]] bool takesAimDuringTutorial() const override { return false; }
};

/// The obstacle that falls with the candies.
class Biscuit final : public Obstacle {
 public:
  Biscuit();

 private:
  void showLayers() override;
  void crumble() override;
};

}  // namespace pb
