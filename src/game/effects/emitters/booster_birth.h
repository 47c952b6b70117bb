#pragma once

#include "game/effects/actor.h"

namespace pb {

/// A popped candy that swings out and then flies into the booster which its group leaves.
class boosterComb final : public Actor {
 public:
  explicit boosterComb(SpriteId candyPicture = {}, Vec2 boosterCell = kScreenCentre)
      : picture(candyPicture), target(boosterCell) {}

 private:
  enum class Phase { Hidden, Leaving, Homing, Vanishing };

  void create() override;
  void step() override;
  void leave();
  void turnBack();
  void closeIn();

  Alarm leaveTimer{*this, 0, &boosterComb::leave};
  Alarm turnTimer{*this, 1, &boosterComb::turnBack};
  SpriteId picture;
  Vec2 target;
  Phase phase = Phase::Hidden;
  std::size_t colour = 0;
  double size = 0.7;
  double sped = 20;
};

/// One of the sparks that a new booster throws out and draws back in.
class boosterCreation final : public Actor {
 public:
  enum class Kind { Rocket, Bomb, Cake };

  explicit boosterCreation(Kind booster = Kind::Rocket) : idd(booster) {}

 private:
  void create() override;
  void step() override;
  void chooseTrail();
  void leaveTrail();

  Alarm choiceTimer{*this, 0, &boosterCreation::chooseTrail};
  Alarm trailTimer{*this, 1, &boosterCreation::leaveTrail};
  Kind idd;
  ParticleId mainPar = ParticleId::None;
  Vec2 target;
  bool homing = false;
  double homingSpeed = 17;
};

/// The light that would circle a pre-level booster toggle. It is gone before it is ever drawn.
class boosterCirclePath final : public Actor {
 private:
  void create() override { destroy(); }
};

}  // namespace pb
