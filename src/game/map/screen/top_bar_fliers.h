#pragma once

#include "game/effects/actor.h"

namespace pb {

/// A spark worth half a point of experience, which flies from the level button into the bar.
class XpParticles final : public Actor {
 private:
  void create() override;
  void step() override;

  Alarm waitTimer{*this, 0, [this] { move = true; }};
  double sped = 0;
  bool move = false;
};

/// A prize that bursts out over the middle of the map and then dives into its counter in the top bar.
class TopBarFlier : public Actor {
 protected:
  void launch(SpriteId picture, ParticleId trailType, Vec2 counter);
  virtual void arrive() {}

 private:
  void step() override;

  ParticleId trail = ParticleId::None;
  Vec2 target;
  double spin = 0;
  bool homing = false;
  bool shrinking = false;
};

/// Two of the free diamonds, on their way to the counter.
class diamondsFollow final : public TopBarFlier {
 public:
  static constexpr int kWorth = 2;

 private:
  void create() override;
  void arrive() override;
};

/// A coin on its way to the gold counter.
class lvGoldFollow final : public TopBarFlier {
 private:
  void create() override;
};

}  // namespace pb
