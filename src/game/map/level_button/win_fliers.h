#pragma once

#include "game/ui/flier.h"
#include "game/ui/motions.h"

namespace pb {

/// A cherry or a chip of the last win, which flies from the level button in a wheel of light.
class GlowingPrize : public Flier {
 protected:
  void launch(SpriteId picture, ParticleId shineType, const Flight& flight);

 private:
  void step() override;
  void draw(Canvas& canvas) const override;

  Alarm shineTimer{*this, 0, [this] { scatter(Layer::SnameM32, shine, position(), 100); }};
  ParticleId shine = ParticleId::None;
  TurningRays glow;
};

/// A cherry on its way to the cherry button.
class cherryRewardShow final : public GlowingPrize {
 private:
  void create() override;
  void arrive() override;
};

/// A chip on its way to the tower button.
class chipRewardShow final : public GlowingPrize {
 private:
  void create() override;
  void arrive() override;
};

/// A coin on its way from the level button to the top bar.
class goldRewardShow final : public Flier {
 private:
  void create() override;
  void arrive() override;
};

/// Makes a run of arriving coins climb in pitch.
class tazzoPitch final : public Actor {
 public:
  void coinArrived();

 private:
  static constexpr double GoldCollectPitchInc = 0.05;

  void fallBack();

  Alarm resetTimer{*this, 0, &tazzoPitch::fallBack};
  double GoldCollectPitch = 0;
};

}  // namespace pb
