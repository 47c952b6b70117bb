#pragma once

#include "game/effects/actor.h"

namespace pb {

/// A star that swells above the board, spins up and shoots into one of three places at the lower right.
class midStar final : public Actor {
 public:
  /// `place` is 1, 2 or 3.
  explicit midStar(int place = 1) : idd(place) {}

 private:
  enum class Phase { Growing, Loaded, Spinning, Flying, Arrived };

  void create() override;
  void step() override;
  void aim();
  void fireCannon();
  void grow();
  void startSpinning();
  void launch();
  void fly();
  void arrive();

  Alarm aimTimer{*this, 0, &midStar::aim};
  Alarm cannonTimer{*this, 1, &midStar::fireCannon};
  Alarm spinTimer{*this, 2, &midStar::startSpinning};
  Alarm launchTimer{*this, 3, &midStar::launch};
  int idd;
  Vec2 target;
  Phase phase = Phase::Growing;
  int salvosLeft = 24;
  double size = 0;
  double turnSpeed = 0.5;
  double sped = 12;
};

}  // namespace pb
