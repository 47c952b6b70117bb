#pragma once

#include "game/play/shots/cell_shot.h"

namespace pb {

/// A ball of fire that waits in the top right corner, and then dives at its cell.
class Meteor : public CellShot {
 protected:
  struct Dive {
    int wait;
    double speed;
    double gain;  ///< Speed, in every step.
  };

  Meteor(Cell aim, Dive dive) : CellShot(aim), dive(dive) {}
  void create() override;

  virtual void impact() = 0;

 private:
  void step() override;
  void launch() { diving = true; }

  Alarm launchTimer{*this, 0, &Meteor::launch};
  Dive dive;
  bool diving = false;
};

/// The slot's fireball.
class playFireBall final : public Meteor {
 public:
  explicit playFireBall(Cell aim = {}) : Meteor(aim, {.wait = 9, .speed = 57, .gain = 3.3}) {}

 private:
  void create() override;
  void impact() override;
};

/// A flame or a snowflake that is drawn towards the corner where a bolt gathers. Any impact puts it out.
class fireSnowFlake final : public Actor {
 private:
  void create() override;
  void step() override;
  void flicker();

  Alarm flickerTimer{*this, 0, &fireSnowFlake::flicker};
  ParticleId look = ParticleId::None;
  double sped = 0;
};

}  // namespace pb
