#pragma once

#include "game/effects/actor.h"

namespace pb {

/// A visitor who walks in through the lobby, goes up to a floor and strolls about there.
class Guest final : public Actor {
 public:
  /// Skips the way in.
  void settleOn(int chosenFloor);

 private:
  enum class Doing { Climb, Idle };

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void walk();
  void decide();
  void sparkle();

  Alarm decisionTimer{*this, 0, &Guest::decide};
  Alarm sparkleTimer{*this, 1, &Guest::sparkle};
  Doing State = Doing::Climb;
  int floor = 0;  ///< The lobby is 0.
  int facing = 1;
  double pace = 0;
  double drop = 60;  ///< How far it still hangs above its level.
  double handAngle = 0;
  double handSwing = 2;
};

/// A star that appears somewhere on the screen, and after a while flies to its target.
class decorEnterStar final : public Actor {
 public:
  double TargetX = 0;
  double TargetY = 0;

 private:
  void create() override;
  void step() override;

  Alarm showTimer{*this, 0, [this] { shining = true; }};
  Alarm startTimer{*this, 1, [this] { flying = true; }};
  double sped = 20;
  bool shining = false;
  bool flying = false;
};

}  // namespace pb
